#pragma once
// The base price of every item level in the current world. Each purchase makes the next copy of
// that level dearer; the shop discount applies on top, at the moment of asking. Prices grow per
// player and are saved; a level added to the configuration after the save starts at its
// configured price.
#include "foundation/BigInt.h"
#include "save/GameSaveDtoV2.h"

#include <vector>

namespace ZembraClicker
{

class ConfigsManager;

class GameItemPrices
{
public:
    explicit GameItemPrices(const ConfigsManager& configs) : _configs(configs) {}

    void Init(const PlayerInfoSaveEntryDtoV2& entry);
    bool HasPriceForLevel(int level) const { return level >= 1 && level <= Count(); }
    // The base price × the discount; 1 (with an error) for a level without a price.
    BigInt DiscountedPrice(int level, float discount) const;
    // After a purchase of the level (which must have a price).
    void GrowAfterPurchase(int level);
    int Count() const { return static_cast<int>(_basePricesByLevel.size()); }
    // Level 1 first.
    const std::vector<BigInt>& BasePrices() const { return _basePricesByLevel; }
    void SaveTo(PlayerInfoSaveEntryDtoV2& entry) const;

private:
    const ConfigsManager& _configs;
    std::vector<BigInt> _basePricesByLevel;
};

} // namespace ZembraClicker
