#pragma once

#include "CreatureBuilder.h"
#include "CreatureLook.h"

namespace ZembraClicker::CreatureGen
{

class MonsterDesigner
{
public:
    static void Draw(const CreatureLook& look, CreatureBuilder& builder);
};

} // namespace ZembraClicker::CreatureGen
