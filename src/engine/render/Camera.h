#pragma once
// An orthographic 2D camera: it looks at its object's world position and shows
// 2 x OrthographicSize world units of height on the whole screen. It converts between world
// points and screen points (pixels, y up, see Screen.h).
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace Engine
{

class Camera : public Component
{
public:
    // Half the visible world height.
    float OrthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size > 0.0f ? size : 0.0001f; }
    // The main camera is the one game code means when it names none.
    bool IsMain() const { return _isMain; }
    void SetMain(bool isMain) { _isMain = isMain; }
    Color BackgroundColor() const { return _background; }
    void SetBackgroundColor(Color color) { _background = color; }

    Vec2 PixelSize() const;
    float PixelWidth() const { return PixelSize().x; }
    float PixelHeight() const { return PixelSize().y; }
    float PixelsPerUnit() const;
    // The world rectangle on screen.
    Rect VisibleWorldRect() const;

    Vec2 WorldToScreenPoint(Vec2 world) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const;
    // World to screen points (y up).
    Affine2D WorldToScreenMatrix() const;
    // World to window pixels (y down), what the draw list uses.
    Affine2D WorldToPixelMatrix() const;

    // The first enabled main camera of the runtime, else the first enabled camera, else none.
    static Camera* Main(Runtime& runtime);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _orthographicSize = 5.0f;
    bool _isMain = true;
    Color _background = Color::Black();
};

} // namespace Engine
