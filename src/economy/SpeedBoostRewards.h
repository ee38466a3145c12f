#pragma once
// The three rewards of charging the speed boost far enough: a little income at 300 s left, more
// at 600 s, gems at 870 s. Each has its own cooldown, so topping the boost up again and again
// pays each reward only once per cooldown. The times are kept in the save document (global, not
// per world) and only ever move forward, except when a stored time lies beyond its cooldown
// (the device clock went back), which resets it to now + cooldown.
#include "engine/base/DateTimeOffset.h"
#include "save/SpeedBoostRewardsSaveEntryDto.h"

#include <array>
#include <vector>

namespace ZembraClicker
{

class PlayerInfoController;

class SpeedBoostRewards
{
public:
    static constexpr int RewardCount = 3;
    // Indexed by reward number - 1.
    static constexpr std::array<int, RewardCount> CooldownSeconds = {900, 1800, 7200};
    static constexpr std::array<int, RewardCount> SecondsLeftNeeded = {300, 600, 870};
    static constexpr float TimeWarpReward1Hours = 0.15f;
    static constexpr float TimeWarpReward2Hours = 0.4f;
    static constexpr int HardCurrencyReward3 = 13;
    static constexpr const char* HardCurrencyRewardSource = "speed_boost_reward";

    // Pays every reward that is due for a boost with secondsLeft, in the order 3, 2, 1, and
    // returns the numbers of those paid in that order.
    std::vector<int> GiveRewardsIfCan(PlayerInfoController& player, int secondsLeft,
                                      Engine::DateTimeOffset now);

    bool IsDue(int reward, Engine::DateTimeOffset now) const;
    Engine::DateTimeOffset NextAvailableTime(int reward) const;
    // Whole seconds until the reward is due again, never below 0.
    int SecondsUntilAvailable(int reward, Engine::DateTimeOffset now) const;

    // Logs an error and resets each time that lies further ahead than its cooldown.
    void LoadGameData(const SpeedBoostRewardsSaveEntryDto& saved, Engine::DateTimeOffset now);
    void SaveGameData(SpeedBoostRewardsSaveEntryDto& saved) const;

private:
    std::array<Engine::DateTimeOffset, RewardCount> _next = {Engine::DateTimeOffset::MinValue(),
                                                             Engine::DateTimeOffset::MinValue(),
                                                             Engine::DateTimeOffset::MinValue()};
};

} // namespace ZembraClicker
