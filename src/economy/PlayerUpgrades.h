#pragma once
// The three bought upgrades, income, speed and shop discount: their levels and the multipliers the
// balance configuration gives those levels. Each change is announced with its new multiplier.
#include "engine/base/Event.h"

namespace ZembraClicker
{

class ConfigsManager;

class PlayerUpgrades
{
public:
    explicit PlayerUpgrades(const ConfigsManager& configs) : _configs(configs) {}

    Engine::Event<float> OnIncomeUpgradeChanged;
    Engine::Event<float> OnSpeedUpgradeChanged;
    Engine::Event<float> OnShopDiscountUpgradeChanged;

    int IncomeLevel() const { return _incomeLevel; }
    int SpeedLevel() const { return _speedLevel; }
    int ShopDiscountLevel() const { return _shopDiscountLevel; }
    float IncomeMultiplier() const { return _incomeMultiplier; }
    float SpeedMultiplier() const { return _speedMultiplier; }
    // The factor on every price: 1 without the upgrade, lower with it.
    float ShopDiscountMultiplier() const { return _shopDiscountMultiplier; }

    void SetIncomeLevel(int level);
    void SetSpeedLevel(int level);
    void SetShopDiscountLevel(int level);

    // The saved levels, quietly; AnnounceAll tells the listeners once loading is done.
    void Restore(int incomeLevel, int speedLevel, int shopDiscountLevel);
    void AnnounceAll() const;

private:
    const ConfigsManager& _configs;
    int _incomeLevel = 0;
    int _speedLevel = 0;
    int _shopDiscountLevel = 0;
    float _incomeMultiplier = 1.0f;
    float _speedMultiplier = 1.0f;
    float _shopDiscountMultiplier = 1.0f;
};

} // namespace ZembraClicker
