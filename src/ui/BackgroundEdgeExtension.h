#pragma once
// Carries a background art on past one of its edges on a screen taller than the art: it draws a
// thin band of the art's own pixels just inside that edge, stretched outwards, so every column
// goes on in the colour it had at the edge (sky stays sky, a floor stays floor) and nothing of the
// picture repeats or meets the art in a line. It reads the art's current sprite as it draws, so a
// newly picked background or room is followed at once.
#include "engine/base/Handle.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

namespace ZembraClicker
{

class BackgroundEdgeExtension : public Engine::Renderer
{
public:
    enum class Edge
    {
        Top,
        Bottom
    };
    // Design pixels of the art that are stretched, taken this far inside the edge, clear of
    // whatever the host's filtering would pull in from beside the picture.
    static constexpr float BandInset = 1.0f;
    static constexpr float BandHeight = 2.0f;

    // The art to continue (this object must be a child of it, at its origin) and which edge.
    void Follow(Engine::Handle<Engine::SpriteRenderer> art, Edge edge);
    Edge Side() const { return _edge; }
    const Engine::SpriteRenderer* Art() const { return _art.Get(); }
    // The part of the art shown, 0..1 from its top-left corner.
    Engine::Rect ShownPart() const;
    // The local rect drawn: one art height past the edge, enough for any phone.
    Engine::Rect LocalRect() const;

    void Draw(Engine::RenderContext& context) const override;
    Engine::Rect WorldBounds() const override;

private:
    Engine::Handle<Engine::SpriteRenderer> _art;
    Edge _edge = Edge::Top;
};

} // namespace ZembraClicker
