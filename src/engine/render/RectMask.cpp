/*
 * Tests points against the mask in local space but clips by the pixel bounds of its corners, so a
 * rotated mask cuts drawing less tightly than it cuts pointers.
 */
#include "engine/render/RectMask.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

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
    // An empty rect, matching Contains, which then returns false.
    if (!rect)
        return {};
    Vec2 corners[4];
    rect->GetWorldCorners(corners);
    for (Vec2& corner : corners)
        corner = canvasWorldToPixels.Apply(corner);
    return Rect::Enclosing(corners);
}

} // namespace Engine
