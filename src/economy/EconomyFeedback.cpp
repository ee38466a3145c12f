/*
 * Passes the economy's calls on to four outlets held as plain pointers, which Construct stores and
 * nothing here deletes. Each forwarding method tests only the outlet it uses, so one missing
 * outlet leaves the others working. Until Construct runs, all four are null and calls have no
 * effect.
 */
#include "economy/EconomyFeedback.h"

#include "economy/IRewardEffects.h"
#include "economy/ISoundPlayer.h"
#include "economy/IWarningBanner.h"

#include <utility>

namespace ZembraClicker
{

// Overwrites all four pointers together, so a null passed in a later call switches off an outlet
// set before. The objects must outlive their use here.
void EconomyFeedback::Construct(ISoundPlayer* sounds, IWarningBanner* warningBanner,
                                IMilestoneWindows* milestoneWindows, IRewardEffects* rewardEffects)
{
    _sounds = sounds;
    _warningBanner = warningBanner;
    _milestoneWindows = milestoneWindows;
    _rewardEffects = rewardEffects;
}

void EconomyFeedback::PlaySound(SoundId sound) const
{
    if (_sounds != nullptr)
        _sounds->PlaySound(sound);
}

void EconomyFeedback::SpeedBoostStatusChanged(bool active) const
{
    if (_sounds != nullptr)
        _sounds->SpeedBoostStatusChanged(active);
}

void EconomyFeedback::IncomeBoostStatusChanged(bool active) const
{
    if (_sounds != nullptr)
        _sounds->IncomeBoostStatusChanged(active);
}

void EconomyFeedback::ShowWarning(WarningMessages message) const
{
    if (_warningBanner != nullptr)
        _warningBanner->ShowWarningMessage(message);
}

void EconomyFeedback::OpenNewMaxLevelWindow(int level) const
{
    if (_milestoneWindows != nullptr)
        _milestoneWindows->OpenNewMaxLevelGameItemReachedWindow(level);
}

void EconomyFeedback::OfferUpgradedGameItem(int level, int copies,
                                            IMilestoneWindows::UpgradeAcceptedHandler accepted,
                                            IMilestoneWindows::UpgradeDeclinedHandler declined) const
{
    // The handlers arrive by value and are not needed here afterwards, so they are moved on
    // instead of copied.
    if (_milestoneWindows != nullptr)
        _milestoneWindows->OpenGameItemUpgradeOffer(level, copies, std::move(accepted), std::move(declined));
}

void EconomyFeedback::AnimateHardCurrencyReceived() const
{
    // Both effects below come from the same outlet, so one check covers them.
    if (_rewardEffects == nullptr)
        return;
    _rewardEffects->AnimateFlyingHardCurrencyFromOrigin();
    _rewardEffects->ShowBonusSplash(GameRewardType::HardCurrency);
}

} // namespace ZembraClicker
