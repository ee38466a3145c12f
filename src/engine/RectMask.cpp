/*
 * Tests points against the mask's rectangle in local space and gives its upright bounding box in
 * pixels. Without a RectTransform no point is inside and the pixel rectangle is empty.
 */
#include "engine/RectMask.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace Engine
{

bool RectMask::Contains(Vec2 canvasWorldPoint) const
{
    auto* rect = Object().GetComponent<RectTransform>();
    return rect && rect->LocalRect().Contains(Object().InverseTransformPoint(canvasWorldPoint));
}

Rect RectMask::PixelRect(const Affine2D& canvasWorldToPixels) const
{
    auto* rect = Object().GetComponent<RectTransform>();
    if (!rect)
        return {};
    Vec2 corners[4];
    rect->GetWorldCorners(corners);
    // Starts inside out, so the first corner replaces both limits.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 corner : corners)
    {
        Vec2 p = canvasWorldToPixels.Apply(corner);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::FromMinMax(lo, hi);
}

} // namespace Engine
