#pragma once
// Base of everything a canvas draws (images, texts, UI skeletons). A graphic fills its
// RectTransform's rect; it has a colour, a tint that widgets drive for their pressed and
// disabled looks (so they never overwrite the colour game code set), and a raycast-target
// flag that decides whether pointers can hit it.
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace Engine
{

class Canvas;
class RectTransform;

class Graphic : public Component
{
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    RectTransform* GetRectTransform() const;
    Canvas* GetCanvas() const;

    // Appends the graphic's commands. context.worldToScreen maps the canvas's world space to
    // window pixels; context.alpha is the alpha of the canvas groups above.
    virtual void Draw(RenderContext& context) const = 0;
    // Whether a point of the canvas's world space hits the graphic (its rect by default).
    virtual bool HitTest(Vec2 canvasWorldPoint) const;

protected:
    // Colour and tint with the groups' alpha, as drawn.
    Color DrawColor(const RenderContext& context) const;
    // Window-pixel corners (top-left, top-right, bottom-right, bottom-left) of a local rect.
    static void LocalRectToPixels(const Affine2D& localToPixels, const Rect& rect, Vec2 out[4]);
    Affine2D LocalToPixels(const RenderContext& context) const;

private:
    Color _color{};
    Color _tint{};
    bool _raycastTarget = true;
};

} // namespace Engine
