#pragma once
// The main screen's once-a-second tick: every countdown on screen refreshes on TimersUpdated
// instead of each frame.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class MainScreenTimersHandler : public Engine::Component
{
public:
    static constexpr double TickSeconds = 1.0;

    Engine::Event<> TimersUpdated;

protected:
    void Update(float dt) override;

private:
    double _lastUpdateTime = 0.0;
};

} // namespace ZembraClicker
