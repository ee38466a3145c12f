/*
 * Starts and stops routines through the runtime's scheduler, passing itself along as the component
 * they are started for.
 */
#include "foundation/RoutineRunner.h"

#include "engine/scene/Runtime.h"

namespace ZembraClicker
{

namespace
{
// The action is taken by value, so the coroutine holds its own copy while it waits; a reference
// could outlive the caller's function.
Engine::Routine DelayedAction(std::function<void()> action, int delaySeconds)
{
    co_await Engine::WaitSeconds(static_cast<float>(delaySeconds));
    action();
}
} // namespace

void RoutineRunner::DoActionWithDelay(std::function<void()> action, int delaySeconds)
{
    if (!action)
        return;
    StartRoutine(DelayedAction(std::move(action), delaySeconds));
}

Engine::RoutineId RoutineRunner::StartRoutine(Engine::Routine routine)
{
    return GetRuntime().Service<Engine::RoutineScheduler>().Start(*this, std::move(routine));
}

bool RoutineRunner::StopRoutine(Engine::RoutineId id)
{
    return GetRuntime().Service<Engine::RoutineScheduler>().StopRoutine(id);
}

} // namespace ZembraClicker
