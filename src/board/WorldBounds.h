#pragma once
// A box in world space as the tutorial highlights it: its centre and two corners.
#include "engine/base/Math.h"

namespace ZembraClicker
{

struct WorldBounds
{
    Engine::Vec3 Center{};
    Engine::Vec3 Min{};
    Engine::Vec3 Max{};
};

} // namespace ZembraClicker
