#pragma once

#include "Creature.h"
#include "SvgCanvas.h"

#include <map>
#include <string>

namespace ZembraClicker::CreatureGen
{

// Assembles a creature from parts drawn in creature space: bones are given by their setup position
// in creature space and every slot is placed where its part was drawn, so a painter never works
// out a local offset by hand. All bones hang under a "fly" bone whose offset centres the whole
// creature in its box; the idle loop bobs that bone.
class CreatureBuilder
{
public:
    CreatureBuilder(std::string name, double scale);

    const std::string& Name() const { return _name; }
    double Scale() const { return _scale; }
    SvgCanvas Canvas(const std::string& part) const { return SvgCanvas(_name + "_" + part, _scale); }

    // Position in unscaled design units, like everything the painters draw.
    void AddBone(const std::string& bone, const std::string& parent, Vec2 position, double rotation = 0);
    // Adds the part to the atlas (once) and a slot showing it; a mirrored slot shows the part
    // flipped to the other side of the centre line. Unbounded parts (glows, sparkles) may spill
    // over the box and do not count when the creature is fitted and centred.
    void AddSlot(const std::string& slot, const std::string& bone, const SvgPart& part, bool mirrored = false,
                 bool bounded = true);
    // An attachment that only animations switch to (closed eyes).
    void AddPart(const SvgPart& part);
    void SetSlotAlpha(const std::string& slot, double alpha);

    AnimationData& Idle() { return _skeleton.animations["idle"]; }
    // Bounds of every slot's part in the setup pose, before centring.
    const Box& Bounds() const { return _bounds; }
    // Centres the creature in its box and hands it over.
    Creature Finish(double boxSize);

private:
    std::string _name;
    double _scale;
    SkeletonModel _skeleton;
    std::map<std::string, Vec2> _boneWorld;
    std::vector<SvgPart> _parts;
    Box _bounds;
};

} // namespace ZembraClicker::CreatureGen
