#pragma once
// A marker on the boost button that lights up while the boost window's biggest reward (the gems)
// can be won. It reads the last saved document once a second; winning that reward saves at once,
// so the marker goes out on the next tick.
#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class MainScreenTimersHandler;
class SaveManager;

class MainScreenSpeedBoostRewardIndicator : public Engine::Component
{
public:
    void Construct(MainScreenTimersHandler& timers, SaveManager& saves);
    // Shows or hides the marker for the document and clock as they are now.
    void Refresh();

private:
    SaveManager* _saves = nullptr;
    Engine::Subscription _timersUpdated;
};

} // namespace ZembraClicker
