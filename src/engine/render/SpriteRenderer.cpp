/*
 * Draws a sprite in world space as one quad. LocalRect sizes it from the design size and pivot,
 * and both Draw and WorldBounds build on that rect, so what is drawn and what is reported agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <utility>

namespace Engine
{

Rect SpriteRenderer::LocalRect() const
{
    if (!_sprite)
        return {};
    Vec2 size = _sprite->size / _pixelsPerUnit;
    // The pivot lands on the object's origin: 200 x 100 pixels at 100 per unit with a centred
    // pivot gives a 2 x 1 rect from (-1, -0.5).
    return {-_sprite->pivot.x * size.x, -_sprite->pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(RenderContext& context) const
{
    if (!_sprite)
        return;
    Color color = GetColor();
    color.a *= context.alpha;
    if (color.a <= 0.0f)
        return;
    Rect r = LocalRect();
    Affine2D toPixels = context.worldToScreen * Object().WorldMatrix();
    QuadCommand quad;
    quad.sprite = _sprite;
    quad.corners[0] = toPixels.Apply({r.x, r.y + r.height});
    quad.corners[1] = toPixels.Apply({r.x + r.width, r.y + r.height});
    quad.corners[2] = toPixels.Apply({r.x + r.width, r.y});
    quad.corners[3] = toPixels.Apply({r.x, r.y});
    // Flipping swaps which corner shows which part of the picture.
    if (_flipX)
    {
        // Only the corner order changes, so the picture flips inside the same rect and does not
        // swing around an off-centre pivot.
        std::swap(quad.corners[0], quad.corners[1]);
        std::swap(quad.corners[2], quad.corners[3]);
    }
    if (_flipY)
    {
        std::swap(quad.corners[0], quad.corners[3]);
        std::swap(quad.corners[1], quad.corners[2]);
    }
    quad.color = color;
    Vec2 scale = toPixels.Scale();
    quad.rasterSize = {r.width * scale.x, r.height * scale.y};
    context.drawList.AddQuad(std::move(quad));
}

Rect SpriteRenderer::WorldBounds() const
{
    if (!_sprite)
        return {};
    return Object().WorldMatrix().ApplyBounds(LocalRect());
}

} // namespace Engine
