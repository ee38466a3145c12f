#pragma once

#include "CreatureBuilder.h"
#include "CreatureLook.h"

namespace ZembraClicker::CreatureGen
{

// The monsters of the second world: floating jelly bodies in loud colours with one, two or three
// eyes, toothy mouths, waving tentacles, antennae or horns, and bat wings once they grow up.
class MonsterDesigner
{
public:
    static void Draw(const CreatureLook& look, CreatureBuilder& builder);
};

} // namespace ZembraClicker::CreatureGen
