// Buying items for money and hard currency, the offer of several copies, free items for ads and
// skins: each purchase checks the wallet and the board before anything changes.
#include "economy/IGameItemsBoard.h"
#include "economy/ISkinsCatalog.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <array>

namespace ZembraClicker
{

namespace
{

// Cheap items are not worth offering more of.
constexpr int MinLevelForUpgradeOffer = 5;
// An offer is only for levels at least this far below the highest one reached.
constexpr int MinLevelsBelowMaxForUpgradeOffer = 3;
// The free item for an ad comes once the player has seen a few merges.
constexpr int MinFreeItemForAdsMaxLevel = 6;

// The further below the highest level, the more copies the offer holds.
struct UpgradeOfferSize
{
    // The smallest distance below the highest level at which this row applies.
    int LevelsBelowMax;
    int Copies;
};
// Rows must stay sorted from the largest distance down, because the search takes the first that
// fits. With 3 first, an item 12 levels below the highest would get 2 copies instead of 16. The
// last distance matches MinLevelsBelowMaxForUpgradeOffer, so a level that passes that check finds
// a row.
constexpr std::array<UpgradeOfferSize, 4> UpgradeOfferSizes{{{10, 16}, {7, 8}, {5, 4}, {3, 2}}};

} // namespace

BigInt PlayerInfoController::GetCurrentGameItemPriceForLevel(int level) const
{
    // The discount is applied at each read, so a new discount level changes the prices without
    // touching _prices.
    return _prices.DiscountedPrice(level, _upgrades.ShopDiscountMultiplier());
}

bool PlayerInfoController::HasEnoughMoneyToBuyGameItem(int level) const
{
    return GetCurrentMoney() >= GetCurrentGameItemPriceForLevel(level);
}

std::optional<BigInt> PlayerInfoController::GetMoneyLeftIfBuyGameItem(int level) const
{
    // Only a calculation, the wallet is not charged. BuyGameItem reads an empty result from the
    // same wallet call as not enough money.
    return _wallet.MoneyLeftAfter(GetCurrentGameItemPriceForLevel(level));
}

// The checks run in the order price, money, free place, and each one that fails returns before
// anything has changed. With too little money and a full board the player is therefore warned
// about the money only.
bool PlayerInfoController::BuyGameItem(int level)
{
    if (!_prices.HasPriceForLevel(level))
    {
        Engine::Log::Error("Trying to buy GameItem but it is unknown. gameItemLevel: {0}, Count: {1}", level,
                           _prices.Count());
        return false;
    }

    // Kept as a value of its own, because GrowAfterPurchase changes what the same call returns
    // further down.
    const BigInt price = GetCurrentGameItemPriceForLevel(level);
    if (!_wallet.MoneyLeftAfter(price))
    {
        _feedback.ShowWarning(WarningMessages::NotEnoughMoney);
        return false;
    }
    if (_board == nullptr || !_board->HasFreeSpace())
    {
        _feedback.ShowWarning(WarningMessages::NoFreePlatforms);
        return false;
    }

    // The price grows before the money is announced: the money's listeners see the new price.
    _prices.GrowAfterPurchase(level);
    // Charges the price from before the growth, the one the wallet check above was made with.
    _wallet.TryRemoveMoney(price);
    // Here the price is read again, so listeners get what the next item of this level costs.
    OnGameItemPriceChanged.Raise(level, GetCurrentGameItemPriceForLevel(level));

    // The paid item goes on the board now, offer or not: a kill while the offer is open must not
    // lose it.
    SpawnGameItem(level, LootBoxTier::Tier2, false);
    _feedback.PlaySound(SoundId::Purchase);
    if (CanGameItemBeUpgraded(level))
        OfferUserUpgradedGameItem(level);

    OnNewGameItemBought.Raise();
    return true;
}

bool PlayerInfoController::BuyGameItemForHardCurrency(int level)
{
    // The hard currency price comes straight from the item's configuration: neither the shop
    // discount nor the growth after a purchase touches it.
    const GameItemDto* config = _items.Find(level);
    if (config == nullptr)
    {
        Engine::Log::Error("Trying to get price for an gameItemLevel({0}) that is not defined.", level);
        return false;
    }
    if (_board == nullptr || !_board->HasFreeSpace())
    {
        _feedback.ShowWarning(WarningMessages::NoFreePlatforms);
        return false;
    }
    // Payment has to be the last check, since it takes the currency at once. Moved above the
    // others, it would charge for an unknown level or a full board.
    if (!TryPayHardCurrency(config->PriceHardCurrency, "game_item"))
        return false;

    // Queueing is switched off because a free place was found just above.
    SpawnGameItem(level, LootBoxTier::Tier3, false);
    _feedback.PlaySound(SoundId::Purchase);
    if (CanGameItemBeUpgraded(level))
        OfferUserUpgradedGameItem(level);

    OnNewGameItemBought.Raise();
    return true;
}

bool PlayerInfoController::CanGameItemBeUpgraded(int level) const
{
    const GameItemDto* config = _items.Find(level);
    if (config == nullptr)
    {
        Engine::Log::Error("Trying to get price for an gameItemLevel({0}) that is not defined.", level);
        return false;
    }
    // All conditions must hold together. With a highest level of 8 only level 5 qualifies: 4 is
    // below the minimum, and 6 is above 8 - 3 = 5. Below a highest level of 8 no offer is
    // possible.
    return IsGameItemUpgradeAvailable() && level >= MinLevelForUpgradeOffer &&
           _tutorialManager.AllTutorialsFinished() &&
           config->Level <= MaxGameItemLevelReached() - MinLevelsBelowMaxForUpgradeOffer;
}

void PlayerInfoController::OfferUserUpgradedGameItem(int level)
{
    const int max = MaxGameItemLevelReached();
    int copies = 1;
    // For level 6 and a highest level of 12 the rows allow levels up to 2, 5, 7 and 9; the third
    // is the first to fit and gives 4 copies.
    const auto size =
        std::find_if(UpgradeOfferSizes.begin(), UpgradeOfferSizes.end(),
                     [&](const UpgradeOfferSize& s) { return level <= max - s.LevelsBelowMax; });
    // If no row fits, the offer still opens with a single copy, and accepting it then spawns
    // nothing more.
    if (size != UpgradeOfferSizes.end())
        copies = size->Copies;
    else
        Engine::Log::Error("Trying to offer user GameItem Upgrade but gameItem level is incorrect: {0}, "
                           "maxLevelReached: {1}.",
                           level, max);

    // Both callbacks hold a plain pointer to this controller, so it must still exist when the
    // player answers.
    _feedback.OfferUpgradedGameItem(
        level, copies,
        [this](int offeredLevel, int countToGive)
        { GameItemUpgradeSuccessCallbackHandler(offeredLevel, countToGive); },
        [this](int offeredLevel) { GameItemUpgradeFailCallbackHandler(offeredLevel); });
}

// An offer of 4 copies spawns 3 here. They ask to be queued, because free space was checked for
// the bought item only.
void PlayerInfoController::GameItemUpgradeSuccessCallbackHandler(int level, int countToGive)
{
    // One of the copies is the item bought before the offer opened.
    for (int i = 1; i < countToGive; ++i)
        SpawnGameItem(level, LootBoxTier::Tier3, true);
    _feedback.PlaySound(SoundId::Purchase);
    _itemOffers.PostponeUpgradeOffer();
}

void PlayerInfoController::GameItemUpgradeFailCallbackHandler(int)
{
    // Refusing delays the next offer just as accepting does, so the player is not asked again at
    // the next purchase.
    _itemOffers.PostponeUpgradeOffer();
}

bool PlayerInfoController::IsFreeGameItemForAdsAvailable() const
{
    // The level is tested first; the timing of the offer matters only once the player has got that
    // far.
    return MaxGameItemLevelReached() >= MinFreeItemForAdsMaxLevel && _itemOffers.IsFreeItemForAdsDue();
}

void PlayerInfoController::GivePlayerGameItemForFree(int level)
{
    // No free place is checked here, so the item asks to be queued if the board is full.
    SpawnGameItem(level, LootBoxTier::Tier3, true);
    _feedback.PlaySound(SoundId::Purchase);
    _itemOffers.PostponeFreeItemForAds();
}

bool PlayerInfoController::BuyPlatformSkinForHardCurrency(int skinId)
{
    // Stays empty both when there is no catalog and when the catalog has no price for this skin in
    // the current environment; either way the purchase ends with the error below.
    std::optional<int> price;
    if (_skinsCatalog != nullptr)
        price = _skinsCatalog->GetPlatformSkinHardCurrencyPrice(GetCurrentGameEnvironment(), skinId);
    if (!price)
    {
        Engine::Log::Error("Trying to buy platform skin with ID({0}) that is not defined.", skinId);
        return false;
    }
    // The skin is added only after the payment succeeds. For skin 7 the source tag is the
    // environment prefix followed by platformskin_7.
    if (!TryPayHardCurrency(*price, GetEnvironmentPrefix() + "platformskin_" + std::to_string(skinId)))
        return false;
    if (_board != nullptr)
        _board->AddPlatformSkinToBoughtList(skinId);
    return true;
}

bool PlayerInfoController::BuyBackgroundSkinForHardCurrency(int skinId)
{
    std::optional<int> price;
    if (_skinsCatalog != nullptr)
        price = _skinsCatalog->GetBackgroundSkinHardCurrencyPrice(GetCurrentGameEnvironment(), skinId);
    if (!price)
    {
        Engine::Log::Error("Trying to buy background skin with ID({0}) that is not defined.", skinId);
        return false;
    }
    // This tag spells backgroundSkin_ with a capital S, unlike platformskin_, which matters to
    // anything that compares tags.
    if (!TryPayHardCurrency(*price, GetEnvironmentPrefix() + "backgroundSkin_" + std::to_string(skinId)))
        return false;
    if (_board != nullptr)
        _board->AddBackgroundSkinToBoughtList(skinId);
    return true;
}

// Shows the warning itself when the payment fails, so callers just return false and must not warn
// again.
bool PlayerInfoController::TryPayHardCurrency(int price, const std::string& sourceTag)
{
    if (TryRemoveHardCurrency(price, sourceTag))
        return true;
    _feedback.ShowWarning(WarningMessages::NotEnoughHardCurrency);
    return false;
}

void PlayerInfoController::SpawnGameItem(int level, LootBoxTier tier, bool addToQueueIfNoFreeSpace) const
{
    // The buying methods have already refused a missing board, but GivePlayerGameItemForFree
    // relies on this test.
    if (_board != nullptr)
        _board->SpawnNewGameItemByLevel(level, tier, addToQueueIfNoFreeSpace);
}

} // namespace ZembraClicker
