#pragma once
// The screen as the engine sees it. Two conventions meet here: hosts speak window pixels
// (y down, origin top-left: the draw list, Application::safeArea, pointer input), while the
// engine and the game speak screen points (pixels, y up, origin bottom-left), so that a point
// on an overlay canvas and the same point on screen have the same numbers.
#include "engine/base/Math.h"

namespace Engine
{

class Runtime;

class Screen
{
public:
    // The layout every screen is designed for; canvases scale it to the real screen.
    static constexpr Vec2 DesignSize{1080.0f, 1920.0f};

    // Screen size in pixels (from the Application service; the design size without one).
    static Vec2 Size(const Runtime& runtime);
    // The safe area in screen points (y up).
    static Rect SafeArea(const Runtime& runtime);
    // Pixels per design unit when the design size is fitted inside the screen.
    static float DesignScale(const Runtime& runtime);
    static float DesignScale(Vec2 screenSize);

    static Vec2 FromPixels(const Runtime& runtime, Vec2 windowPixel);
    static Vec2 ToPixels(const Runtime& runtime, Vec2 screenPoint);
};

} // namespace Engine
