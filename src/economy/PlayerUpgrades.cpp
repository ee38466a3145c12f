/*
 * Keeps each upgrade level together with the multiplier looked up for it, so readers never need
 * the configuration. A setter stores both and then raises its event, while loading goes through
 * Restore, which stays silent until AnnounceAll is called.
 */
#include "economy/PlayerUpgrades.h"

#include "config/ConfigsManager.h"

namespace ZembraClicker
{

void PlayerUpgrades::SetIncomeLevel(int level)
{
    _incomeLevel = level;
    // Stored before the event, so a listener that reads the upgrades back sees the new level and
    // multiplier.
    _incomeMultiplier = _configs.GetIncomeMultiplierFromUpgradeLevel(level);
    OnIncomeUpgradeChanged.Raise(_incomeMultiplier);
}

void PlayerUpgrades::SetSpeedLevel(int level)
{
    _speedLevel = level;
    _speedMultiplier = _configs.GetSpeedMultiplierFromUpgradeLevel(level);
    OnSpeedUpgradeChanged.Raise(_speedMultiplier);
}

void PlayerUpgrades::SetShopDiscountLevel(int level)
{
    _shopDiscountLevel = level;
    _shopDiscountMultiplier = _configs.GetShopDiscountMultiplierFromUpgradeLevel(level);
    OnShopDiscountUpgradeChanged.Raise(_shopDiscountMultiplier);
}

// Level and multiplier must be set in pairs here, since nothing recalculates a multiplier later.
void PlayerUpgrades::Restore(int incomeLevel, int speedLevel, int shopDiscountLevel)
{
    _incomeLevel = incomeLevel;
    _incomeMultiplier = _configs.GetIncomeMultiplierFromUpgradeLevel(incomeLevel);
    _shopDiscountLevel = shopDiscountLevel;
    _shopDiscountMultiplier = _configs.GetShopDiscountMultiplierFromUpgradeLevel(shopDiscountLevel);
    _speedLevel = speedLevel;
    _speedMultiplier = _configs.GetSpeedMultiplierFromUpgradeLevel(speedLevel);
}

// In the order the screen has always heard them.
void PlayerUpgrades::AnnounceAll() const
{
    OnIncomeUpgradeChanged.Raise(_incomeMultiplier);
    OnShopDiscountUpgradeChanged.Raise(_shopDiscountMultiplier);
    OnSpeedUpgradeChanged.Raise(_speedMultiplier);
}

} // namespace ZembraClicker
