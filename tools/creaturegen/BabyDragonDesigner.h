#pragma once

#include "CreatureBuilder.h"
#include "CreatureLook.h"

namespace ZembraClicker::CreatureGen
{

// The baby dragons of the third world: pastel hatchlings with huge heads and eyes, tiny wings,
// blush and bows; the first ones still wear their eggshell, the last ones crowns and a glow.
class BabyDragonDesigner
{
public:
    static void Draw(const CreatureLook& look, CreatureBuilder& builder);
};

} // namespace ZembraClicker::CreatureGen
