#include "MonsterDesigner.h"

#include "DragonDesigner.h"

namespace ZembraClicker::CreatureGen
{
void MonsterDesigner::Draw(const CreatureLook& look, CreatureBuilder& builder) { DragonDesigner::Draw(look, builder); }
} // namespace ZembraClicker::CreatureGen
