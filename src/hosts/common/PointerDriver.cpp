/*
 * Turns a control's name into a screen point and plays pointer events there, running the frame
 * callback after each event so the engine can react. Tap, Drag and Wheel resolve their points
 * first and send nothing when that fails. Whether a finger is down is kept by the engine's event
 * system and not here, so a drag left held can be released through another driver on the same
 * runtime.
 */
#include "hosts/common/PointerDriver.h"

#include "engine/input/Collider2D.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "hosts/common/EngineBridge.h"

namespace ZembraHost
{
namespace
{
// Frames a finger rests between the steps of a gesture, so tweens and handlers see real time.
constexpr float GestureFrame = 1.0f / 60.0f;
// Twelve moves at 1/60 s make the travel last 0.2 s. The press and the lift add a frame each, so a
// released drag takes 14 frames.
constexpr int DragSteps = 12;

std::optional<Engine::Vec2> WorldPointToScreen(Engine::Runtime& runtime, Engine::Vec2 world)
{
    Engine::Camera* camera = Engine::Camera::Main(runtime);
    if (!camera)
        return std::nullopt;
    return camera->WorldToScreenPoint(world);
}
} // namespace

std::optional<Engine::Vec2> PointerDriver::ScreenPointOf(const std::string& control, std::string& error) const
{
    // Lookups run from the most specific to the loosest: registered control, path, name in the
    // active scene, name in the persistent scene. The first hit wins, even if it is hidden and a
    // later lookup would find a visible one.
    Engine::GameObject* object = _runtime.Service<Engine::Automation>().ResolveControl(control);
    if (!object)
        object = _runtime.Find(control);
    if (!object && _runtime.ActiveScene())
        object = _runtime.ActiveScene()->FindAnywhere(control);
    if (!object)
        object = _runtime.PersistentScene().FindAnywhere(control);
    if (!object)
    {
        error = "no control named \"" + control + "\"";
        return std::nullopt;
    }
    if (!object->ActiveInHierarchy())
    {
        error = "control \"" + control + "\" is hidden";
        return std::nullopt;
    }

    std::optional<Engine::Vec2> screen;
    // UI rectangles already have a screen rectangle and need no camera. World objects aim at the
    // centre of what they draw, or at their own position when there is no renderer or its bounds
    // have no width.
    if (auto* rect = object->GetComponent<Engine::RectTransform>())
        screen = rect->ScreenRect().Center();
    else if (auto* renderer = object->GetComponent<Engine::Renderer>();
             renderer && renderer->WorldBounds().width > 0)
        screen = WorldPointToScreen(_runtime, renderer->WorldBounds().Center());
    else
        screen = WorldPointToScreen(_runtime, object->WorldPosition().XY());
    if (!screen)
    {
        error = "control \"" + control + "\" is not on screen (no camera)";
        return std::nullopt;
    }
    // Pointer events are sent in pixels, so the engine's screen coordinates are converted last.
    return Engine::Screen::ToPixels(_runtime, *screen);
}

bool PointerDriver::Tap(const std::string& target, std::string& error)
{
    auto point = ScreenPointOf(target, error);
    if (!point)
        return false;
    EngineBridge::PointerDown(_runtime, *point);
    _frame(GestureFrame);
    EngineBridge::PointerUp(_runtime, *point);
    _frame(GestureFrame);
    return true;
}

bool PointerDriver::Drag(const std::string& from, const std::string& to, bool release, std::string& error)
{
    auto start = ScreenPointOf(from, error);
    if (!start)
        return false;
    // Both ends are resolved before the press, so an unknown target cannot leave a finger down.
    auto end = ScreenPointOf(to, error);
    if (!end)
        return false;
    EngineBridge::PointerDown(_runtime, *start);
    _frame(GestureFrame);
    // Counting starts at 1 because the press already happened at the start point; step 12 gives
    // 12/12, which lands exactly on the end.
    for (int step = 1; step <= DragSteps; ++step)
    {
        // The target may move while the finger travels (the runtime can even be gone).
        EngineBridge::PointerMove(_runtime, Engine::Vec2::Lerp(*start, *end, float(step) / float(DragSteps)));
        _frame(GestureFrame);
    }
    if (!release)
        return true;
    EngineBridge::PointerUp(_runtime, *end);
    _frame(GestureFrame);
    return true;
}

bool PointerDriver::Release(std::string& error)
{
    auto& input = _runtime.Service<Engine::EventSystem>();
    if (!input.IsPointerHeld())
    {
        error = "no finger is down (\"release\" follows a drag with \"release\": false)";
        return false;
    }
    // The finger is lifted where the event system last saw it, converted back to pixels as in
    // ScreenPointOf.
    EngineBridge::PointerUp(_runtime, Engine::Screen::ToPixels(_runtime, input.PointerPosition()));
    _frame(GestureFrame);
    return true;
}

bool PointerDriver::Wheel(const std::string& target, float notches, std::string& error)
{
    auto point = ScreenPointOf(target, error);
    if (!point)
        return false;
    EngineBridge::Scroll(_runtime, *point, {0.0f, notches});
    _frame(GestureFrame);
    return true;
}

} // namespace ZembraHost
