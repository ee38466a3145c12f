/*
 * Converts between a UI element's local space and the canvas around it: pointer positions go
 * through the inverse object transform to be tested against the RectTransform's rect, and local
 * corners go through one combined matrix to window pixels.
 */
#include "engine/render/Graphic.h"

#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine
{

RectTransform* Graphic::GetRectTransform() const
{
    return Object().GetComponent<RectTransform>();
}

Canvas* Graphic::GetCanvas() const
{
    return Canvas::Of(Object());
}

bool Graphic::HitTest(Vec2 canvasWorldPoint) const
{
    RectTransform* rect = GetRectTransform();
    if (!rect)
        return false;
    return rect->LocalRect().Contains(Object().InverseTransformPoint(canvasWorldPoint));
}

Color Graphic::DrawColor(const RenderContext& context) const
{
    // The groups' alpha scales only the a channel. Colour alpha 0.5, tint alpha 1 and group alpha
    // 0.5 give 0.25.
    Color color = _color * _tint;
    color.a *= context.alpha;
    return color;
}

Affine2D Graphic::LocalToPixels(const RenderContext& context) const
{
    return context.worldToScreen * Object().WorldMatrix();
}

void Graphic::LocalRectToPixels(const Affine2D& localToPixels, const Rect& rect, Vec2 out[4])
{
    out[0] = localToPixels.Apply({rect.x, rect.y + rect.height});
    out[1] = localToPixels.Apply({rect.x + rect.width, rect.y + rect.height});
    out[2] = localToPixels.Apply({rect.x + rect.width, rect.y});
    out[3] = localToPixels.Apply({rect.x, rect.y});
}

} // namespace Engine
