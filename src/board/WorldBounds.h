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

    // A flat screen-aligned rect (a collider's bounds) as a box at depth zero.
    static WorldBounds Of(const Engine::Rect& rect)
    {
        return {{rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.0f},
                {rect.x, rect.y, 0.0f},
                {rect.x + rect.width, rect.y + rect.height, 0.0f}};
    }
};

} // namespace ZembraClicker
