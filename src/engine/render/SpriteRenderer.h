#pragma once
// A sprite in the world: drawn centred on its pivot at the object's transform, one world unit
// per PixelsPerUnit design pixels of the sprite, optionally flipped.
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine
{

class SpriteRenderer : public Renderer
{
public:
    static constexpr float DefaultPixelsPerUnit = 100.0f;

    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float ppu) { _pixelsPerUnit = ppu > 0.0f ? ppu : DefaultPixelsPerUnit; }

    // The sprite's rect in local space (world units, pivot at the origin).
    Rect LocalRect() const;
    void Draw(RenderContext& context) const override;
    Rect WorldBounds() const override;

private:
    Sprite _sprite;
    bool _flipX = false;
    bool _flipY = false;
    float _pixelsPerUnit = DefaultPixelsPerUnit;
};

} // namespace Engine
