/*
 * Turns a focus, either a scene object or a box in the world, into a hole on the screen and lays
 * four pieces around it. The two SetUpFrom methods choose the focus and call FitSizes, which
 * LateUpdate repeats. FitSizes gets the focus in screen points from FocusRectangle, has
 * ComputeHole convert it to a canvas size and a screen fraction, and hands the result to Place.
 * Choosing a focus does not show the overlay, Show does; a lost target or a missing canvas hides
 * it.
 */
#include "tutorialflow/TutorialDarkPanelHandler.h"

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace ZembraClicker
{

using Engine::Vec2;

Vec2 TutorialDarkPanelHandler::ClampSize(Vec2 size)
{
    // A side of 100.2 goes up to 101 and then to 102, 120 stays as it is, and a negative side
    // becomes 0. Even sides give whole numbers when Place halves them.
    auto even = [](float side)
    {
        float whole = std::ceil(std::max(0.0f, side));
        if (std::fmod(whole, 2.0f) != 0.0f)
            whole += 1.0f;
        return whole;
    };
    return {even(size.x), even(size.y)};
}

TutorialDarkPanelHandler::Hole TutorialDarkPanelHandler::ComputeHole(Vec2 focusCenter, Vec2 low, Vec2 high,
                                                                     const Engine::Rect& screenRect,
                                                                     float scaleFactor, Vec2 multiplier)
{
    Hole hole;
    const float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // Take the multiplied size off float noise before rounding up (1.2 * 100 is not quite 120).
    auto size = [&](float side, float factor)
    { return std::round(std::abs(side) / scale * factor * 1000.0f) / 1000.0f; };
    // A target 200 pixels wide at a scale factor of 2 is 100 canvas units, and a multiplier of 1.2
    // makes it 120. Noise just above 120 would otherwise be rounded up to 122.
    hole.Size = ClampSize({size(high.x - low.x, multiplier.x), size(high.y - low.y, multiplier.y)});
    const float width = screenRect.width > 0.0f ? screenRect.width : 1.0f;
    const float height = screenRect.height > 0.0f ? screenRect.height : 1.0f;
    // A centre at x 270 on a screen 1080 wide gives 0.25. The fraction is not clamped, so a focus
    // beyond the screen's edge falls below 0 or above 1.
    hole.Anchor = {(focusCenter.x - screenRect.x) / width, (focusCenter.y - screenRect.y) / height};
    return hole;
}

void TutorialDarkPanelHandler::SetUpFromTarget(Engine::GameObject& target)
{
    UseTarget = true;
    // FocusRectangle looks at the bounds first, so an earlier box left switched on would win over
    // this target.
    UseBounds = false;
    Target = target.GetHandle();
    FitSizes();
}

void TutorialDarkPanelHandler::SetUpFromBounds(const WorldBounds& bounds)
{
    UseTarget = false;
    UseBounds = true;
    Bounds = bounds;
    FitSizes();
}

bool TutorialDarkPanelHandler::FocusRectangle(Vec2& center, Vec2& low, Vec2& high)
{
    Engine::Camera* camera = Engine::Camera::Main(GetRuntime());
    if (UseBounds)
    {
        // Without a camera the fit is skipped but the overlay is not hidden: it keeps its last
        // hole, and the next fit tries again.
        if (!camera)
            return false;
        center = camera->WorldToScreenPoint(Bounds.Center.XY());
        Vec2 a = camera->WorldToScreenPoint(Bounds.Min.XY());
        Vec2 b = camera->WorldToScreenPoint(Bounds.Max.XY());
        // Sorting each axis keeps low below high whichever way the projection turns the corners.
        low = {std::min(a.x, b.x), std::min(a.y, b.y)};
        high = {std::max(a.x, b.x), std::max(a.y, b.y)};
        return true;
    }
    Engine::GameObject* target = Target.Get();
    if (UseTarget && target)
    {
        // An element on a canvas already knows its screen rect; a target without one needs the
        // camera to project its renderer's bounds.
        if (auto* rect = target->GetComponent<Engine::RectTransform>(); rect && rect->GetCanvas())
        {
            Engine::Rect screen = rect->ScreenRect();
            center = screen.Center();
            low = screen.Min();
            high = screen.Max();
            return true;
        }
        if (auto* renderer = target->GetComponent<Engine::Renderer>(); renderer && camera)
        {
            Engine::Rect world = renderer->WorldBounds();
            center = camera->WorldToScreenPoint(world.Center());
            Vec2 a = camera->WorldToScreenPoint(world.Min());
            Vec2 b = camera->WorldToScreenPoint(world.Max());
            low = {std::min(a.x, b.x), std::min(a.y, b.y)};
            high = {std::max(a.x, b.x), std::max(a.y, b.y)};
            return true;
        }
    }
    // Reached when the target is gone, or has neither a rect on a canvas nor a renderer that a
    // camera can project. Hiding keeps the dark pieces from blocking the screen around a hole that
    // leads nowhere.
    if (UseTarget)
    {
        Engine::Log::Error("Could not find target object for tutrial focus.");
        Hide();
        return false;
    }
    Engine::Log::Error("Tutorial dark panel is not set to Bounds nor Target. Unexpected behaviour.");
    // With no focus chosen the hole shrinks to zero size around its present centre, and the fit
    // still counts as done.
    center = Center ? Center->ScreenRect().Center() : Vec2{};
    low = high = {};
    return true;
}

bool TutorialDarkPanelHandler::FitSizes()
{
    if (Center)
        Center->SetSizeDelta(ClampSize(Center->SizeDelta()));
    Vec2 center, low, high;
    if (!FocusRectangle(center, low, high))
        return false;
    Engine::Canvas* canvas = Engine::Canvas::Of(Object());
    if (!canvas)
    {
        Engine::Log::Error("Can't find parent canvas of the targeted object to focus.");
        Hide();
        return false;
    }
    const Vec2 screen = Engine::Screen::Size(GetRuntime());
    Place(ComputeHole(center, low, high, {0.0f, 0.0f, screen.x, screen.y}, canvas->ScaleFactor(),
                      ClickableSizeAreaMultiplier));
    return true;
}

void TutorialDarkPanelHandler::Place(const Hole& hole)
{
    // Left and right take the full height, while top and bottom fill just the hole's width between
    // them, so the pieces meet without overlapping. On a canvas 1000 wide, with the anchor at 0.5
    // and a hole 120 wide, left ends at 500 - 60 = 440 and right begins at 560.
    const Vec2 a = hole.Anchor;
    const float w = hole.Size.x, h = hole.Size.y;
    if (auto* center = Center.Get())
    {
        center->SetAnchors(a, a);
        center->SetPivot({0.5f, 0.5f});
        center->SetSizeDelta(hole.Size);
        center->SetAnchoredPosition({});
    }
    if (auto* left = Left.Get())
    {
        left->SetAnchors({0.0f, 0.0f}, {a.x, 1.0f});
        left->SetOffsetMin({0.0f, 0.0f});
        left->SetOffsetMax({-w / 2.0f, 0.0f});
    }
    if (auto* right = Right.Get())
    {
        right->SetAnchors({a.x, 0.0f}, {1.0f, 1.0f});
        right->SetOffsetMin({w / 2.0f, 0.0f});
        right->SetOffsetMax({0.0f, 0.0f});
    }
    if (auto* top = Top.Get())
    {
        // Both x anchors sit on the hole's centre, so the offsets alone set the width: -60 to 60
        // for a hole 120 wide.
        top->SetAnchors({a.x, a.y}, {a.x, 1.0f});
        top->SetOffsetMin({-w / 2.0f, h / 2.0f});
        top->SetOffsetMax({w / 2.0f, 0.0f});
    }
    if (auto* bottom = Bottom.Get())
    {
        bottom->SetAnchors({a.x, 0.0f}, {a.x, a.y});
        bottom->SetOffsetMin({-w / 2.0f, 0.0f});
        bottom->SetOffsetMax({w / 2.0f, -h / 2.0f});
    }
}

void TutorialDarkPanelHandler::Show()
{
    Object().SetActive(true);
}

void TutorialDarkPanelHandler::Hide()
{
    Object().SetActive(false);
}

bool TutorialDarkPanelHandler::IsShown() const
{
    return Object().ActiveInHierarchy();
}

void TutorialDarkPanelHandler::LateUpdate(float)
{
    FitSizes();
}

} // namespace ZembraClicker
