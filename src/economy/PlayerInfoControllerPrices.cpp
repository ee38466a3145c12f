// Item prices, buying for money and hard currency, the offer of several copies, free items for
// ads and skins.
#include "config/ConfigsManager.h"
#include "economy/IGameItemsBoard.h"
#include "economy/IMilestoneWindows.h"
#include "economy/ISkinsCatalog.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "tutorial/TutorialManager.h"

#include <random>

namespace ZembraClicker
{

namespace
{

constexpr float LevelOnePriceGrowth = 1.07f;
constexpr int MinItemOfferDelaySeconds = 180;
constexpr int MaxItemOfferDelaySeconds = 299;
constexpr int MinLevelForUpgradeOffer = 5;
constexpr int MinFreeItemForAdsMaxLevel = 6;

} // namespace

void PlayerInfoController::InitGameItemPrices(const PlayerInfoSaveEntryDtoV2& entry)
{
    _currentGameItemPricesByLevel.clear();
    for (const BigInt& price : entry.CurrentGameItemsPrices)
        _currentGameItemPricesByLevel.push_back(price.Clone());

    const auto& configured = _configsManager.GetGameItemsDto().GameItems;
    if (_currentGameItemPricesByLevel.size() < configured.size())
    {
        Engine::Log::Warning(
            "Config file has more GameItems than SaveFile. Adding new GameItems to current player.");
        for (std::size_t i = _currentGameItemPricesByLevel.size(); i < configured.size(); ++i)
            _currentGameItemPricesByLevel.push_back(configured[i].Price.Clone());
    }
}

BigInt PlayerInfoController::GetCurrentGameItemPriceForLevel(int level) const
{
    const int count = static_cast<int>(_currentGameItemPricesByLevel.size());
    if (level < 1 || level > count)
    {
        Engine::Log::Error(
            "Trying to get current GameItem price but it is unknown. gameItemLevel: {0}, Count: {1}", level,
            count);
        return BigInt(1);
    }
    return BigInt::MultiplyBigInt(_currentGameItemPricesByLevel[static_cast<std::size_t>(level - 1)],
                                  _shopDiscountUpgradeMultiplier);
}

bool PlayerInfoController::HasEnoughMoneyToBuyGameItem(int level) const
{
    return _money >= GetCurrentGameItemPriceForLevel(level);
}

std::optional<BigInt> PlayerInfoController::GetMoneyLeftIfBuyGameItem(int level) const
{
    return _money.TrySubstract(GetCurrentGameItemPriceForLevel(level));
}

bool PlayerInfoController::BuyGameItem(int level)
{
    const int count = static_cast<int>(_currentGameItemPricesByLevel.size());
    if (level < 1 || level > count)
    {
        Engine::Log::Error("Trying to buy GameItem but it is unknown. gameItemLevel: {0}, Count: {1}", level,
                           count);
        return false;
    }

    std::optional<BigInt> left = GetMoneyLeftIfBuyGameItem(level);
    if (!left)
    {
        ShowWarning(WarningMessages::NotEnoughMoney);
        return false;
    }
    if (_board == nullptr || !_board->HasFreeSpace())
    {
        ShowWarning(WarningMessages::NoFreePlatforms);
        return false;
    }

    _money = std::move(*left);
    BigInt& basePrice = _currentGameItemPricesByLevel[static_cast<std::size_t>(level - 1)];
    basePrice.Multiply(level == 1 ? LevelOnePriceGrowth
                                  : _configsManager.GetGameItemPricesMultiplierOnPurchase());
    OnMoneyChanged.Raise(_money);
    OnGameItemPriceChanged.Raise(level, GetCurrentGameItemPriceForLevel(level));

    // The paid item goes on the board now, offer or not: a kill while the offer is open must not
    // lose it.
    SpawnGameItem(level, LootBoxTier::Tier2, false);
    PlaySound(SoundId::Purchase);
    if (CanGameItemBeUpgraded(level))
        OfferUserUpgradedGameItem(level);

    OnNewGameItemBought.Raise();
    return true;
}

bool PlayerInfoController::BuyGameItemForHardCurrency(int level)
{
    const GameItemDto* config = FindGameItemConfig(level);
    if (config == nullptr)
    {
        Engine::Log::Error("Trying to get price for an gameItemLevel({0}) that is not defined.", level);
        return false;
    }
    if (_board == nullptr || !_board->HasFreeSpace())
    {
        ShowWarning(WarningMessages::NoFreePlatforms);
        return false;
    }
    if (!TryRemoveHardCurrency(config->PriceHardCurrency, "game_item"))
    {
        ShowWarning(WarningMessages::NotEnoughHardCurrency);
        return false;
    }

    SpawnGameItem(level, LootBoxTier::Tier3, false);
    PlaySound(SoundId::Purchase);
    if (CanGameItemBeUpgraded(level))
        OfferUserUpgradedGameItem(level);

    OnNewGameItemBought.Raise();
    return true;
}

bool PlayerInfoController::CanGameItemBeUpgraded(int level) const
{
    const GameItemDto* config = FindGameItemConfig(level);
    if (config == nullptr)
    {
        Engine::Log::Error("Trying to get price for an gameItemLevel({0}) that is not defined.", level);
        return false;
    }
    return IsGameItemUpgradeAvailable() && level >= MinLevelForUpgradeOffer &&
           _tutorialManager.AllTutorialsFinished() && config->Level < _maxGameItemLevelReached - 2;
}

void PlayerInfoController::OfferUserUpgradedGameItem(int level)
{
    const int max = _maxGameItemLevelReached;
    int copies = 1;
    if (level < max - 9)
        copies = 16;
    else if (level < max - 6)
        copies = 8;
    else if (level < max - 4)
        copies = 4;
    else if (level < max - 2)
        copies = 2;
    else
        Engine::Log::Error("Trying to offer user GameItem Upgrade but gameItem level is incorrect: {0}, "
                           "maxLevelReached: {1}.",
                           level, max);

    if (_milestoneWindows == nullptr)
        return;
    _milestoneWindows->OpenGameItemUpgradeOffer(
        level, copies,
        [this](int offeredLevel, int countToGive)
        { GameItemUpgradeSuccessCallbackHandler(offeredLevel, countToGive); },
        [this](int offeredLevel) { GameItemUpgradeFailCallbackHandler(offeredLevel); });
}

void PlayerInfoController::GameItemUpgradeSuccessCallbackHandler(int level, int countToGive)
{
    // One of the copies is the item bought before the offer opened.
    for (int i = 1; i < countToGive; ++i)
        SpawnGameItem(level, LootBoxTier::Tier3, true);
    PlaySound(SoundId::Purchase);
    _timeWhenGameItemUpgradeAvailable = RandomItemOfferDelayFromNow();
}

void PlayerInfoController::GameItemUpgradeFailCallbackHandler(int)
{
    _timeWhenGameItemUpgradeAvailable = RandomItemOfferDelayFromNow();
}

bool PlayerInfoController::IsGameItemUpgradeAvailable() const
{
    return _clock.UtcNow() >= _timeWhenGameItemUpgradeAvailable;
}

bool PlayerInfoController::IsFreeGameItemForAdsAvailable() const
{
    return _maxGameItemLevelReached >= MinFreeItemForAdsMaxLevel &&
           _clock.UtcNow() >= _timeWhenGameItemForAdsAvailable;
}

void PlayerInfoController::GivePlayerGameItemForFree(int level)
{
    SpawnGameItem(level, LootBoxTier::Tier3, true);
    PlaySound(SoundId::Purchase);
    _timeWhenGameItemForAdsAvailable = RandomItemOfferDelayFromNow();
}

bool PlayerInfoController::BuyPlatformSkinForHardCurrency(int skinId)
{
    std::optional<int> price;
    if (_skinsCatalog != nullptr)
        price = _skinsCatalog->GetPlatformSkinHardCurrencyPrice(GetCurrentGameEnvironment(), skinId);
    if (!price)
    {
        Engine::Log::Error("Trying to buy platform skin with ID({0}) that is not defined.", skinId);
        return false;
    }
    if (TryRemoveHardCurrency(*price, GetEnvironmentPrefix() + "platformskin_" + std::to_string(skinId)))
    {
        if (_board != nullptr)
            _board->AddPlatformSkinToBoughtList(skinId);
        return true;
    }
    ShowWarning(WarningMessages::NotEnoughHardCurrency);
    return false;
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
    if (TryRemoveHardCurrency(*price, GetEnvironmentPrefix() + "backgroundSkin_" + std::to_string(skinId)))
    {
        if (_board != nullptr)
            _board->AddBackgroundSkinToBoughtList(skinId);
        return true;
    }
    ShowWarning(WarningMessages::NotEnoughHardCurrency);
    return false;
}

const GameItemDto* PlayerInfoController::FindGameItemConfig(int level) const
{
    const auto& configured = _configsManager.GetGameItemsDto().GameItems;
    if (level < 1 || level > static_cast<int>(configured.size()))
        return nullptr;
    return &configured[static_cast<std::size_t>(level - 1)];
}

Engine::DateTimeOffset PlayerInfoController::RandomItemOfferDelayFromNow()
{
    std::uniform_int_distribution<int> seconds(MinItemOfferDelaySeconds, MaxItemOfferDelaySeconds);
    return _clock.UtcNow().AddSeconds(seconds(_random));
}

} // namespace ZembraClicker
