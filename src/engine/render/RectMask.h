#pragma once
// Clips the drawing of its object's subtree to its rect (a clip push and pop around the
// subtree in the draw list), and keeps pointers from hitting anything of the subtree outside it.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine
{

class RectMask : public Component
{
public:
    // Whether a point of the canvas's world space lies inside the mask's rect.
    bool Contains(Vec2 canvasWorldPoint) const;
    // The mask's rect in window pixels (bounds of its corners), given canvas world to pixels.
    Rect PixelRect(const Affine2D& canvasWorldToPixels) const;
};

} // namespace Engine
