/*
 * Runs a repeating cycle of daily hard-currency rewards from two saved values: the index of the
 * next reward and the moment it opens. LoadGameData must come first; until then nothing can be
 * collected or written to a save. ClaimReward pays, advances both values and asks for a save,
 * while Tiles and TimerText derive what is shown from the same values and the local clock.
 */
#include "meta/DailyRewardsCalendar.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "save/SaveManager.h"

#include <fmt/format.h>

namespace ZembraClicker
{

// The subscription lets each save request collect this object's values through SavegameData.
DailyRewardsCalendar::DailyRewardsCalendar(PlayerInfoController& playerInfoController,
                                           SaveManager& saveManager, const Engine::Clock& clock)
    : _player(playerInfoController), _saves(saveManager), _clock(clock),
      _saveSubscription(saveManager.OnNeedToSave, [this](GameSaveDtoV2& document) { SavegameData(document); })
{
}

void DailyRewardsCalendar::LoadGameData(GameSaveDtoV2& gameSaveDto)
{
    const DailyRewardsSaveEntryDto& entry = gameSaveDto.DailyRewardsSaveEntryDto;
    _nextDailyRewardAvailableTime = entry.NextDailyRewardAvailableTime;
    // The next reward can never be more than a day off, so a later moment is replaced by the
    // coming midnight. Exactly 24 hours still passes.
    if (_nextDailyRewardAvailableTime.SecondsSince(_clock.LocalNow()) / 86400.0 > 1.0)
    {
        Engine::Log::Error(
            "Next daily reward is further away then 1 day. Should never happen. Set default vaule.");
        _nextDailyRewardAvailableTime = GetNextDayStartTime();
    }
    _currentDayOfRewards = entry.CurrentDayOfRewards;
    // The index must fit the reward table, which ClaimReward reads without a further check.
    if (_currentDayOfRewards < 0 || _currentDayOfRewards >= DaysRewardedTotal)
    {
        Engine::Log::Error(
            "_currentDayOfRewards is not wthing the expected bonds ({0}). Should never happen. Set "
            "default vaule.",
            _currentDayOfRewards);
        _currentDayOfRewards = 0;
    }
    // Set before the event, because CanCollect stays false until then and listeners asking it
    // would get the wrong answer.
    _loaded = true;
    CanCollectUpdate.Raise();
}

void DailyRewardsCalendar::SavegameData(GameSaveDtoV2& gameSaveDto) const
{
    // Before the load there is nothing of ours to write.
    if (!_loaded)
        return;
    gameSaveDto.DailyRewardsSaveEntryDto.NextDailyRewardAvailableTime = _nextDailyRewardAvailableTime;
    gameSaveDto.DailyRewardsSaveEntryDto.CurrentDayOfRewards = _currentDayOfRewards;
}

bool DailyRewardsCalendar::CanCollect() const
{
    // From the moment itself: midnight opens the next day, and a new record (stamped "now") is due at once.
    return _loaded && _nextDailyRewardAvailableTime <= _clock.LocalNow();
}

// Makes the load's check again while the game runs, for instance after the device clock was set
// back. It neither saves nor raises CanCollectUpdate.
void DailyRewardsCalendar::CorrectFarFutureTime()
{
    if (_loaded && _nextDailyRewardAvailableTime.SecondsSince(_clock.LocalNow()) > 86400.0)
        _nextDailyRewardAvailableTime = GetNextDayStartTime();
}

std::array<DailyRewardsCalendar::Tile, DailyRewardsCalendar::DaysRewardedTotal>
DailyRewardsCalendar::Tiles() const
{
    const int c = _currentDayOfRewards;
    const bool canCollect = CanCollect();
    // A week just completed and today's reward taken: the whole calendar shows collected.
    const bool weekDone = c == 0 && !canCollect;
    // A claim has already moved the index on, so today's tile is then the one before it: with c at
    // 3, today is index 3 while collectable and 2 once taken. At c 0 it wraps to the last tile.
    const int today = canCollect ? c : (c == 0 ? DaysRewardedTotal - 1 : c - 1);
    std::array<Tile, DaysRewardedTotal> tiles{};
    for (int i = 0; i < DaysRewardedTotal; ++i)
    {
        DailyRewardPanelState state = DailyRewardPanelState::CanNotBeClaimed;
        if (i < c || weekDone)
            state = DailyRewardPanelState::Claimed;
        else if (i == c && canCollect)
            state = DailyRewardPanelState::CanBeClaimed;
        tiles[static_cast<std::size_t>(i)] = {i + 1, state, HardCurrencyRewards[static_cast<std::size_t>(i)],
                                              i == today};
    }
    return tiles;
}

int DailyRewardsCalendar::ClaimReward(bool isDoubleReward)
{
    if (!CanCollect())
        return 0;
    // Read before the index advances, or the player would be paid the next day's amount.
    int amount = HardCurrencyRewards[static_cast<std::size_t>(_currentDayOfRewards)];
    if (isDoubleReward)
        amount *= 2;
    _player.AddHardCurrency(amount, RewardSource);
    // Both values change before the save and the event, so the save records the claim and
    // listeners already find CanCollect false. The remainder takes the last day back to the first.
    _currentDayOfRewards = (_currentDayOfRewards + 1) % DaysRewardedTotal;
    _nextDailyRewardAvailableTime = GetNextDayStartTime();
    _saves.SaveInBackground();
    CanCollectUpdate.Raise();
    return amount;
}

std::string DailyRewardsCalendar::TimerText() const
{
    if (CanCollect())
        return "NOW";
    const long long left =
        static_cast<long long>(_nextDailyRewardAvailableTime.SecondsSince(_clock.LocalNow()));
    // Before the load CanCollect is false even if the moment has passed, so the difference can be
    // negative; it then shows as zero.
    const long long seconds = left < 0 ? 0 : left;
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

Engine::DateTimeOffset DailyRewardsCalendar::GetNextDayStartTime() const
{
    // Adds a day, then drops the time of day: at 23:30 on Monday this gives Tuesday 00:00, half an
    // hour away.
    return _clock.LocalNow().AddSeconds(86400.0).Date();
}

} // namespace ZembraClicker
