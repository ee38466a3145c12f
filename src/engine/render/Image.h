#pragma once
// A UI picture: a sprite (or a plain colour without one) filling the element's rect.
// Sprites with nine-slice borders stretch only their middle; a filled image shows a part
// of itself (horizontal, vertical or radial) for bars and timers; preserve-aspect fits the
// sprite inside the rect without distortion.
#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

namespace Engine
{

enum class ImageType
{
    Simple, // nine-sliced automatically when the sprite has borders
    Filled
};

enum class FillMethod
{
    Horizontal, // origin 0 = left, 1 = right
    Vertical,   // origin 0 = bottom, 1 = top
    Radial360   // origin 0 = bottom, 1 = right, 2 = top, 3 = left
};

class Image : public Graphic
{
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(Sprite sprite) { _sprite = std::move(sprite); }
    // Sizes the rect to the sprite's design size.
    void SetNativeSize();
    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    bool PreserveAspect() const { return _preserveAspect; }
    void SetPreserveAspect(bool value) { _preserveAspect = value; }
    FillMethod GetFillMethod() const { return _fillMethod; }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }
    int FillOrigin() const { return _fillOrigin; }
    void SetFillOrigin(int origin) { _fillOrigin = origin; }
    bool FillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool value) { _fillClockwise = value; }
    float FillAmount() const { return _fillAmount; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);

    void Draw(RenderContext& context) const override;

    // The rect the sprite is drawn into, in local space (preserve aspect applied).
    Rect DrawRect() const;

private:
    void DrawSliced(RenderContext& context, const Affine2D& toPixels, Rect rect, Color color) const;
    void DrawFilled(RenderContext& context, const Affine2D& toPixels, Rect rect, Color color) const;
    void DrawRadial(RenderContext& context, const Affine2D& toPixels, Rect rect, Color color) const;
    void AddQuad(RenderContext& context, const Affine2D& toPixels, Rect piece, Rect uv, Color color,
                 Vec2 rasterSize) const;

    Sprite _sprite;
    ImageType _type = ImageType::Simple;
    FillMethod _fillMethod = FillMethod::Horizontal;
    int _fillOrigin = 0;
    bool _fillClockwise = true;
    bool _preserveAspect = false;
    float _fillAmount = 1.0f;
};

} // namespace Engine
