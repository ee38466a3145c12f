#pragma once
// The player's balances and progress in the current world, and the hub that tells everyone else
// when they change. The one face the rest of the game sees: each concern lives in a small part
// behind it (Wallet, PlayerProgression, PlayerUpgrades, TimedBoosts, SpinAttemptSlots, DailyBonus,
// OfflineEarnings, GameItemPrices, ItemOfferSchedule) and this class forwards to them, and does
// what needs several of them at once: buying, income, rewards, and the save document mapping.
// This file's PlayerInfoController.cpp holds state, flags and the life cycle; ...Boosts.cpp the
// upgrades, boosts, income and time warps; ...Prices.cpp buying; ...Offline.cpp offline earnings.
//
// One instance per main scene: filled from the save document by LoadGameData during the start
// sequence, written back on every OnNeedToSave of the save service. The collaborators that belong
// to other parts of the game (board, banner, sounds, windows, skins, effects) come through
// Construct and are optional: while one is absent, what would go through it does not happen (no
// board: no free space, no income).
#include "economy/DailyBonus.h"
#include "economy/EconomyFeedback.h"
#include "economy/GameItemConfigs.h"
#include "economy/GameItemPrices.h"
#include "economy/ItemOfferSchedule.h"
#include "economy/LootBoxTier.h"
#include "economy/OfflineEarnings.h"
#include "economy/PlayerProgression.h"
#include "economy/PlayerUpgrades.h"
#include "economy/SpinAttemptSlots.h"
#include "economy/TimedBoosts.h"
#include "economy/Wallet.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "foundation/BigInt.h"
#include "foundation/GameEnvironment.h"
#include "save/GameSaveDtoV2.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZembraClicker
{

class ConfigsManager;
class GameItem;
class IGameItemsBoard;
class IMilestoneWindows;
class IRewardEffects;
class ISkinsCatalog;
class ISoundPlayer;
class IWarningBanner;
class SaveManager;
class TutorialManager;

class PlayerInfoController
{
    // The parts come first: the public events below are theirs, and bind to them on construction.
    const Engine::Clock& _clock;
    EconomyFeedback _feedback;
    Wallet _wallet;
    PlayerProgression _progression;
    PlayerUpgrades _upgrades;
    TimedBoosts _boosts;
    SpinAttemptSlots _spinAttempts;
    DailyBonus _dailyBonus;
    OfflineEarnings _offlineEarnings;
    GameItemPrices _prices;
    ItemOfferSchedule _itemOffers;
    GameItemConfigs _items;

public:
    static constexpr int SecondsForStartToShowOfflineEarningsToUser = 150;
    static constexpr int DailyBonusHardCurrency = 50;
    static constexpr int DailyBonusMaxPayments = DailyBonus::MaxPayments;
    static constexpr std::string_view DailyBonusSourceTag = "daily_bonus";
    static constexpr std::string_view LevelUpSourceTag = "level_up";
    static constexpr double SpinAttemptCooldownSeconds = SpinAttemptSlots::CooldownSeconds;
    static constexpr float FixedIncomeBonus = 0.3f;
    static constexpr float FixedSpeedBonus = 0.5f;
    // Seeds the delays of the item offers; fixed so scripted sessions repeat.
    static constexpr unsigned DefaultRandomSeed = 20250106u;

    // The references must outlive the controller.
    PlayerInfoController(SaveManager& saves, ConfigsManager& configs, TutorialManager& tutorial,
                         const Engine::Clock& clock, unsigned randomSeed = DefaultRandomSeed);
    PlayerInfoController(const PlayerInfoController&) = delete;
    PlayerInfoController& operator=(const PlayerInfoController&) = delete;
    ~PlayerInfoController();

    // The optional collaborators, once, as the scene is built; any of them may be null. They must
    // outlive the controller.
    void Construct(IGameItemsBoard* board, IWarningBanner* warningBanner, ISoundPlayer* sounds,
                   IMilestoneWindows* milestoneWindows, ISkinsCatalog* skinsCatalog,
                   IRewardEffects* rewardEffects);

    // ---- Events (raised after the state changed) ----
    Engine::Event<const BigInt&>& OnMoneyChanged = _wallet.OnMoneyChanged;
    Engine::Event<int>& OnHardCurrencyChanged = _wallet.OnHardCurrencyChanged;
    Engine::Event<int, const std::string&>& OnHardCurrencyReceived = _wallet.OnHardCurrencyReceived;
    Engine::Event<int, const std::string&>& OnHardCurrencySpent = _wallet.OnHardCurrencySpent;
    Engine::Event<>& OnExperienceChanged = _progression.OnExperienceChanged;
    Engine::Event<int>& OnLevelUp = _progression.OnLevelUp;
    // On the first frame after loading, each level gained in an earlier run whose rewards were
    // never paid (its window waited and the game ended), lowest first.
    Engine::Event<int>& OnLevelRewardsOwed = _progression.OnLevelRewardsOwed;
    Engine::Event<int>& OnMaxGameItemLevelReachedChanged = _progression.OnMaxGameItemLevelReachedChanged;
    Engine::Event<Engine::Handle<GameItem>> OnGameItemMerged;
    Engine::Event<> OnPlayerInfoInitialized;
    Engine::Event<int>& OnSpinAttemptsChanged = _spinAttempts.OnSpinAttemptsChanged;
    Engine::Event<> OnOpenedTimeWarpWindowChanged;
    Engine::Event<> OnOpenedCrossPromoWindowChanged;
    Engine::Event<float>& OnIncomeUpgradeChanged = _upgrades.OnIncomeUpgradeChanged;
    Engine::Event<float>& OnSpeedUpgradeChanged = _upgrades.OnSpeedUpgradeChanged;
    Engine::Event<float>& OnShopDiscountUpgradeChanged = _upgrades.OnShopDiscountUpgradeChanged;
    Engine::Event<const BigInt&> OnIncomeChanged;
    Engine::Event<float, bool> OnSpeedBoostStatusChanged;
    Engine::Event<> OnSpeedBoostTimeAdded;
    Engine::Event<bool> OnIncomeBoostStatusChanged;
    Engine::Event<int, const BigInt&> OnGameItemPriceChanged;
    Engine::Event<> OnNewGameItemBought;
    // The amount of an absence long enough to show the window. It has already been paid; the
    // window only adds the extra of a boost (PayOfflineEarningsBoost).
    Engine::Event<const BigInt&> OnOfflineEarningsWindowShow;

    // ---- Money and hard currency ----
    const BigInt& GetCurrentMoney() const { return _wallet.Money(); }
    const BigInt& MoneyEarnedAllTime() const { return _wallet.MoneyEarnedAllTime(); }
    const BigInt& MoneyEarnedAllTimeGlobal() const { return _wallet.MoneyEarnedAllTimeGlobal(); }
    void AddMoneyNoMultipliers(const BigInt& amount) { _wallet.AddMoney(amount); }
    // Pays amount × the full income multiplier; returns what was paid.
    BigInt AddMoney(const BigInt& amount);
    // `times` payments of `amount` at once, each as AddMoney credits it, so a long frame's laps pay
    // exactly what the same laps pay one frame at a time. Returns the total credited.
    BigInt AddMoneyTimes(const BigInt& amount, int times);
    // False (and nothing changes) when the balance is too low.
    bool TryRemoveMoney(const BigInt& amount) { return _wallet.TryRemoveMoney(amount); }

    int HardCurrency() const { return _wallet.HardCurrency(); }
    // An empty source is not reported to analytics.
    void AddHardCurrency(int amount, const std::string& source);
    bool TryRemoveHardCurrency(int amount, const std::string& source)
    {
        return _wallet.TryRemoveHardCurrency(amount, source);
    }
    // The flying hard currency and its splash, after hard currency granted for an ad.
    void AnimateHardCurrencyReceivedDefault() { _feedback.AnimateHardCurrencyReceived(); }

    // ---- Experience and levels ----
    int PlayerLevel() const { return _progression.PlayerLevel(); }
    int PlayerExperience() const { return _progression.PlayerExperience(); }
    void SetPlayerExperience(int value) { _progression.SetPlayerExperience(value); }
    void AddExperience(int exp) { _progression.AddExperience(exp); }
    float GetExpProgress() const { return _progression.ExperienceProgress(); }
    // Pays a reached level's money (without multipliers) and gems, once: false, paying nothing,
    // when they were paid already or the level is not reached. Paid in memory with the mark, so a
    // save holds both or neither.
    bool PayLevelRewards(int level);
    int LevelRewardsPaidUpTo() const { return _progression.LevelRewardsPaidUpTo(); }

    int MaxGameItemLevelReached() const { return _progression.MaxGameItemLevelReached(); }
    // A merge made this item (of this level): new top level, tutorial relay, OnGameItemMerged.
    void GameItemMerged(const Engine::Handle<GameItem>& newGameItem, int newGameItemLevel);
    void UpdateMaxGameItemLevelReached(int level) { _progression.UpdateMaxGameItemLevelReached(level); }
    int GetMaxGameItemLevelInThisEnvironment() const
    {
        return _progression.MaxGameItemLevelInThisEnvironment();
    }
    GameEnvironment GetCurrentGameEnvironment() const;
    // Prefix of hard-currency source tags: "md_", "mm_", "bd_".
    std::string GetEnvironmentPrefix() const;

    // ---- Window flags, rating, first launch ----
    bool OpenedAchievementsWindow = false;
    bool OpenedLuckySpinWindow = false;
    bool OpenedSkinsWindow = false;
    bool OpenedMapWindow = false;
    bool OpenedRoomWindow = false;
    bool OpenedTimeWarpsWindow() const { return _openedTimeWarpsWindow; }
    void SetOpenedTimeWarpsWindow(bool value);
    bool OpenedCrossPromoWindow() const { return _openedCrossPromoWindow; }
    void SetOpenedCrossPromoWindow(bool value);
    bool RateUsCompleted() const { return _rateUsCompleted; }
    void SetRateUsCompleted();
    Engine::DateTimeOffset TimeOfFirstLunch() const { return _timeOfFirstLunch; }

    // ---- Quests (kept here, maintained by the quests) ----
    std::vector<PlayerQuestInfo>& QuestsProgress() { return *_questsProgress; }

    // ---- Lucky-spin slots ----
    int SpinAttemptsMax() const { return _spinAttempts.Max(); }
    int SpinAttemptsAvailable() const { return _spinAttempts.Available(); }
    void SetSpinAttemptsAvailable(int value) { _spinAttempts.SetAvailable(value); }
    void UpdateSpinAttempts(bool forced) { _spinAttempts.Update(forced); }
    void UseSpinAttempt() { _spinAttempts.Use(); }
    // The earliest slot time (the countdown to the next attempt); the minimum date-time without slots.
    Engine::DateTimeOffset GetSpinAttemptMinTimer() const { return _spinAttempts.EarliestSlotTime(); }
    Engine::DateTimeOffset FreeLuckySpinAvailabilityTime = Engine::DateTimeOffset::MinValue();

    // ---- Daily bonus ----
    const std::optional<Engine::DateTimeOffset>& NextDailyBonusAvailableTime() const
    {
        return _dailyBonus.NextAvailableTime();
    }
    void GiveDailyBonusRewards();

    // ---- Upgrades, boosts, income, time warps ----
    int IncomeUpgradeLevel() const { return _upgrades.IncomeLevel(); }
    int SpeedUpgradeLevel() const { return _upgrades.SpeedLevel(); }
    int ShopDiscountUpgradeLevel() const { return _upgrades.ShopDiscountLevel(); }
    float IncomeUpgradeMultiplier() const { return _upgrades.IncomeMultiplier(); }
    float SpeedUpgradeMultiplier() const { return _upgrades.SpeedMultiplier(); }
    float ShopDiscountUpgradeMultiplier() const { return _upgrades.ShopDiscountMultiplier(); }
    bool GivePlayerIncomeUpgrade(int level);
    bool GivePlayerSpeedUpgrade(int level);
    bool GivePlayerShopDiscountUpgrade(int level);

    float GetIncomeBoostMultiplier() const { return _boosts.IncomeBoostExtraMultiplier(); }
    float GetSpeedBoostMultiplier() const { return _boosts.SpeedBoostExtraMultiplier(); }
    float GetFullIncomeMultiplier() const;
    float GetFullSpeedMultiplier() const;
    float GetFinalIncomeMultiplier() const;
    float GetFinalIncomeMultiplierWithoutBoosts() const;
    // Base income per second of the board, before multipliers.
    const BigInt& GetBaseIncome() const { return _income; }
    // The income per second shown to the player.
    BigInt GetCurrentIncome() const;
    void UpdateIncome();

    bool IsSpeedBoostActive() const { return _boosts.IsSpeedBoostActive(); }
    bool IsIncomeBoostActive() const { return _boosts.IsIncomeBoostActive(); }
    Engine::DateTimeOffset SpeedTimedBonusFinishTime() const { return _boosts.SpeedFinishTime(); }
    Engine::DateTimeOffset IncomeTimedBonusFinishTime() const { return _boosts.IncomeFinishTime(); }
    // The remaining time never exceeds 900 seconds.
    void AddSpeedBoostTime(int seconds);
    void AddIncomeBoostTime(float seconds);
    int GetSpeedBoostSecondsLeft() const { return _boosts.SpeedBoostSecondsLeft(); }
    int GetIncomeBoostSecondsLeft() const { return _boosts.IncomeBoostSecondsLeft(); }
    void SpeedBoostChangeState(bool on);
    void IncomeBoostChangeState(bool on);

    BigInt GetTimeWarpRewardForHours(float hours) const;
    void GiveTimeWarpRewardForHours(float hours);

    // ---- Prices and buying ----
    void InitGameItemPrices(const PlayerInfoSaveEntryDtoV2& entry) { _prices.Init(entry); }
    // The discounted price of a level; 1 (with an error) for a level without a price.
    BigInt GetCurrentGameItemPriceForLevel(int level) const;
    bool HasEnoughMoneyToBuyGameItem(int level) const;
    std::optional<BigInt> GetMoneyLeftIfBuyGameItem(int level) const;
    bool BuyGameItem(int level);
    bool BuyGameItemForHardCurrency(int level);
    bool CanGameItemBeUpgraded(int level) const;
    void OfferUserUpgradedGameItem(int level);
    // The offer was accepted: the rest of the offered copies (the bought one is on the board).
    void GameItemUpgradeSuccessCallbackHandler(int level, int countToGive);
    void GameItemUpgradeFailCallbackHandler(int level);
    bool IsGameItemUpgradeAvailable() const { return _itemOffers.IsUpgradeOfferDue(); }
    bool IsFreeGameItemForAdsAvailable() const;
    void GivePlayerGameItemForFree(int level);
    bool BuyPlatformSkinForHardCurrency(int skinId);
    bool BuyBackgroundSkinForHardCurrency(int skinId);
    Engine::DateTimeOffset TimeWhenGameItemForAdsAvailable() const
    {
        return _itemOffers.FreeItemForAdsTime();
    }
    Engine::DateTimeOffset TimeWhenGameItemUpgradeAvailable() const { return _itemOffers.UpgradeOfferTime(); }
    // Base prices before the discount, level 1 first.
    const std::vector<BigInt>& GameItemBasePrices() const { return _prices.BasePrices(); }

    // ---- Offline earnings ----
    bool CanCalculateOfflineEarnings(const GameSaveDtoV2* document) const
    {
        return _offlineEarnings.CanCalculate(document);
    }
    BigInt CalculateOfflineIncomePerSecondBasedOnSaveDto(const GameSaveDtoV2& document) const
    {
        return _offlineEarnings.IncomePerSecond(document);
    }
    // elapsedSeconds: the time away when known (a frame gap); otherwise since the entry's save time.
    BigInt CalculateTotalOfflineEarnings(const GameSaveDtoV2& document, std::optional<double> elapsedSeconds,
                                         double& totalSeconds) const;
    // Pays the amount at once; a long absence (after the tutorial) also asks for the window.
    void GiveOfflineReward(const GameSaveDtoV2* document, std::optional<double> elapsedSeconds);
    // The window's boost: pays the (multiplier − 1) × paidAmount still owed and returns it.
    BigInt PayOfflineEarningsBoost(const BigInt& paidAmount, float multiplier);

    // ---- Next item level ----
    // How far the board is toward an item of the next level, in 0.01..1.0.
    float CalculateProgressTowardsNextGameItemLevel() const
    {
        return _progression.ProgressTowardsNextGameItemLevel(_board);
    }

    // ---- Life cycle ----
    // Each frame once the game is loaded: a level-up held back while loading, boost expiry, spin slots.
    void Update();
    void LoadGameData(GameSaveDtoV2& document);
    void SaveGameData(GameSaveDtoV2& document) const;
    bool IsInitialized() const { return _isInitialized; }

private:
    void SpawnGameItem(int level, LootBoxTier tier, bool addToQueueIfNoFreeSpace) const;
    // Spends the price, or shows why it cannot.
    bool TryPayHardCurrency(int price, const std::string& sourceTag);
    // Null, and logged, when the document has no entry for the current world.
    PlayerInfoSaveEntryDtoV2* CurrentWorldEntry(GameSaveDtoV2& document) const;

    SaveManager& _saveManager;
    ConfigsManager& _configsManager;
    TutorialManager& _tutorialManager;
    IGameItemsBoard* _board = nullptr;
    ISkinsCatalog* _skinsCatalog = nullptr;
    Engine::Subscription _saveSubscription;

    BigInt _income;

    // Before loading, an empty list of our own; after it, the save document's list.
    std::vector<PlayerQuestInfo> _ownQuestsProgress;
    std::vector<PlayerQuestInfo>* _questsProgress = &_ownQuestsProgress;

    bool _openedTimeWarpsWindow = false;
    bool _openedCrossPromoWindow = false;
    bool _rateUsCompleted = false;
    Engine::DateTimeOffset _timeOfFirstLunch;
    bool _isInitialized = false;
};

} // namespace ZembraClicker
