#pragma once
// The player's balances and progress in the current world, and the hub that tells everyone else
// when they change: money and hard currency, experience and level, the highest item level, the
// window flags behind the attention badges, lucky-spin slots and the daily bonus (this file's
// PlayerInfoController.cpp); upgrades, boosts, income and time warps (...Boosts.cpp); item prices
// and buying (...Prices.cpp); offline earnings and the next-level progress (...Offline.cpp).
//
// One instance per main scene: filled from the save document by LoadGameData during the start
// sequence, written back on every OnNeedToSave of the save service. The collaborators that belong
// to other parts of the game (board, banner, sounds, windows, skins, effects) are optional: while
// one is absent, what would go through it does not happen (no board: no free space, no income).
#include "foundation/BigInt.h"
#include "foundation/GameEnvironment.h"
#include "save/GameSaveDtoV2.h"
#include "economy/LootBoxTier.h"
#include "economy/WarningMessages.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "foundation/SoundId.h"

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace ZembraClicker
{

class ConfigsManager;
class GameItem;
struct GameItemDto;
class IGameItemsBoard;
class IMilestoneWindows;
class IRewardEffects;
class ISkinsCatalog;
class ISoundPlayer;
class IWarningBanner;
class SaveManager;
class TutorialManager;

// Everything the controller is built with. The references must outlive it; the pointers may be
// null while the part behind them does not exist.
struct PlayerInfoControllerServices
{
    SaveManager& Saves;
    ConfigsManager& Configs;
    TutorialManager& Tutorial;
    const Engine::Clock& Clock;
    IGameItemsBoard* Board = nullptr;
    IWarningBanner* WarningBanner = nullptr;
    ISoundPlayer* Sounds = nullptr;
    IMilestoneWindows* MilestoneWindows = nullptr;
    ISkinsCatalog* SkinsCatalog = nullptr;
    IRewardEffects* RewardEffects = nullptr;
    // Seeds the delays of the item offers; fixed so scripted sessions repeat.
    unsigned RandomSeed = 20250106u;
};

class PlayerInfoController
{
public:
    static constexpr int SecondsForStartToShowOfflineEarningsToUser = 150;
    static constexpr int DailyBonusHardCurrency = 50;
    static constexpr int DailyBonusMaxPayments = 7;
    static constexpr std::string_view DailyBonusSourceTag = "daily_bonus";
    static constexpr double SpinAttemptCooldownSeconds = 8 * 3600.0;
    static constexpr float FixedIncomeBonus = 0.3f;
    static constexpr float FixedSpeedBonus = 0.5f;

    explicit PlayerInfoController(const PlayerInfoControllerServices& services);
    PlayerInfoController(const PlayerInfoController&) = delete;
    PlayerInfoController& operator=(const PlayerInfoController&) = delete;
    ~PlayerInfoController();

    // ---- Events (raised after the state changed) ----
    Engine::Event<const BigInt&> OnMoneyChanged;
    Engine::Event<int> OnHardCurrencyChanged;
    Engine::Event<int, const std::string&> OnHardCurrencyReceived;
    Engine::Event<int, const std::string&> OnHardCurrencySpent;
    Engine::Event<> OnExperienceChanged;
    Engine::Event<int> OnLevelUp;
    Engine::Event<int> OnMaxGameItemLevelReachedChanged;
    Engine::Event<Engine::Handle<GameItem>> OnGameItemMerged;
    Engine::Event<> OnPlayerInfoInitialized;
    Engine::Event<int> OnSpinAttemptsChanged;
    Engine::Event<> OnOpenedTimeWarpWindowChanged;
    Engine::Event<> OnOpenedCrossPromoWindowChanged;
    Engine::Event<float> OnIncomeUpgradeChanged;
    Engine::Event<float> OnSpeedUpgradeChanged;
    Engine::Event<float> OnShopDiscountUpgradeChanged;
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
    const BigInt& GetCurrentMoney() const { return _money; }
    const BigInt& MoneyEarnedAllTime() const { return _moneyEarnedAllTime; }
    const BigInt& MoneyEarnedAllTimeGlobal() const { return _moneyEarnedAllTimeGlobal; }
    void AddMoneyNoMultipliers(const BigInt& amount);
    // Pays amount × the full income multiplier; returns what was paid.
    BigInt AddMoney(const BigInt& amount);
    // False (and nothing changes) when the balance is too low.
    bool TryRemoveMoney(const BigInt& amount);

    int HardCurrency() const { return _hardCurrency; }
    // An empty source is not reported to analytics.
    void AddHardCurrency(int amount, const std::string& source);
    bool TryRemoveHardCurrency(int amount, const std::string& source);
    // The flying hard currency and its splash, after hard currency granted for an ad.
    void AnimateHardCurrencyReceivedDefault();

    // ---- Experience and levels ----
    int PlayerLevel() const { return _playerLevel; }
    int PlayerExperience() const { return _playerExperience; }
    void SetPlayerExperience(int value);
    void AddExperience(int exp);
    float GetExpProgress() const;

    int MaxGameItemLevelReached() const { return _maxGameItemLevelReached; }
    // A merge made this item (of this level): new top level, tutorial relay, OnGameItemMerged.
    void GameItemMerged(Engine::Handle<GameItem> newGameItem, int newGameItemLevel);
    void UpdateMaxGameItemLevelReached(int level);
    int GetMaxGameItemLevelInThisEnvironment() const;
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
    int SpinAttemptsMax() const { return static_cast<int>(_spinAttemptsAvailabilityTimes->size()); }
    int SpinAttemptsAvailable() const { return _spinAttemptsAvailable; }
    void SetSpinAttemptsAvailable(int value);
    void UpdateSpinAttempts(bool forced);
    void UseSpinAttempt();
    // The earliest slot time (the countdown to the next attempt); the minimum date-time without slots.
    Engine::DateTimeOffset GetSpinAttemptMinTimer() const;
    Engine::DateTimeOffset FreeLuckySpinAvailabilityTime = Engine::DateTimeOffset::MinValue();

    // ---- Daily bonus ----
    const std::optional<Engine::DateTimeOffset>& NextDailyBonusAvailableTime() const
    {
        return _nextDailyBonusAvailableTime;
    }
    void GiveDailyBonusRewards();

    // ---- Upgrades, boosts, income, time warps ----
    int IncomeUpgradeLevel() const { return _incomeUpgradeLevel; }
    int SpeedUpgradeLevel() const { return _speedUpgradeLevel; }
    int ShopDiscountUpgradeLevel() const { return _shopDiscountUpgradeLevel; }
    float IncomeUpgradeMultiplier() const { return _incomeUpgradeMultiplier; }
    float SpeedUpgradeMultiplier() const { return _speedUpgradeMultiplier; }
    float ShopDiscountUpgradeMultiplier() const { return _shopDiscountUpgradeMultiplier; }
    bool GivePlayerIncomeUpgrade(int level);
    bool GivePlayerSpeedUpgrade(int level);
    bool GivePlayerShopDiscountUpgrade(int level);

    float GetIncomeBoostMultiplier() const;
    float GetSpeedBoostMultiplier() const;
    float GetFullIncomeMultiplier() const;
    float GetFullSpeedMultiplier() const;
    float GetFinalIncomeMultiplier() const;
    float GetFinalIncomeMultiplierWithoutBoosts() const;
    // Base income per second of the board, before multipliers.
    const BigInt& GetBaseIncome() const { return _income; }
    // The income per second shown to the player.
    BigInt GetCurrentIncome() const;
    void UpdateIncome();

    bool IsSpeedBoostActive() const;
    bool IsIncomeBoostActive() const;
    Engine::DateTimeOffset SpeedTimedBonusFinishTime() const { return _speedTimedBonusFinishTime; }
    Engine::DateTimeOffset IncomeTimedBonusFinishTime() const { return _incomeTimedBonusFinishTime; }
    // The remaining time never exceeds 900 seconds.
    void AddSpeedBoostTime(int seconds);
    void AddIncomeBoostTime(float seconds);
    int GetSpeedBoostSecondsLeft() const;
    int GetIncomeBoostSecondsLeft() const;
    void SpeedBoostChangeState(bool on);
    void IncomeBoostChangeState(bool on);

    BigInt GetTimeWarpRewardForHours(float hours) const;
    void GiveTimeWarpRewardForHours(float hours);

    // ---- Prices and buying ----
    void InitGameItemPrices(const PlayerInfoSaveEntryDtoV2& entry);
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
    bool IsGameItemUpgradeAvailable() const;
    bool IsFreeGameItemForAdsAvailable() const;
    void GivePlayerGameItemForFree(int level);
    bool BuyPlatformSkinForHardCurrency(int skinId);
    bool BuyBackgroundSkinForHardCurrency(int skinId);
    Engine::DateTimeOffset TimeWhenGameItemForAdsAvailable() const
    {
        return _timeWhenGameItemForAdsAvailable;
    }
    Engine::DateTimeOffset TimeWhenGameItemUpgradeAvailable() const
    {
        return _timeWhenGameItemUpgradeAvailable;
    }
    // Base prices before the discount, level 1 first.
    const std::vector<BigInt>& GameItemBasePrices() const { return _currentGameItemPricesByLevel; }

    // ---- Offline earnings ----
    bool CanCalculateOfflineEarnings(const GameSaveDtoV2* document) const;
    BigInt CalculateOfflineIncomePerSecondBasedOnSaveDto(const GameSaveDtoV2& document) const;
    // elapsedSeconds: the time away when known (a frame gap); otherwise since the entry's save time.
    BigInt CalculateTotalOfflineEarnings(const GameSaveDtoV2& document, std::optional<double> elapsedSeconds,
                                         double& totalSeconds) const;
    // Pays the amount at once; a long absence (after the tutorial) also asks for the window.
    void GiveOfflineReward(const GameSaveDtoV2* document, std::optional<double> elapsedSeconds);
    // The window's boost: pays the (multiplier − 1) × paidAmount still owed and returns it.
    BigInt PayOfflineEarningsBoost(const BigInt& paidAmount, float multiplier);

    // ---- Next item level ----
    // How far the board is toward an item of the next level, in 0.01..1.0.
    float CalculateProgressTowardsNextGameItemLevel() const;

    // ---- Life cycle ----
    // Each frame once the game is loaded: a level-up held back while loading, boost expiry, spin slots.
    void Update();
    void LoadGameData(GameSaveDtoV2& document);
    void SaveGameData(GameSaveDtoV2& document) const;
    bool IsInitialized() const { return _isInitialized; }

private:
    void UpdateExperienceAndLevel();
    void PlaySound(SoundId sound) const;
    void ShowWarning(WarningMessages message) const;
    void SpawnGameItem(int level, LootBoxTier tier, bool addToQueueIfNoFreeSpace) const;
    Engine::DateTimeOffset RandomItemOfferDelayFromNow();
    // The configuration of an item level, looked up without the configuration's own error.
    const GameItemDto* FindGameItemConfig(int level) const;
    PlayerInfoSaveEntryDtoV2* CurrentWorldEntry(GameSaveDtoV2& document) const;
    const PlayerInfoSaveEntryDtoV2* CurrentWorldEntry(const GameSaveDtoV2& document) const;
    static int SecondsLeft(const Engine::DateTimeOffset& finish, const Engine::DateTimeOffset& now);
    static Engine::DateTimeOffset AddBoostTime(const Engine::DateTimeOffset& finish,
                                               const Engine::DateTimeOffset& now, double seconds,
                                               int maxSeconds);

    SaveManager& _saveManager;
    ConfigsManager& _configsManager;
    TutorialManager& _tutorialManager;
    const Engine::Clock& _clock;
    IGameItemsBoard* _board;
    IWarningBanner* _warningBanner;
    ISoundPlayer* _sounds;
    IMilestoneWindows* _milestoneWindows;
    ISkinsCatalog* _skinsCatalog;
    IRewardEffects* _rewardEffects;
    std::mt19937 _random;
    Engine::Subscription _saveSubscription;

    BigInt _money;
    BigInt _moneyEarnedAllTime;
    BigInt _moneyEarnedAllTimeGlobal;
    int _hardCurrency = 0;
    int _playerLevel = 1;
    int _playerExperience = 0;
    int _maxGameItemLevelReached = 0;
    // A level reached by the quiet update of loading, announced on the first frame after it.
    bool _levelUpHeldBackWhileLoading = false;

    // Before loading, empty lists of our own; after it, the save document's lists.
    std::vector<PlayerQuestInfo> _ownQuestsProgress;
    std::vector<PlayerQuestInfo>* _questsProgress = &_ownQuestsProgress;
    std::vector<Engine::DateTimeOffset> _ownSpinAttemptsAvailabilityTimes;
    std::vector<Engine::DateTimeOffset>* _spinAttemptsAvailabilityTimes = &_ownSpinAttemptsAvailabilityTimes;
    int _spinAttemptsAvailable = 0;

    bool _openedTimeWarpsWindow = false;
    bool _openedCrossPromoWindow = false;
    bool _rateUsCompleted = false;
    Engine::DateTimeOffset _timeOfFirstLunch;
    std::optional<Engine::DateTimeOffset> _nextDailyBonusAvailableTime;
    bool _isInitialized = false;

    int _incomeUpgradeLevel = 0;
    int _speedUpgradeLevel = 0;
    int _shopDiscountUpgradeLevel = 0;
    float _incomeUpgradeMultiplier = 1.0f;
    float _speedUpgradeMultiplier = 1.0f;
    float _shopDiscountUpgradeMultiplier = 1.0f;
    float _speedTimedBonusMultiplier = 2.0f;
    Engine::DateTimeOffset _speedTimedBonusFinishTime = Engine::DateTimeOffset::UnixEpoch();
    bool _speedBoostActiveLast = false;
    float _incomeTimedBonusMultiplier = 5.0f;
    Engine::DateTimeOffset _incomeTimedBonusFinishTime = Engine::DateTimeOffset::UnixEpoch();
    bool _incomeBoostActiveLast = false;
    BigInt _income;

    std::vector<BigInt> _currentGameItemPricesByLevel;
    Engine::DateTimeOffset _timeWhenGameItemForAdsAvailable = Engine::DateTimeOffset::MinValue();
    Engine::DateTimeOffset _timeWhenGameItemUpgradeAvailable = Engine::DateTimeOffset::MinValue();
};

} // namespace ZembraClicker
