#pragma once
// The main screen's reward effects that the economy triggers after hard currency granted for an ad.
#include "economy/BonusSplashRewardType.h"
#include "foundation/GameRewardType.h"

namespace ZembraClicker
{

class IRewardEffects
{
public:
    virtual ~IRewardEffects() = default;
    // Hard currency flying from the screen's origin (world coordinates) to its counter.
    virtual void AnimateFlyingHardCurrencyFromOrigin() = 0;
    // The full-screen bonus banner for the reward type.
    virtual void ShowBonusSplash(GameRewardType rewardType) = 0;
    // The banner of any kind, loot boxes and boosts included.
    virtual void ShowBonusEffectSplash(BonusSplashRewardType rewardType) = 0;
};

} // namespace ZembraClicker
