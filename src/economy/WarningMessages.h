#pragma once
// The short warnings of the main screen's banner.

namespace ZembraClicker
{

enum class WarningMessages
{
    Unknown = 0,
    NoFlyingSlots = 1,
    NoFreePlatforms = 2,
    NotEnoughMoney = 3,
    ComingSoon = 4,
    NotEnoughHardCurrency = 5,
    Custom = 100
};

} // namespace ZembraClicker
