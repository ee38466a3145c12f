#pragma once
// The root of a tree of UI elements. A screen-overlay canvas covers the screen: its units are
// design pixels of the 1080 x 1920 layout, scaled so the whole design stays visible (the
// narrow side fits, the long side gets more room), and its world space is screen points. A
// world-space canvas is an ordinary object in the world, drawn through the main camera and
// sorted with the sprites. Nested canvases belong to their parent's drawing unless they
// override the sorting.
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine
{

class Camera;

enum class CanvasRenderMode
{
    ScreenSpaceOverlay,
    WorldSpace
};

enum class CanvasScaleMode
{
    FitInside,   // the whole reference size stays on screen
    MatchWidth,  // the reference width fills the screen width
    MatchHeight, // the reference height fills the screen height
    ConstantPixelSize
};

class Canvas : public Component
{
public:
    Canvas() : Component(ComponentKind::Canvas) {}
    CanvasRenderMode RenderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode mode);
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // A nested canvas that overrides sorting is drawn and hit-tested as a canvas of its own.
    bool OverrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 size);
    CanvasScaleMode ScaleMode() const { return _scaleMode; }
    void SetScaleMode(CanvasScaleMode mode);

    // Screen pixels per canvas unit of a root overlay canvas (the root's, for nested ones).
    float ScaleFactor() const;
    // The root canvas of this one (itself when it is a root).
    const Canvas& RootCanvas() const;
    bool IsRoot() const;
    // A root overlay canvas is sized, scaled and unrotated by the layout; world-space ones are not.
    bool LayoutDrivesTransform() const override;
    // The canvas this one draws with: itself when root or overriding, else its parent's.
    const Canvas& SortingCanvas() const;
    // The camera a canvas is seen through: the main camera for world space, none for overlay.
    Camera* WorldCamera() const;

    // Screen points (y up) to this canvas's world space and back.
    bool ScreenToCanvasWorld(Vec2 screenPoint, Vec2& canvasWorld) const;
    Vec2 CanvasWorldToScreen(Vec2 canvasWorld) const;
    // Canvas world space to window pixels (y down), for drawing.
    Affine2D CanvasWorldToPixels() const;

    // The nearest canvas at or above the object, or none.
    static Canvas* Of(const GameObject& object);

private:
    CanvasRenderMode _renderMode = CanvasRenderMode::ScreenSpaceOverlay;
    CanvasScaleMode _scaleMode = CanvasScaleMode::FitInside;
    Vec2 _referenceResolution{1080.0f, 1920.0f};
    int _sortingOrder = 0;
    bool _overrideSorting = false;
};

} // namespace Engine
