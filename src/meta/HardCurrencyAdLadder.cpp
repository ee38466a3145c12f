/*
 * Pays a growing number of gems per video; the step climbs in RewardWatched and drops back to 1
 * only when the caller runs ResetIfTimedOut.
 */
#include "meta/HardCurrencyAdLadder.h"

#include "economy/PlayerInfoController.h"

#include <algorithm>

namespace ZembraClicker
{

void HardCurrencyAdLadder::ResetIfTimedOut()
{
    if (_clock.UtcNow().SecondsSince(_lastUseTime) >= MinutesUntilRewardReset * 60.0)
        _currentReward = 1;
}

void HardCurrencyAdLadder::RewardWatched(PlayerInfoController& player)
{
    player.AddHardCurrency(std::min(_currentReward, MaximumReward), SourceTag);
    // Stops at 8, which IsResting reads as finished, while the payout above stays capped at 7.
    _currentReward = std::min(_currentReward + 1, MaximumReward + 1);
    _lastUseTime = _clock.UtcNow();
}

std::string HardCurrencyAdLadder::RewardText() const
{
    return "+" + std::to_string(std::min(_currentReward, MaximumReward));
}

float HardCurrencyAdLadder::ProgressFill() const
{
    // Counts paid steps: at step 4 three are paid, so 3 / 7 or about 0.43.
    return std::clamp(static_cast<float>(_currentReward - 1) / static_cast<float>(MaximumReward), 0.0f, 1.0f);
}

double HardCurrencyAdLadder::SecondsUntilReset() const
{
    return _lastUseTime.AddSeconds(MinutesUntilRewardReset * 60.0).SecondsSince(_clock.UtcNow());
}

} // namespace ZembraClicker
