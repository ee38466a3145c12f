/*
 * Answers screen size, safe area and scale from the Application service, and converts between
 * window pixels and screen points. Everything goes through Size, which falls back to DesignSize
 * when the service is absent or reports an empty screen. Nothing is cached, so a changed screen
 * shows in the next call.
 */
#include "engine/scene/Screen.h"

#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"

namespace Engine
{

Vec2 Screen::Size(const Runtime& runtime)
{
    const Application* application = runtime.GetService<Application>();
    if (!application || application->screenSize.x <= 0.0f || application->screenSize.y <= 0.0f)
        return DesignSize;
    return application->screenSize;
}

Rect Screen::SafeArea(const Runtime& runtime)
{
    Vec2 size = Size(runtime);
    const Application* application = runtime.GetService<Application>();
    if (!application || application->safeArea.width <= 0.0f || application->safeArea.height <= 0.0f)
        return {0.0f, 0.0f, size.x, size.y};
    // Clamped: a host reporting a safe area larger than the screen must not push UI off it.
    Rect screen{0.0f, 0.0f, size.x, size.y};
    const Rect& s = application->safeArea;
    // The flipped origin is the area's bottom edge: on a 1920 high screen, y 100 and height 1700
    // give 1920 - 1800 = 120.
    Rect flipped{s.x, size.y - (s.y + s.height), s.width, s.height};
    return flipped.Intersect(screen);
}

float Screen::DesignScale(Vec2 screenSize)
{
    // The smaller ratio makes the whole design fit: 1080 x 2400 gives min(1, 1.25) = 1.
    return std::min(screenSize.x / DesignSize.x, screenSize.y / DesignSize.y);
}

float Screen::DesignScale(const Runtime& runtime)
{
    return DesignScale(Size(runtime));
}

Vec2 Screen::FromPixels(const Runtime& runtime, Vec2 windowPixel)
{
    return {windowPixel.x, Size(runtime).y - windowPixel.y};
}

Vec2 Screen::ToPixels(const Runtime& runtime, Vec2 screenPoint)
{
    return {screenPoint.x, Size(runtime).y - screenPoint.y};
}

} // namespace Engine
