/*
 * Shows its object once the saved time of the third boost reward has been reached, checking in
 * Construct and again on each timer event.
 */
#include "ui/MainScreenSpeedBoostRewardIndicator.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "save/SaveManager.h"
#include "ui/MainScreenTimersHandler.h"

namespace ZembraClicker
{

void MainScreenSpeedBoostRewardIndicator::Construct(MainScreenTimersHandler& timers, SaveManager& saves)
{
    _saves = &saves;
    _timersUpdated = Engine::Subscription(timers.TimersUpdated, [this] { Refresh(); });
    Refresh();
}

void MainScreenSpeedBoostRewardIndicator::Refresh()
{
    // Without a save manager or a saved document the marker is hidden; a time equal to now counts
    // as ready.
    const GameSaveDtoV2* document = _saves ? _saves->GetLatestSaveFile() : nullptr;
    const bool ready = document && document->SpeedBoostRewardsSaveEntryDto.Reward3NextAvailableTime <=
                                       GetRuntime().GetClock().LocalNow();
    Object().SetActive(ready);
}

} // namespace ZembraClicker
