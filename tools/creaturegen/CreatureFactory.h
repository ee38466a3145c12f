#pragma once

#include "Creature.h"
#include "CreatureLook.h"

namespace ZembraClicker::CreatureGen
{

// Builds a finished creature from its look: draws it with its world's designer, shrinks it if its
// grandest parts would spill over the box, and centres it.
class CreatureFactory
{
public:
    static constexpr double BoxSize = 300;
    // Largest extent a creature may take inside the box, leaving room for the idle bob.
    static constexpr double MaxExtent = 284;

    static Creature Build(const CreatureLook& look);
};

} // namespace ZembraClicker::CreatureGen
