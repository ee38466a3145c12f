#pragma once
// The fixed tables of platform and background skins of each world, as far as buying needs them.
#include "foundation/GameEnvironment.h"

#include <optional>

namespace ZembraClicker
{

class ISkinsCatalog
{
public:
    virtual ~ISkinsCatalog() = default;
    // The hard-currency price, or nothing when the world has no skin with that id.
    virtual std::optional<int> GetPlatformSkinHardCurrencyPrice(GameEnvironment world, int skinId) const = 0;
    virtual std::optional<int> GetBackgroundSkinHardCurrencyPrice(GameEnvironment world,
                                                                  int skinId) const = 0;
};

} // namespace ZembraClicker
