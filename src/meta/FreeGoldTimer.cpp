/*
 * Keeps a single due time for the free gold and lets a collection through once the clock has
 * passed it. The time arrives through LoadGameData and goes back out through the save handler
 * subscribed in the constructor. Collect pays, moves the due time, asks for a save and ends in
 * Refresh, which raises CanCollectUpdate only when the answer differs from the cached flag.
 */
#include "meta/FreeGoldTimer.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "meta/CountdownText.h"
#include "save/SaveManager.h"

#include <fmt/format.h>

namespace ZembraClicker
{

FreeGoldTimer::FreeGoldTimer(SaveManager& saveManager, PlayerInfoController& playerInfoController,
                             const Engine::Clock& clock)
    : _saveManager(saveManager), _player(playerInfoController), _clock(clock),
      _saveSubscription(saveManager.OnNeedToSave, [this](GameSaveDtoV2& document) { SaveGameData(document); })
{
}

void FreeGoldTimer::LoadGameData(const GameSaveDtoV2& document)
{
    _nextFreeGoldAvailableTime = document.GlobalPlayerInfoSaveEntryDto.NextFreeGoldAvailableTime;
    const Engine::DateTimeOffset now = _clock.UtcNow();
    // A saved time 900 seconds ahead is cut to 600 from now; one exactly 600 ahead is kept.
    if (_nextFreeGoldAvailableTime.SecondsSince(now) > GoldRewardsIntervalSeconds)
    {
        Engine::Log::Error(fmt::format("Next free gold reward is further away then {0} seconds. Should never "
                                       "happen. Set default vaule.",
                                       GoldRewardsIntervalSeconds));
        _nextFreeGoldAvailableTime = now.AddSeconds(GoldRewardsIntervalSeconds);
    }
    // Sets the cached flag without raising the event, so a listener has to read CanCollect itself
    // after a load.
    _canCollect = CanCollect();
}

void FreeGoldTimer::SaveGameData(GameSaveDtoV2& document) const
{
    document.GlobalPlayerInfoSaveEntryDto.NextFreeGoldAvailableTime = _nextFreeGoldAvailableTime;
}

bool FreeGoldTimer::CanCollect() const
{
    // Strictly earlier: at the exact due moment SecondsLeft is already 0 but collecting is still
    // refused.
    return _nextFreeGoldAvailableTime < _clock.UtcNow();
}

double FreeGoldTimer::SecondsLeft() const
{
    const double left = _nextFreeGoldAvailableTime.SecondsSince(_clock.UtcNow());
    return left > 0.0 ? left : 0.0;
}

std::string FreeGoldTimer::GetTimeLeftForNextReward() const
{
    return CountdownText::MinutesSeconds(SecondsLeft());
}

BigInt FreeGoldTimer::RewardAmount() const
{
    return _player.GetTimeWarpRewardForHours(TimeWarpRewardHours);
}

bool FreeGoldTimer::Collect()
{
    if (!CanCollect())
        return false;
    _player.GiveTimeWarpRewardForHours(TimeWarpRewardHours);
    // Moved before the save is requested, so the save cannot pick up the old due time and offer
    // the same gold again after a restart.
    _nextFreeGoldAvailableTime = _clock.UtcNow().AddSeconds(GoldRewardsIntervalSeconds);
    _saveManager.SaveInBackground();
    Refresh();
    return true;
}

void FreeGoldTimer::Refresh()
{
    // A clock set back must not make the ten minutes longer.
    const Engine::DateTimeOffset now = _clock.UtcNow();
    if (_nextFreeGoldAvailableTime.SecondsSince(now) > GoldRewardsIntervalSeconds)
        _nextFreeGoldAvailableTime = now.AddSeconds(GoldRewardsIntervalSeconds);
    const bool canCollect = CanCollect();
    if (canCollect == _canCollect)
        return;
    _canCollect = canCollect;
    CanCollectUpdate.Raise();
}

} // namespace ZembraClicker
