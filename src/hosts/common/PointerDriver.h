#pragma once
// Moves a virtual finger: taps and drags on named controls, fed to the engine's input system
// frame by frame, so a scripted gesture goes through the same routing as a real one.
#include "engine/scene/Runtime.h"

#include <functional>
#include <optional>
#include <string>

namespace ZembraHost
{

class PointerDriver
{
public:
    using FrameFn = std::function<void(float dt)>;

    PointerDriver(Engine::Runtime& runtime, FrameFn frame) : _runtime(runtime), _frame(std::move(frame)) {}

    // A control: a registered "prefix:argument" name, an object path ("/Canvas/Shop/Buy" or
    // "Canvas/Shop/Buy"), or an object name anywhere in the scene. Returns its screen point.
    std::optional<Engine::Vec2> ScreenPointOf(const std::string& control, std::string& error) const;

    bool Tap(const std::string& target, std::string& error);
    // With release false the finger stays down over `to` (a picture mid-drag); Release lifts it.
    bool Drag(const std::string& from, const std::string& to, bool release, std::string& error);
    bool Release(std::string& error);
    // Turns the wheel over a control by that many notches (positive away from the player).
    bool Wheel(const std::string& target, float notches, std::string& error);

private:
    Engine::Runtime& _runtime;
    FrameFn _frame;
};

} // namespace ZembraHost
