/*
 * Derives the world and screen conversions from the orthographic size, the object's position and
 * the screen size. The height sets the scale, and the visible width follows from it. Enabling and
 * disabling enter and remove the camera in the RenderSystem, which Main asks.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"

namespace Engine
{

Vec2 Camera::PixelSize() const
{
    return Screen::Size(GetRuntime());
}

float Camera::PixelsPerUnit() const
{
    // With the default size of 5, a screen 1920 pixels high gives 1920 / 10 = 192 pixels per unit.
    return PixelSize().y / (2.0f * _orthographicSize);
}

Rect Camera::VisibleWorldRect() const
{
    Vec2 size = PixelSize() / PixelsPerUnit();
    Vec2 centre = Object().WorldPosition().XY();
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

Affine2D Camera::WorldToScreenMatrix() const
{
    float ppu = PixelsPerUnit();
    Vec2 centre = Object().WorldPosition().XY();
    Vec2 half = PixelSize() * 0.5f;
    // The offset puts the camera's centre at mid-screen: centre * ppu + half - centre * ppu =
    // half.
    return {ppu, 0.0f, 0.0f, ppu, half.x - centre.x * ppu, half.y - centre.y * ppu};
}

Affine2D Camera::WorldToPixelMatrix() const
{
    Affine2D flip{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, PixelSize().y};
    return flip * WorldToScreenMatrix();
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const
{
    return WorldToScreenMatrix().Apply(world);
}

Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const
{
    return WorldToScreenMatrix().Inverse().Apply(screen);
}

Camera* Camera::Main(Runtime& runtime)
{
    return runtime.Service<RenderSystem>().MainCamera();
}

void Camera::OnEnable()
{
    GetRuntime().Service<RenderSystem>().RegisterCamera(*this);
}

void Camera::OnDisable()
{
    // A render system that no longer exists is tolerated here.
    if (auto* system = GetRuntime().GetService<RenderSystem>())
        system->UnregisterCamera(*this);
}

} // namespace Engine
