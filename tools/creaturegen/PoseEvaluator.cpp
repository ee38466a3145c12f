/*
 * Works out where a skeleton's slots sit at one moment, what they show and how opaque they are.
 * Pose first builds a creature-space transform per bone, adding the animation's offsets and
 * rotation to the setup values and multiplying in its scale, then places the slots on those bones.
 * Segment finds the key in force and the eased progress towards the next, which ValueAt, PairAt
 * and the colour track blend with. Keys must be sorted by time, and parents must come before their
 * children in the bone list.
 */
#include "PoseEvaluator.h"

#include <map>

namespace ZembraClicker::CreatureGen
{
namespace
{
// Holds the first key before its time and the last key from its time on, both with progress 0; the
// key is null just for an empty track. With linear keys at 0 and 2, time 0.5 gives the first key
// and 0.25.
template <typename Key> std::pair<const Key*, double> Segment(const std::vector<Key>& keys, double time)
{
    if (keys.empty())
        return {nullptr, 0};
    if (time <= keys.front().time)
        return {&keys.front(), 0};
    for (size_t i = 0; i + 1 < keys.size(); ++i)
    {
        if (time < keys[i + 1].time)
        {
            const double span = keys[i + 1].time - keys[i].time;
            const double t = span > 0 ? (time - keys[i].time) / span : 0;
            return {&keys[i], keys[i].curve.Apply(t)};
        }
    }
    return {&keys.back(), 0};
}

double ValueAt(const std::vector<ValueKey>& keys, double time, double fallback)
{
    const auto [key, t] = Segment(keys, time);
    if (!key)
        return fallback;
    // The last key has no successor, so reading key + 1 would run past the vector.
    if (key == &keys.back())
        return key->value;
    return key->value + ((key + 1)->value - key->value) * t;
}

Vec2 PairAt(const std::vector<PairKey>& keys, double time, Vec2 fallback)
{
    const auto [key, t] = Segment(keys, time);
    if (!key)
        return fallback;
    if (key == &keys.back())
        return {key->x, key->y};
    return {key->x + ((key + 1)->x - key->x) * t, key->y + ((key + 1)->y - key->y) * t};
}
} // namespace

std::vector<PoseEvaluator::SlotPose> PoseEvaluator::Pose(const SkeletonModel& skeleton,
                                                         const std::string& animation, double time)
{
    const AnimationData* anim = nullptr;
    if (auto it = skeleton.animations.find(animation); it != skeleton.animations.end())
        anim = &it->second;

    std::map<std::string, Affine> world;
    for (const auto& bone : skeleton.bones)
    {
        double x = bone.x, y = bone.y, rotation = bone.rotation, sx = bone.scaleX, sy = bone.scaleY;
        if (anim)
        {
            if (auto it = anim->bones.find(bone.name); it != anim->bones.end())
            {
                const Vec2 offset = PairAt(it->second.translate, time, {0, 0});
                const Vec2 scale = PairAt(it->second.scale, time, {1, 1});
                x += offset.x;
                y += offset.y;
                rotation += ValueAt(it->second.rotate, time, 0);
                sx *= scale.x;
                sy *= scale.y;
            }
        }
        const Affine local = LocalTransform(x, y, rotation, sx, sy);
        auto parent = world.find(bone.parent);
        // A parent not found in the map leaves the bone with its local transform alone. That is
        // right for a root, and it is why parents have to be listed first.
        world[bone.name] = parent == world.end() ? local : parent->second * local;
    }

    std::vector<SlotPose> poses;
    for (const auto& slot : skeleton.slots)
    {
        SlotPose pose;
        pose.slot = slot.name;
        pose.attachment = slot.attachment;
        pose.alpha = slot.rgba[3];
        if (anim)
        {
            if (auto it = anim->slots.find(slot.name); it != anim->slots.end())
            {
                const auto& attachments = it->second.attachment;
                // Attachments switch without blending: the latest key already reached wins, and
                // before the first one the setup attachment stays.
                for (const auto& key : attachments)
                    if (key.time <= time)
                        pose.attachment = key.name;
                const auto [key, t] = Segment(it->second.color, time);
                if (key)
                {
                    const double a0 = key->rgba[3];
                    const double a1 = key == &it->second.color.back() ? a0 : (key + 1)->rgba[3];
                    // The animated alpha replaces the setup alpha, it doesn't multiply it. From 1
                    // to 0 at progress 0.25 it is 0.75.
                    pose.alpha = a0 + (a1 - a0) * t;
                }
            }
        }
        pose.transform =
            world[slot.bone] * LocalTransform(slot.x, slot.y, slot.rotation, slot.scaleX, slot.scaleY);
        poses.push_back(pose);
    }
    return poses;
}

} // namespace ZembraClicker::CreatureGen
