// Paying the earnings of the time the game was closed or frozen.
#include "economy/PlayerInfoController.h"
#include "tutorial/TutorialManager.h"

namespace ZembraClicker
{

BigInt PlayerInfoController::CalculateTotalOfflineEarnings(const GameSaveDtoV2& document,
                                                           std::optional<double> elapsedSeconds,
                                                           double& totalSeconds) const
{
    return _offlineEarnings.Total(document, elapsedSeconds, GetFinalIncomeMultiplier(), totalSeconds);
}

void PlayerInfoController::GiveOfflineReward(const GameSaveDtoV2* document,
                                             std::optional<double> elapsedSeconds)
{
    if (!CanCalculateOfflineEarnings(document))
        return;
    double totalSeconds = 0.0;
    BigInt amount = CalculateTotalOfflineEarnings(*document, elapsedSeconds, totalSeconds);

    // Paid now, window or not: an amount held only by an open window is lost if the app dies.
    AddMoneyNoMultipliers(amount);
    if (totalSeconds > SecondsForStartToShowOfflineEarningsToUser && _tutorialManager.AllTutorialsFinished())
        OnOfflineEarningsWindowShow.Raise(amount);
}

BigInt PlayerInfoController::PayOfflineEarningsBoost(const BigInt& paidAmount, float multiplier)
{
    BigInt extra;
    if (multiplier > 1.0f)
        extra = BigInt::MultiplyBigInt(paidAmount, multiplier - 1.0f);
    AddMoneyNoMultipliers(extra);
    return extra;
}

} // namespace ZembraClicker
