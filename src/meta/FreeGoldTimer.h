#pragma once
// The free gold: every ten minutes nine minutes' worth of income for nothing. This keeps when the
// next collection is due (one time for all worlds, in the save document's global entry), pays a
// collection and saves at once, so a collection is never lost nor paid twice.
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"
#include "engine/base/Event.h"
#include "foundation/BigInt.h"
#include "save/GameSaveDtoV2.h"

#include <string>

namespace ZembraClicker
{

class PlayerInfoController;
class SaveManager;

class FreeGoldTimer
{
public:
    static constexpr int GoldRewardsIntervalSeconds = 600;
    static constexpr float TimeWarpRewardHours = 0.15f;

    // Subscribes to the save service's OnNeedToSave; both must outlive the timer.
    FreeGoldTimer(SaveManager& saveManager, PlayerInfoController& playerInfoController,
                  const Engine::Clock& clock);
    FreeGoldTimer(const FreeGoldTimer&) = delete;
    FreeGoldTimer& operator=(const FreeGoldTimer&) = delete;

    // Takes the saved time; one more than ten minutes ahead is put back to ten minutes from now.
    void LoadGameData(const GameSaveDtoV2& document);
    void SaveGameData(GameSaveDtoV2& document) const;

    bool CanCollect() const;
    double SecondsLeft() const;
    // "mm:ss" until the next collection.
    std::string GetTimeLeftForNextReward() const;
    // What a collection pays now.
    BigInt RewardAmount() const;
    // Pays the reward, starts the next wait and saves; false (nothing paid) while not due.
    bool Collect();
    Engine::DateTimeOffset NextFreeGoldAvailableTime() const { return _nextFreeGoldAvailableTime; }

    // Raised when collecting becomes possible or stops being possible (checked by Refresh).
    Engine::Event<> CanCollectUpdate;
    // Notices a change of CanCollect; the window and the main screen call it as time passes.
    void Refresh();

private:
    SaveManager& _saveManager;
    PlayerInfoController& _player;
    const Engine::Clock& _clock;
    Engine::DateTimeOffset _nextFreeGoldAvailableTime = Engine::DateTimeOffset::MinValue();
    bool _canCollect = false;
    Engine::Subscription _saveSubscription;
};

} // namespace ZembraClicker
