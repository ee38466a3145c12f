#pragma once
// What the player sees and hears of the economy: sounds, the boosts' music switches, the warning
// banner, the milestone windows and the reward effects. Each outlet belongs to another part of the
// game and may be absent (a test, a tool, a scene still being built): then its call does nothing.
#include "economy/IMilestoneWindows.h"
#include "economy/WarningMessages.h"
#include "foundation/GameRewardType.h"
#include "foundation/SoundId.h"

namespace ZembraClicker
{

class IRewardEffects;
class ISoundPlayer;
class IWarningBanner;

class EconomyFeedback
{
public:
    // Once, while the scene is built; any of them may be null.
    void Construct(ISoundPlayer* sounds, IWarningBanner* warningBanner, IMilestoneWindows* milestoneWindows,
                   IRewardEffects* rewardEffects);

    void PlaySound(SoundId sound) const;
    void SpeedBoostStatusChanged(bool active) const;
    void IncomeBoostStatusChanged(bool active) const;
    void ShowWarning(WarningMessages message) const;
    void OpenNewMaxLevelWindow(int level) const;
    // Without the windows nobody answers the offer, so neither handler is ever called.
    void OfferUpgradedGameItem(int level, int copies, IMilestoneWindows::UpgradeAcceptedHandler accepted,
                               IMilestoneWindows::UpgradeDeclinedHandler declined) const;
    void AnimateHardCurrencyReceived() const;

private:
    ISoundPlayer* _sounds = nullptr;
    IWarningBanner* _warningBanner = nullptr;
    IMilestoneWindows* _milestoneWindows = nullptr;
    IRewardEffects* _rewardEffects = nullptr;
};

} // namespace ZembraClicker
