#pragma once

#include "CreatureBuilder.h"
#include "CreatureLook.h"

namespace ZembraClicker::CreatureGen
{

// The dragons of the first world: chubby front-facing fliers in jewel tones whose horns, wings,
// tail tips and regalia grow with every level.
class DragonDesigner
{
public:
    static void Draw(const CreatureLook& look, CreatureBuilder& builder);
};

} // namespace ZembraClicker::CreatureGen
