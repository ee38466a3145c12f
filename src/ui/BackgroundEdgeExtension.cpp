/*
 * Continues a background picture past its top or bottom edge by stretching a thin band of the same
 * sprite over an area as large as the art. LocalRect says where that area lies and ShownPart which
 * slice of the sprite fills it; Draw joins the two into one quad. Sprite, colour and visibility
 * are read from the followed art on every draw, so changes to it show up without another call to
 * Follow.
 */
#include "ui/BackgroundEdgeExtension.h"

#include "engine/scene/GameObject.h"

#include <utility>

namespace ZembraClicker
{

void BackgroundEdgeExtension::Follow(Engine::Handle<Engine::SpriteRenderer> art, Edge edge)
{
    _art = std::move(art);
    _edge = edge;
}

// Fractions of the sprite's height, counted from its top. If the sprite were 1000 high with a band
// of 10 and an inset of 5, the top slice would start at 0.005 and the bottom one at 1 - 0.005 -
// 0.01 = 0.985. The height test above the division keeps out zero.
Engine::Rect BackgroundEdgeExtension::ShownPart() const
{
    const Engine::SpriteRenderer* art = _art.Get();
    if (!art || !art->GetSprite() || art->GetSprite()->size.y <= 0.0f)
        return {};
    const float height = art->GetSprite()->size.y;
    const float band = BandHeight / height;
    const float inset = BandInset / height;
    return {0.0f, _edge == Edge::Top ? inset : 1.0f - inset - band, 1.0f, band};
}

// Shifts the art's rectangle by its full height so the edges touch: with y -5 and height 10, the
// top copy starts at 5 and the bottom one at -15.
Engine::Rect BackgroundEdgeExtension::LocalRect() const
{
    const Engine::SpriteRenderer* art = _art.Get();
    if (!art)
        return {};
    const Engine::Rect r = art->LocalRect();
    return {r.x, _edge == Edge::Top ? r.y + r.height : r.y - r.height, r.width, r.height};
}

void BackgroundEdgeExtension::Draw(Engine::RenderContext& context) const
{
    const Engine::SpriteRenderer* art = _art.Get();
    if (!art || !art->GetSprite() || !art->Enabled() || !art->Object().ActiveInHierarchy())
        return;
    Engine::Color color = art->GetColor();
    color.a *= context.alpha;
    if (color.a <= 0.0f)
        return;
    const Engine::Rect r = LocalRect();
    // The rectangle comes from the art's local space but goes through this object's matrix, so the
    // edges meet only while both objects have matching transforms.
    const Engine::Affine2D toPixels = context.worldToScreen * Object().WorldMatrix();
    Engine::QuadCommand quad;
    quad.sprite = art->GetSprite();
    quad.corners[0] = toPixels.Apply({r.x, r.y + r.height});
    quad.corners[1] = toPixels.Apply({r.x + r.width, r.y + r.height});
    quad.corners[2] = toPixels.Apply({r.x + r.width, r.y});
    quad.corners[3] = toPixels.Apply({r.x, r.y});
    quad.uv = ShownPart();
    quad.color = color;
    // Rasterised as the art itself is, so the host draws both from one texture.
    const Engine::Vec2 scale = toPixels.Scale();
    const Engine::Rect whole = art->LocalRect();
    quad.rasterSize = {whole.width * scale.x, whole.height * scale.y};
    context.drawList.AddQuad(std::move(quad));
}

Engine::Rect BackgroundEdgeExtension::WorldBounds() const
{
    // Without art the result is an empty rectangle, not a zero-sized one at this object's
    // position.
    return _art ? Object().WorldMatrix().ApplyBounds(LocalRect()) : Engine::Rect{};
}

} // namespace ZembraClicker
