#pragma once
// The seven-day reward calendar shared by all worlds: once per local calendar day the next day's
// hard currency can be collected (doubled for a video); after day 7 it starts over at day 1, and
// missed days never reset it. The calendar window shows and drives it.
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"
#include "engine/base/Event.h"
#include "save/GameSaveDtoV2.h"

#include <array>
#include <string>

namespace ZembraClicker
{

class PlayerInfoController;
class SaveManager;

class DailyRewardsCalendar
{
public:
    static constexpr int DaysRewardedTotal = 7;
    static constexpr std::array<int, DaysRewardedTotal> HardCurrencyRewards = {2, 3, 5, 7, 8, 10, 13};
    static constexpr const char* RewardSource = "daily_reward";

    enum class DailyRewardPanelState
    {
        Claimed = 0,
        CanBeClaimed = 1,
        CanNotBeClaimed = 2
    };
    struct Tile
    {
        int DayNumber;
        DailyRewardPanelState State;
        int RewardAmount;
        bool IsToday;
    };

    // Writes its slice into every save.
    DailyRewardsCalendar(PlayerInfoController& playerInfoController, SaveManager& saveManager,
                         const Engine::Clock& clock);
    DailyRewardsCalendar(const DailyRewardsCalendar&) = delete;
    DailyRewardsCalendar& operator=(const DailyRewardsCalendar&) = delete;

    void LoadGameData(GameSaveDtoV2& gameSaveDto);
    void SavegameData(GameSaveDtoV2& gameSaveDto) const;

    // The next reward's moment has come (local time).
    bool CanCollect() const;
    // A next moment more than a day ahead (the clock was moved back) becomes the next midnight,
    // so a player is never locked out for longer than a day.
    void CorrectFarFutureTime();
    std::array<Tile, DaysRewardedTotal> Tiles() const;
    // Pays the day (doubled when asked), moves to the next day, waits for midnight and saves at
    // once. Refuses (0) when nothing can be collected, so a late answer cannot pay twice.
    int ClaimReward(bool isDoubleReward);
    // "NOW", or the time left as hh:mm:ss.
    std::string TimerText() const;
    // The current local time plus one day, cut to that day's midnight in the same offset.
    Engine::DateTimeOffset GetNextDayStartTime() const;

    int CurrentDayOfRewards() const { return _currentDayOfRewards; }
    Engine::DateTimeOffset NextDailyRewardAvailableTime() const { return _nextDailyRewardAvailableTime; }
    bool IsLoaded() const { return _loaded; }

    // Raised whenever what can be collected may have changed (the badge listens).
    Engine::Event<> CanCollectUpdate;

private:
    PlayerInfoController& _player;
    SaveManager& _saves;
    const Engine::Clock& _clock;
    int _currentDayOfRewards = 0;
    Engine::DateTimeOffset _nextDailyRewardAvailableTime = Engine::DateTimeOffset::MaxValue();
    bool _loaded = false;
    Engine::Subscription _saveSubscription;
};

} // namespace ZembraClicker
