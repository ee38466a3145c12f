#pragma once

#include "SkeletonModel.h"
#include "SvgPart.h"

#include <vector>

namespace ZembraClicker::CreatureGen
{

// One generated creature: its skeleton file and the vector parts its slots show.
struct Creature
{
    SkeletonModel skeleton;
    std::vector<SvgPart> parts;
};

} // namespace ZembraClicker::CreatureGen
