// Upgrades, the two timed boosts, the income figure and time warps.
#include "config/ConfigsManager.h"
#include "foundation/GlobalConstants.h"
#include "economy/IGameItemsBoard.h"
#include "economy/ISoundPlayer.h"
#include "economy/PlayerInfoController.h"

#include <algorithm>
#include <cmath>

namespace ZembraClicker
{

bool PlayerInfoController::GivePlayerIncomeUpgrade(int level)
{
    _incomeUpgradeLevel = level;
    _incomeUpgradeMultiplier = _configsManager.GetIncomeMultiplierFromUpgradeLevel(level);
    OnIncomeUpgradeChanged.Raise(_incomeUpgradeMultiplier);
    OnIncomeChanged.Raise(GetCurrentIncome());
    PlaySound(SoundId::Purchase);
    return true;
}

bool PlayerInfoController::GivePlayerSpeedUpgrade(int level)
{
    _speedUpgradeLevel = level;
    _speedUpgradeMultiplier = _configsManager.GetSpeedMultiplierFromUpgradeLevel(level);
    OnSpeedUpgradeChanged.Raise(_speedUpgradeMultiplier);
    PlaySound(SoundId::Purchase);
    return true;
}

bool PlayerInfoController::GivePlayerShopDiscountUpgrade(int level)
{
    _shopDiscountUpgradeLevel = level;
    _shopDiscountUpgradeMultiplier = _configsManager.GetShopDiscountMultiplierFromUpgradeLevel(level);
    OnShopDiscountUpgradeChanged.Raise(_shopDiscountUpgradeMultiplier);
    PlaySound(SoundId::Purchase);
    return true;
}

float PlayerInfoController::GetIncomeBoostMultiplier() const
{
    return _incomeBoostActiveLast ? std::max(_incomeTimedBonusMultiplier - 1.0f, 0.0f) : 0.0f;
}

float PlayerInfoController::GetSpeedBoostMultiplier() const
{
    return _speedBoostActiveLast ? std::max(_speedTimedBonusMultiplier - 1.0f, 0.0f) : 0.0f;
}

float PlayerInfoController::GetFullIncomeMultiplier() const
{
    return _incomeUpgradeMultiplier + GetIncomeBoostMultiplier() + FixedIncomeBonus;
}

float PlayerInfoController::GetFullSpeedMultiplier() const
{
    return _speedUpgradeMultiplier + GetSpeedBoostMultiplier() + FixedSpeedBonus;
}

float PlayerInfoController::GetFinalIncomeMultiplier() const
{
    return GetFullIncomeMultiplier() * GetFullSpeedMultiplier();
}

float PlayerInfoController::GetFinalIncomeMultiplierWithoutBoosts() const
{
    return _incomeUpgradeMultiplier * 1.5f;
}

BigInt PlayerInfoController::GetCurrentIncome() const
{
    return BigInt::MultiplyBigInt(_income, GetFinalIncomeMultiplier());
}

void PlayerInfoController::UpdateIncome()
{
    _income = BigInt();
    if (_board != nullptr)
        _board->ForEachParkedGameItem([this](int, const BigInt& baseIncomePerSecond)
                                      { _income.Add(baseIncomePerSecond); });
    OnIncomeChanged.Raise(GetCurrentIncome());
}

BigInt PlayerInfoController::AddMoney(const BigInt& amount)
{
    BigInt paid = BigInt::MultiplyBigInt(amount, GetFullIncomeMultiplier());
    AddMoneyNoMultipliers(paid);
    return paid;
}

bool PlayerInfoController::IsSpeedBoostActive() const
{
    return _speedTimedBonusFinishTime > _clock.UtcNow();
}

bool PlayerInfoController::IsIncomeBoostActive() const
{
    return _incomeTimedBonusFinishTime > _clock.UtcNow();
}

Engine::DateTimeOffset PlayerInfoController::AddBoostTime(const Engine::DateTimeOffset& finish,
                                                          const Engine::DateTimeOffset& now, double seconds,
                                                          int maxSeconds)
{
    const Engine::DateTimeOffset start = finish > now ? finish : now;
    const Engine::DateTimeOffset newFinish = start.AddSeconds(seconds);
    const Engine::DateTimeOffset latest = now.AddSeconds(maxSeconds);
    return newFinish > latest ? latest : newFinish;
}

void PlayerInfoController::AddSpeedBoostTime(int seconds)
{
    _speedTimedBonusFinishTime = AddBoostTime(_speedTimedBonusFinishTime, _clock.UtcNow(), seconds,
                                              GlobalConstants::SpeedBoostMaxSeconds);
    OnSpeedBoostTimeAdded.Raise();
    SpeedBoostChangeState(true);
}

void PlayerInfoController::AddIncomeBoostTime(float seconds)
{
    _incomeTimedBonusFinishTime = AddBoostTime(_incomeTimedBonusFinishTime, _clock.UtcNow(), seconds,
                                               GlobalConstants::IncomeBoostMaxSeconds);
    IncomeBoostChangeState(true);
}

int PlayerInfoController::SecondsLeft(const Engine::DateTimeOffset& finish, const Engine::DateTimeOffset& now)
{
    const double left = finish.SecondsSince(now);
    return left > 0.0 ? static_cast<int>(std::trunc(std::min(left, 1e9))) : 0;
}

int PlayerInfoController::GetSpeedBoostSecondsLeft() const
{
    return SecondsLeft(_speedTimedBonusFinishTime, _clock.UtcNow());
}

int PlayerInfoController::GetIncomeBoostSecondsLeft() const
{
    return SecondsLeft(_incomeTimedBonusFinishTime, _clock.UtcNow());
}

void PlayerInfoController::SpeedBoostChangeState(bool on)
{
    if (on == _speedBoostActiveLast)
        return;
    _speedBoostActiveLast = on;
    if (_sounds != nullptr)
        _sounds->SpeedBoostStatusChanged(on);
    OnSpeedBoostStatusChanged.Raise(GetFullSpeedMultiplier(), on);
    OnIncomeChanged.Raise(GetCurrentIncome());
}

void PlayerInfoController::IncomeBoostChangeState(bool on)
{
    if (on == _incomeBoostActiveLast)
        return;
    _incomeBoostActiveLast = on;
    if (_sounds != nullptr)
        _sounds->IncomeBoostStatusChanged(on);
    OnIncomeBoostStatusChanged.Raise(on);
    OnIncomeChanged.Raise(GetCurrentIncome());
}

BigInt PlayerInfoController::GetTimeWarpRewardForHours(float hours) const
{
    // Boosts and the fixed bonuses do not count: a warp is worth plain hours of the upgraded board.
    BigInt reward = BigInt::MultiplyBigInt(_income, _incomeUpgradeMultiplier +
                                                        std::max(_speedUpgradeMultiplier - 1.0f, 0.0f));
    reward.Multiply(3600);
    reward.Multiply(hours);
    return reward;
}

void PlayerInfoController::GiveTimeWarpRewardForHours(float hours)
{
    AddMoneyNoMultipliers(GetTimeWarpRewardForHours(hours));
}

} // namespace ZembraClicker
