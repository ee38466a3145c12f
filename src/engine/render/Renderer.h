#pragma once
// Base of world-space drawables (sprites, skeletons, particles). The render system collects
// the active renderers, orders them by sorting order, then hierarchy order, and asks each to
// append its quads, given the matrix from world space to screen pixels.
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace Engine
{

struct RenderContext
{
    // World space (y-up) to screen pixels (y-down), camera included.
    Affine2D worldToScreen;
    DrawList& drawList;
    // Alpha multiplied into everything drawn (alpha groups above the renderer).
    float alpha = 1.0f;
};

class Renderer : public Component
{
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool Visible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }

    virtual void Draw(RenderContext& context) const = 0;
    // Bounds in world space, for picking and for fitting; empty when unknown.
    virtual Rect WorldBounds() const { return {}; }

private:
    int _sortingOrder = 0;
    Color _color{};
    bool _visible = true;
};

} // namespace Engine
