/*
 * Keeps a working copy of the prices: Init fills it from the save, purchases raise it in place,
 * and SaveTo writes it back. Discounts are worked out on request and never stored, so they do not
 * affect later growth.
 */
#include "economy/GameItemPrices.h"

#include "config/ConfigsManager.h"
#include "engine/base/Log.h"

namespace ZembraClicker
{

namespace
{

// The first level is bought all the time early on, so it grows slower than the configured rate.
constexpr float LevelOnePriceGrowth = 1.07f;

} // namespace

void GameItemPrices::Init(const PlayerInfoSaveEntryDtoV2& entry)
{
    // Without this, a second Init would append the new prices after the old ones.
    _basePricesByLevel.clear();
    for (const BigInt& price : entry.CurrentGameItemsPrices)
        _basePricesByLevel.push_back(price.Clone());

    const auto& configured = _configs.GetGameItemsDto().GameItems;
    // With 10 saved prices and 12 configured levels, levels 11 and 12 are added from indexes 10
    // and 11. An empty save takes all its prices from the configuration.
    if (_basePricesByLevel.size() < configured.size())
    {
        Engine::Log::Warning(
            "Config file has more GameItems than SaveFile. Adding new GameItems to current player.");
        for (std::size_t i = _basePricesByLevel.size(); i < configured.size(); ++i)
            _basePricesByLevel.push_back(configured[i].Price.Clone());
    }
}

BigInt GameItemPrices::DiscountedPrice(int level, float discount) const
{
    if (!HasPriceForLevel(level))
    {
        Engine::Log::Error(
            "Trying to get current GameItem price but it is unknown. gameItemLevel: {0}, Count: {1}", level,
            Count());
        return BigInt(1);
    }
    return BigInt::MultiplyBigInt(_basePricesByLevel[static_cast<std::size_t>(level - 1)], discount);
}

void GameItemPrices::GrowAfterPurchase(int level)
{
    // A reference, so the multiplication changes the stored price itself. The index is not checked
    // here; callers can test the level with HasPriceForLevel.
    BigInt& basePrice = _basePricesByLevel[static_cast<std::size_t>(level - 1)];
    basePrice.Multiply(level == 1 ? LevelOnePriceGrowth : _configs.GetGameItemPricesMultiplierOnPurchase());
}

void GameItemPrices::SaveTo(PlayerInfoSaveEntryDtoV2& entry) const
{
    entry.CurrentGameItemsPrices.clear();
    for (const BigInt& price : _basePricesByLevel)
        entry.CurrentGameItemsPrices.push_back(price.Clone());
}

} // namespace ZembraClicker
