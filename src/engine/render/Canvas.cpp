/*
 * Finds a canvas's place among nested canvases and derives its scale and coordinate conversions
 * from that. The parents are walked anew on each call, so no links need updating when objects move
 * in the tree. The root's render mode decides the conversions for the canvases nested in it: for
 * an overlay, canvas world space is screen points, otherwise the main camera converts.
 */
#include "engine/render/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"

namespace Engine
{

namespace
{
const Canvas* ParentCanvas(const Canvas& canvas)
{
    // The search starts at the parent, since from the canvas's own object it would find this same
    // canvas.
    GameObject* parent = canvas.Object().Parent();
    return parent ? parent->GetComponentInParent<Canvas>() : nullptr;
}
} // namespace

bool Canvas::IsRoot() const
{
    return ParentCanvas(*this) == nullptr;
}

bool Canvas::LayoutDrivesTransform() const
{
    return _renderMode == CanvasRenderMode::ScreenSpaceOverlay && IsRoot();
}

const Canvas& Canvas::RootCanvas() const
{
    const Canvas* current = this;
    while (const Canvas* parent = ParentCanvas(*current))
        current = parent;
    return *current;
}

const Canvas& Canvas::SortingCanvas() const
{
    const Canvas* current = this;
    // Stops at the nearest canvas that overrides sorting, or at the root even if that does not.
    while (!current->_overrideSorting)
    {
        const Canvas* parent = ParentCanvas(*current);
        if (!parent)
            break;
        current = parent;
    }
    return *current;
}

// The render mode and scale decide the size the layout gives a root canvas.
void Canvas::SetRenderMode(CanvasRenderMode mode)
{
    _renderMode = mode;
    GetRuntime().MarkLayoutChanged();
}

void Canvas::SetReferenceResolution(Vec2 size)
{
    _referenceResolution = size;
    GetRuntime().MarkLayoutChanged();
}

void Canvas::SetScaleMode(CanvasScaleMode mode)
{
    _scaleMode = mode;
    GetRuntime().MarkLayoutChanged();
}

float Canvas::ScaleFactor() const
{
    const Canvas& root = RootCanvas();
    // The root is its own RootCanvas, so this recurses only once.
    if (&root != this)
        return root.ScaleFactor();
    if (_renderMode == CanvasRenderMode::WorldSpace)
        return Object().WorldScale().x;
    Vec2 screen = Screen::Size(GetRuntime());
    Vec2 reference = _referenceResolution;
    // Guards the divisions below against a zero or negative reference size.
    if (reference.x <= 0.0f || reference.y <= 0.0f)
        return 1.0f;
    switch (_scaleMode)
    {
    case CanvasScaleMode::MatchWidth:
        return screen.x / reference.x;
    case CanvasScaleMode::MatchHeight:
        return screen.y / reference.y;
    case CanvasScaleMode::ConstantPixelSize:
        return 1.0f;
    case CanvasScaleMode::FitInside:
        break;
    }
    // The smaller ratio keeps both sides visible: a 1080 x 2400 screen against 1080 x 1920 gives 1
    // and 1.25, so 1 is used and the extra height becomes room.
    return std::min(screen.x / reference.x, screen.y / reference.y);
}

Camera* Canvas::WorldCamera() const
{
    if (RootCanvas()._renderMode == CanvasRenderMode::ScreenSpaceOverlay)
        return nullptr;
    return Camera::Main(GetRuntime());
}

bool Canvas::ScreenToCanvasWorld(Vec2 screenPoint, Vec2& canvasWorld) const
{
    if (RootCanvas()._renderMode == CanvasRenderMode::ScreenSpaceOverlay)
    {
        canvasWorld = screenPoint;
        return true;
    }
    Camera* camera = WorldCamera();
    // Without a camera canvasWorld is left untouched, so callers must check the result.
    if (!camera)
        return false;
    canvasWorld = camera->ScreenToWorldPoint(screenPoint);
    return true;
}

Vec2 Canvas::CanvasWorldToScreen(Vec2 canvasWorld) const
{
    if (RootCanvas()._renderMode == CanvasRenderMode::ScreenSpaceOverlay)
        return canvasWorld;
    Camera* camera = WorldCamera();
    return camera ? camera->WorldToScreenPoint(canvasWorld) : canvasWorld;
}

Affine2D Canvas::CanvasWorldToPixels() const
{
    float height = Screen::Size(GetRuntime()).y;
    // Turns y up into y down: on a screen 1920 high, y = 1900 becomes 20.
    Affine2D flip{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, height};
    if (RootCanvas()._renderMode == CanvasRenderMode::ScreenSpaceOverlay)
        return flip;
    Camera* camera = WorldCamera();
    return camera ? camera->WorldToPixelMatrix() : flip;
}

Canvas* Canvas::Of(const GameObject& object)
{
    return object.GetComponentInParent<Canvas>();
}

} // namespace Engine
