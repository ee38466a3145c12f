/*
 * Raises TimersUpdated at most once per TickSeconds of game time, so a long frame gives one tick,
 * not several.
 */
#include "ui/MainScreenTimersHandler.h"

#include "engine/scene/Runtime.h"

namespace ZembraClicker
{

void MainScreenTimersHandler::Update(float)
{
    const double now = GetRuntime().GetClock().GameTime();
    if (now - _lastUpdateTime < TickSeconds)
        return;
    _lastUpdateTime = now;
    TimersUpdated.Raise();
}

} // namespace ZembraClicker
