/*
 * Adds up how much of the keep-clear rects each of two panel positions hides and picks the
 * position that hides less.
 */
#include "tutorialflow/NarratorPlacement.h"

#include <algorithm>

namespace ZembraClicker
{

float NarratorPlacement::CoveredArea(const Engine::Rect& panel, std::span<const Engine::Rect> keepClear)
{
    float covered = 0.0f;
    for (const Engine::Rect& rect : keepClear)
    {
        // A panel reaching from x 0 to 100 and a rect from 80 to 150 share 100 - 80 = 20. Rects
        // that lie apart give a negative side, and both signs are tested because two negatives
        // would multiply into a positive area.
        const float width = std::min(panel.Max().x, rect.Max().x) - std::max(panel.x, rect.x);
        const float height = std::min(panel.Max().y, rect.Max().y) - std::max(panel.y, rect.y);
        if (width > 0.0f && height > 0.0f)
            covered += width * height;
    }
    return covered;
}

NarratorPlacement::Side NarratorPlacement::Choose(const Engine::Rect& atBottom, const Engine::Rect& atTop,
                                                  std::span<const Engine::Rect> keepClear)
{
    // The bottom is home: the guide moves up only when that hides less.
    return CoveredArea(atTop, keepClear) < CoveredArea(atBottom, keepClear) ? Side::Top : Side::Bottom;
}

} // namespace ZembraClicker
