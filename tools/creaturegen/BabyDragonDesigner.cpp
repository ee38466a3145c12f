#include "BabyDragonDesigner.h"

#include "DragonDesigner.h"

namespace ZembraClicker::CreatureGen
{
void BabyDragonDesigner::Draw(const CreatureLook& look, CreatureBuilder& builder) { DragonDesigner::Draw(look, builder); }
} // namespace ZembraClicker::CreatureGen
