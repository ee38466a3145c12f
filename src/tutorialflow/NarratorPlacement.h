#pragma once
// Where the guide's panel goes: above the bottom row of buttons, unless it would cover more of
// what the player must see (the hole, the creatures a line talks about) than it would right under
// the top panel. All rects are screen points.
#include "engine/base/Math.h"

#include <span>

namespace ZembraClicker
{

class NarratorPlacement
{
public:
    enum class Side
    {
        Bottom,
        Top
    };

    static Side Choose(const Engine::Rect& atBottom, const Engine::Rect& atTop,
                       std::span<const Engine::Rect> keepClear);
    // The area of keepClear that the panel covers (overlapping rects count once each).
    static float CoveredArea(const Engine::Rect& panel, std::span<const Engine::Rect> keepClear);
};

} // namespace ZembraClicker
