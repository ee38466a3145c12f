/*
 * Gathers bones, slots and parts into one skeleton while tracking scaled world positions, from
 * which local offsets are worked out by subtraction. A bone must be added before its children and
 * slots, because the lookup of an unknown name throws. Finish comes last, when the bounds of the
 * slots are complete.
 */
#include "CreatureBuilder.h"

#include <algorithm>
#include <cmath>

namespace ZembraClicker::CreatureGen
{

CreatureBuilder::CreatureBuilder(std::string name, double scale) : _name(std::move(name)), _scale(scale)
{
    _skeleton.name = _name;
    _skeleton.bones.push_back({"root", "", 0, 0, 0, 1, 1});
    _skeleton.bones.push_back({"fly", "root", 0, 0, 0, 1, 1});
    _boneWorld["root"] = {0, 0};
    _boneWorld["fly"] = {0, 0};
}

void CreatureBuilder::AddBone(const std::string& bone, const std::string& parent, Vec2 position,
                              double rotation)
{
    // Only leaf bones carry a setup rotation, so world positions stay plain sums.
    const Vec2 world = position * _scale;
    // At scale 0.5 a body at y 40 and a head at y -8 sit at 20 and -4, so the head is stored as
    // -24.
    const Vec2 parentWorld = _boneWorld.at(parent);
    _skeleton.bones.push_back(
        {bone, parent, world.x - parentWorld.x, world.y - parentWorld.y, rotation, 1, 1});
    _boneWorld[bone] = world;
}

void CreatureBuilder::AddPart(const SvgPart& part)
{
    // The first part of a name wins, so left and right slots share one file.
    const bool known =
        std::any_of(_parts.begin(), _parts.end(), [&](const SvgPart& p) { return p.name == part.name; });
    if (!known && part.width > 0)
        _parts.push_back(part);
}

void CreatureBuilder::AddSlot(const std::string& slot, const std::string& bone, const SvgPart& part,
                              bool mirrored, bool bounded)
{
    if (part.width <= 0)
        return;
    AddPart(part);
    const Vec2 centre = mirrored ? part.centre.Mirrored() : part.centre;
    const Vec2 offset = centre - _boneWorld.at(bone);
    SlotData data;
    data.name = slot;
    data.bone = bone;
    data.attachment = part.name;
    data.x = offset.x;
    data.y = offset.y;
    data.scaleX = mirrored ? -1 : 1;
    _skeleton.slots.push_back(data);
    if (!bounded)
        return;
    const Vec2 half{part.width / 2.0, part.height / 2.0};
    _bounds.Add(centre - half);
    _bounds.Add(centre + half);
}

void CreatureBuilder::SetSlotAlpha(const std::string& slot, double alpha)
{
    for (auto& s : _skeleton.slots)
        if (s.name == slot)
            s.rgba[3] = alpha;
}

Creature CreatureBuilder::Finish(double boxSize)
{
    _skeleton.width = boxSize;
    _skeleton.height = boxSize;
    if (!_bounds.Empty())
    {
        const Vec2 centre = _bounds.Centre();
        // Index 1 is fly, pushed second by the constructor; a bounds centre of (0, -20) moves it
        // to (0, 20).
        _skeleton.bones[1].x = -std::round(centre.x);
        _skeleton.bones[1].y = -std::round(centre.y);
    }
    return Creature{_skeleton, _parts};
}

} // namespace ZembraClicker::CreatureGen
