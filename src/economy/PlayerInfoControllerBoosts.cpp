// Upgrades, the two timed boosts, the income figure and time warps: the multipliers combine the
// upgrades, the boosts and the fixed bonuses.
#include "economy/IGameItemsBoard.h"
#include "economy/PlayerInfoController.h"

#include <algorithm>

namespace ZembraClicker
{

namespace
{

// The time warp formula uses this to turn an income per second into one per hour.
constexpr int BoostSecondsPerHour = 3600;
// No speed upgrade and no boost: only the fixed bonus on the base speed.
constexpr float BaseSpeedWithFixedBonus = 1.0f + PlayerInfoController::FixedSpeedBonus;

} // namespace

bool PlayerInfoController::GivePlayerIncomeUpgrade(int level)
{
    _upgrades.SetIncomeLevel(level);
    // Raised after the new level is stored, because GetCurrentIncome reads the multiplier that
    // belongs to it.
    OnIncomeChanged.Raise(GetCurrentIncome());
    _feedback.PlaySound(SoundId::Purchase);
    return true;
}

bool PlayerInfoController::GivePlayerSpeedUpgrade(int level)
{
    _upgrades.SetSpeedLevel(level);
    _feedback.PlaySound(SoundId::Purchase);
    return true;
}

bool PlayerInfoController::GivePlayerShopDiscountUpgrade(int level)
{
    _upgrades.SetShopDiscountLevel(level);
    _feedback.PlaySound(SoundId::Purchase);
    return true;
}

float PlayerInfoController::GetFullIncomeMultiplier() const
{
    // The parts are added, not multiplied: an upgrade of 2, a boost value of 1 and a fixed bonus
    // of 0.5 would give 3.5.
    return _upgrades.IncomeMultiplier() + GetIncomeBoostMultiplier() + FixedIncomeBonus;
}

float PlayerInfoController::GetFullSpeedMultiplier() const
{
    return _upgrades.SpeedMultiplier() + GetSpeedBoostMultiplier() + FixedSpeedBonus;
}

float PlayerInfoController::GetFinalIncomeMultiplier() const
{
    // Income and speed do multiply each other: factors of 3 and 2 make the board earn six times
    // its base.
    return GetFullIncomeMultiplier() * GetFullSpeedMultiplier();
}

float PlayerInfoController::GetFinalIncomeMultiplierWithoutBoosts() const
{
    // Only the income upgrade makes this figure vary; the speed part is a constant.
    return _upgrades.IncomeMultiplier() * BaseSpeedWithFixedBonus;
}

BigInt PlayerInfoController::GetCurrentIncome() const
{
    // _income holds the plain sum of the board, and the multipliers are applied at each read, so
    // switching a boost needs no new count of the items.
    return BigInt::MultiplyBigInt(_income, GetFinalIncomeMultiplier());
}

void PlayerInfoController::UpdateIncome()
{
    // The sum starts again from zero, otherwise repeated calls would pile up. Without a board it
    // stays zero, and that is announced too.
    _income = BigInt();
    if (_board != nullptr)
        _board->ForEachParkedGameItem([this](int, const BigInt& baseIncomePerSecond)
                                      { _income.Add(baseIncomePerSecond); });
    OnIncomeChanged.Raise(GetCurrentIncome());
}

BigInt PlayerInfoController::AddMoney(const BigInt& amount)
{
    // The speed multiplier has no part here, and the caller gets back the amount after
    // multiplying, not the one passed in.
    BigInt paid = BigInt::MultiplyBigInt(amount, GetFullIncomeMultiplier());
    AddMoneyNoMultipliers(paid);
    return paid;
}

BigInt PlayerInfoController::AddMoneyTimes(const BigInt& amount, int times)
{
    BigInt paid = BigInt::MultiplyBigInt(amount, GetFullIncomeMultiplier());
    // With an amount of 100, a multiplier of 1.5 and times = 3 this pays 450. Zero or a negative
    // count pays nothing instead of taking money away.
    if (times != 1)
        paid.Multiply(std::max(times, 0));
    AddMoneyNoMultipliers(paid);
    return paid;
}

void PlayerInfoController::AddSpeedBoostTime(int seconds)
{
    // The time is added before the boost is switched on, so listeners to the switch find it
    // already counted.
    _boosts.AddSpeedBoostTime(seconds);
    OnSpeedBoostTimeAdded.Raise();
    SpeedBoostChangeState(true);
}

void PlayerInfoController::AddIncomeBoostTime(float seconds)
{
    _boosts.AddIncomeBoostTime(seconds);
    IncomeBoostChangeState(true);
}

void PlayerInfoController::SpeedBoostChangeState(bool on)
{
    // When the switch reports false, nothing is announced; topping up a running boost relies on
    // this.
    if (!_boosts.SwitchSpeedBoost(on))
        return;
    _feedback.SpeedBoostStatusChanged(on);
    OnSpeedBoostStatusChanged.Raise(GetFullSpeedMultiplier(), on);
    // Speed is a factor of the income figure, so its listeners must hear of this switch as well.
    OnIncomeChanged.Raise(GetCurrentIncome());
}

void PlayerInfoController::IncomeBoostChangeState(bool on)
{
    if (!_boosts.SwitchIncomeBoost(on))
        return;
    _feedback.IncomeBoostStatusChanged(on);
    OnIncomeBoostStatusChanged.Raise(on);
    OnIncomeChanged.Raise(GetCurrentIncome());
}

// Only the part of the speed multiplier above 1 is added to the income multiplier. With 10 per
// second, income 2 and speed 1.5 the factor is 2.5, so 0.4 hours give 10 * 2.5 * 3600 * 0.4 =
// 36000.
BigInt PlayerInfoController::GetTimeWarpRewardForHours(float hours) const
{
    // Boosts and the fixed bonuses do not count: a warp is worth plain hours of the upgraded board.
    BigInt reward = BigInt::MultiplyBigInt(_income, _upgrades.IncomeMultiplier() +
                                                        std::max(_upgrades.SpeedMultiplier() - 1.0f, 0.0f));
    reward.Multiply(BoostSecondsPerHour);
    reward.Multiply(hours);
    return reward;
}

void PlayerInfoController::GiveTimeWarpRewardForHours(float hours)
{
    // The reward already contains the upgrades; AddMoney would multiply it a second time.
    AddMoneyNoMultipliers(GetTimeWarpRewardForHours(hours));
}

} // namespace ZembraClicker
