/*
 * Draws a creature into a builder to measure it, and draws it again smaller when the bounds come
 * out larger than allowed. Both passes use the same look, so names and choices that hang on the
 * level stay the same.
 */
#include "CreatureFactory.h"

#include "BabyDragonDesigner.h"
#include "CreatureBuilder.h"
#include "DragonDesigner.h"
#include "MonsterDesigner.h"

#include <algorithm>

namespace ZembraClicker::CreatureGen
{
namespace
{
void Draw(const CreatureLook& look, CreatureBuilder& builder)
{
    switch (look.world)
    {
    case World::Dragons:
        DragonDesigner::Draw(look, builder);
        break;
    case World::Monsters:
        MonsterDesigner::Draw(look, builder);
        break;
    case World::BabyDragons:
        BabyDragonDesigner::Draw(look, builder);
        break;
    }
}
} // namespace

Creature CreatureFactory::Build(const CreatureLook& look)
{
    CreatureBuilder first(look.name, look.size);
    Draw(look, first);
    const Vec2 extent = first.Bounds().Size();
    const double largest = std::max(extent.x, extent.y);
    if (largest <= MaxExtent)
        return first.Finish(BoxSize);
    // Everything is drawn in proportion, so one redraw at the reduced scale fits exactly.
    CreatureBuilder fitted(look.name, look.size * MaxExtent / largest);
    // Size 1.0 with an extent of 320 gives 0.8875; the first builder is then dropped.
    Draw(look, fitted);
    return fitted.Finish(BoxSize);
}

} // namespace ZembraClicker::CreatureGen
