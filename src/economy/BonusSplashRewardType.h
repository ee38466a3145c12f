#pragma once
// The kinds of the full-screen bonus banner shown after a reward: each has its icon, stripes and
// caption.
namespace ZembraClicker
{

enum class BonusSplashRewardType
{
    Unknown = 0,
    Earnings = 1,
    LootBox = 2,
    FlySpeed = 3,
    SoftCurrency = 4,
    HardCurrency = 5
};

} // namespace ZembraClicker
