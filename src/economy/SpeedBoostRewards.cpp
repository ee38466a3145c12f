/*
 * Goes through the rewards whenever it is asked to pay, giving those whose charge is reached and
 * whose cooldown is over. Paying sets the next time, which the availability queries read and the
 * save entry carries between runs.
 */
#include "economy/SpeedBoostRewards.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace ZembraClicker
{

namespace
{
bool ValidReward(int reward)
{
    return reward >= 1 && reward <= SpeedBoostRewards::RewardCount;
}
} // namespace

std::vector<int> SpeedBoostRewards::GiveRewardsIfCan(PlayerInfoController& player, int secondsLeft,
                                                     Engine::DateTimeOffset now)
{
    std::vector<int> paid;
    for (int reward = RewardCount; reward >= 1; --reward)
    {
        const std::size_t i = std::size_t(reward - 1);
        // A reward that fails is skipped without ending the loop: at 650 seconds reward 3 is
        // passed over, but 2 and 1 can still be paid.
        if (secondsLeft < SecondsLeftNeeded[i] || !IsDue(reward, now))
            continue;
        if (reward == 3)
            player.AddHardCurrency(HardCurrencyReward3, HardCurrencyRewardSource);
        else
            player.GiveTimeWarpRewardForHours(reward == 2 ? TimeWarpReward2Hours : TimeWarpReward1Hours);
        // Counted from the moment of payment, not from when the reward became due.
        _next[i] = now.AddSeconds(CooldownSeconds[i]);
        paid.push_back(reward);
    }
    return paid;
}

bool SpeedBoostRewards::IsDue(int reward, Engine::DateTimeOffset now) const
{
    return ValidReward(reward) && _next[std::size_t(reward - 1)] <= now;
}

Engine::DateTimeOffset SpeedBoostRewards::NextAvailableTime(int reward) const
{
    // An unknown number gives the same value as a reward never paid, while IsDue answers false for
    // it.
    return ValidReward(reward) ? _next[std::size_t(reward - 1)] : Engine::DateTimeOffset::MinValue();
}

int SpeedBoostRewards::SecondsUntilAvailable(int reward, Engine::DateTimeOffset now) const
{
    if (!ValidReward(reward))
        return 0;
    // Rounded up, so 0.2 seconds left shows as 1 and not as already due; a time in the past gives
    // 0.
    return std::max(0, int(std::ceil(_next[std::size_t(reward - 1)].SecondsSince(now))));
}

void SpeedBoostRewards::LoadGameData(const SpeedBoostRewardsSaveEntryDto& saved, Engine::DateTimeOffset now)
{
    // The order must follow the reward numbers, as CooldownSeconds is read with the same index.
    _next = {saved.Reward1NextAvailableTime, saved.Reward2NextAvailableTime, saved.Reward3NextAvailableTime};
    for (std::size_t i = 0; i < _next.size(); ++i)
        if (_next[i].SecondsSince(now) > CooldownSeconds[i])
        {
            Engine::Log::Error("Next speed boost reward is further away then {0} seconds. Should never "
                               "happen. Set default vaule.",
                               CooldownSeconds[i]);
            // A reward 1 time 2000 seconds ahead becomes 900; exactly 900 would have been kept.
            _next[i] = now.AddSeconds(CooldownSeconds[i]);
        }
}

void SpeedBoostRewards::SaveGameData(SpeedBoostRewardsSaveEntryDto& saved) const
{
    saved.Reward1NextAvailableTime = _next[0];
    saved.Reward2NextAvailableTime = _next[1];
    saved.Reward3NextAvailableTime = _next[2];
}

} // namespace ZembraClicker
