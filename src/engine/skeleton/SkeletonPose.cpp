/*
 * Samples keyed timelines into local bone and slot values, then composes the bone matrices from
 * those values. Apply writes just the properties that have keys, so the others keep whatever the
 * pose held before. Apply does not touch the matrices: UpdateWorldTransforms has to run after it,
 * or after bones are edited by hand, before SlotTransform reflects the change.
 */
#include "engine/skeleton/SkeletonPose.h"

namespace Engine
{
namespace
{
float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}
Vec2 Lerp(Vec2 a, Vec2 b, float t)
{
    return Vec2::Lerp(a, b, t);
}
Color Lerp(Color a, Color b, float t)
{
    return Color::Lerp(a, b, t);
}

// The timeline's value at time: the first key's value before it, the last key's after it.
template <typename V> V Sample(const std::vector<SkeletonKey<V>>& keys, float time)
{
    // The key list must not be empty; Apply checks that before each call. These two early returns
    // also guarantee that the search below stops at a key later than time.
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    std::size_t next = 1;
    // For keys at 0, 1 and 3 and time 2, the search stops at the key at 3, and t becomes (2 - 1) /
    // (3 - 1) = 0.5. Among keys that share a time, the last one is the starting point.
    while (keys[next].time <= time)
        ++next;
    const auto& from = keys[next - 1];
    const auto& to = keys[next];
    float span = to.time - from.time;
    float t = span > 0.0f ? (time - from.time) / span : 1.0f;
    // The curve comes from the key being left, not the one being approached.
    return Lerp(from.value, to.value, from.curve.Evaluate(t));
}

// Attachments do not blend: the key at or before time holds.
const std::optional<std::string>&
SampleStepped(const std::vector<SkeletonKey<std::optional<std::string>>>& keys, float time)
{
    // Starting at index 0 means a time before the first key still gives that key's value.
    std::size_t index = 0;
    while (index + 1 < keys.size() && keys[index + 1].time <= time)
        ++index;
    return keys[index].value;
}
} // namespace

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data) : _data(std::move(data))
{
    _bones.resize(_data->Bones().size());
    _slots.resize(_data->Slots().size());
    SetToSetupPose();
    UpdateWorldTransforms();
}

void SkeletonPose::SetToSetupPose()
{
    const auto& bones = _data->Bones();
    for (std::size_t i = 0; i < bones.size(); ++i)
    {
        _bones[i].x = bones[i].x;
        _bones[i].y = bones[i].y;
        _bones[i].rotation = bones[i].rotation;
        _bones[i].scaleX = bones[i].scaleX;
        _bones[i].scaleY = bones[i].scaleY;
    }
    const auto& slots = _data->Slots();
    for (std::size_t i = 0; i < slots.size(); ++i)
    {
        _slots[i].attachment = slots[i].attachment;
        _slots[i].color = slots[i].color;
    }
}

void SkeletonPose::Apply(const SkeletonAnimationData& animation, float time)
{
    const auto& setupBones = _data->Bones();
    for (const auto& timelines : animation.bones)
    {
        auto index = static_cast<std::size_t>(timelines.bone);
        Bone& bone = _bones[index];
        const BoneData& setup = setupBones[index];
        // Bone keys are relative to the setup pose, not to the current one, so applying repeatedly
        // does not accumulate: setup 30 with a key of 10 gives 40 each time.
        if (!timelines.rotate.empty())
            bone.rotation = setup.rotation + Sample(timelines.rotate, time);
        if (!timelines.translate.empty())
        {
            Vec2 offset = Sample(timelines.translate, time);
            bone.x = setup.x + offset.x;
            bone.y = setup.y + offset.y;
        }
        if (!timelines.scale.empty())
        {
            // Scale keys multiply the setup scale, so a key of 1 leaves it unchanged.
            Vec2 factor = Sample(timelines.scale, time);
            bone.scaleX = setup.scaleX * factor.x;
            bone.scaleY = setup.scaleY * factor.y;
        }
    }
    for (const auto& timelines : animation.slots)
    {
        Slot& slot = _slots[static_cast<std::size_t>(timelines.slot)];
        if (!timelines.attachment.empty())
            slot.attachment = SampleStepped(timelines.attachment, time);
        // Colour keys replace the slot's colour outright; the setup colour is not mixed in.
        if (!timelines.color.empty())
            slot.color = Sample(timelines.color, time);
    }
}

void SkeletonPose::UpdateWorldTransforms()
{
    const auto& setup = _data->Bones();
    for (std::size_t i = 0; i < _bones.size(); ++i)
    {
        Bone& bone = _bones[i];
        Affine2D local = Affine2D::TRS({bone.x, bone.y}, bone.rotation, {bone.scaleX, bone.scaleY});
        int parent = setup[i].parent;
        // The parent's matrix must already be fresh here, which holds because parents precede
        // their children. A negative parent marks a root, whose local matrix is its world matrix.
        bone.world = parent >= 0 ? _bones[static_cast<std::size_t>(parent)].world * local : local;
    }
}

Affine2D SkeletonPose::SlotTransform(std::size_t slot) const
{
    const SlotData& data = _data->Slots()[slot];
    return _bones[static_cast<std::size_t>(data.bone)].world *
           Affine2D::TRS({data.x, data.y}, data.rotation, {data.scaleX, data.scaleY});
}

} // namespace Engine
