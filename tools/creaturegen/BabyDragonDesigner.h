#pragma once

#include "CreatureBuilder.h"
#include "CreatureLook.h"

namespace ZembraClicker::CreatureGen
{

class BabyDragonDesigner
{
public:
    static void Draw(const CreatureLook& look, CreatureBuilder& builder);
};

} // namespace ZembraClicker::CreatureGen
