#pragma once
// The main scene's shared runner of timed routines: components that must not own a wait
// themselves (or that may be hidden meanwhile) start it here. Its routines end with the scene.
#include "engine/motion/Routine.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/scene/Component.h"

#include <functional>

namespace ZembraClicker
{

class RoutineRunner : public Engine::Component
{
public:
    // Runs the action once, delaySeconds of game time from now; an empty action does nothing.
    void DoActionWithDelay(std::function<void()> action, int delaySeconds);
    Engine::RoutineId StartRoutine(Engine::Routine routine);
    bool StopRoutine(Engine::RoutineId id);
};

} // namespace ZembraClicker
