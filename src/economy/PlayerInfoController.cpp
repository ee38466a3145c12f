// Balances, experience and levels, the highest item level, window flags, lucky-spin slots, the
// daily bonus, the per-frame step and the save document mapping.
#include "economy/PlayerInfoController.h"

#include "config/ConfigsManager.h"
#include "save/SaveManager.h"
#include "economy/IGameItemsBoard.h"
#include "economy/IMilestoneWindows.h"
#include "economy/IRewardEffects.h"
#include "economy/ISoundPlayer.h"
#include "economy/IWarningBanner.h"
#include "engine/base/Log.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>

namespace ZembraClicker
{

PlayerInfoController::PlayerInfoController(const PlayerInfoControllerServices& services)
    : _saveManager(services.Saves), _configsManager(services.Configs), _tutorialManager(services.Tutorial),
      _clock(services.Clock), _board(services.Board), _warningBanner(services.WarningBanner),
      _sounds(services.Sounds), _milestoneWindows(services.MilestoneWindows),
      _skinsCatalog(services.SkinsCatalog), _rewardEffects(services.RewardEffects),
      _random(services.RandomSeed),
      _saveSubscription(services.Saves.OnNeedToSave,
                        [this](GameSaveDtoV2& document) { SaveGameData(document); }),
      _timeOfFirstLunch(services.Clock.UtcNow())
{
}

PlayerInfoController::~PlayerInfoController() = default;

// ---- Money and hard currency ----

void PlayerInfoController::AddMoneyNoMultipliers(const BigInt& amount)
{
    _money.Add(amount);
    OnMoneyChanged.Raise(_money);
    _moneyEarnedAllTime.Add(amount);
    _moneyEarnedAllTimeGlobal.Add(amount);
}

bool PlayerInfoController::TryRemoveMoney(const BigInt& amount)
{
    std::optional<BigInt> left = _money.TrySubstract(amount);
    if (!left)
        return false;
    _money = std::move(*left);
    OnMoneyChanged.Raise(_money);
    return true;
}

void PlayerInfoController::AddHardCurrency(int amount, const std::string& source)
{
    _hardCurrency += amount;
    PlaySound(SoundId::HardCurrencyGained);
    if (!source.empty())
        OnHardCurrencyReceived.Raise(amount, source);
    OnHardCurrencyChanged.Raise(_hardCurrency);
}

bool PlayerInfoController::TryRemoveHardCurrency(int amount, const std::string& source)
{
    if (_hardCurrency < amount)
        return false;
    _hardCurrency -= amount;
    if (!source.empty())
        OnHardCurrencySpent.Raise(amount, source);
    OnHardCurrencyChanged.Raise(_hardCurrency);
    return true;
}

void PlayerInfoController::AnimateHardCurrencyReceivedDefault()
{
    if (_rewardEffects == nullptr)
        return;
    _rewardEffects->AnimateFlyingHardCurrencyFromOrigin();
    _rewardEffects->ShowBonusSplash(GameRewardType::HardCurrency);
}

// ---- Experience and levels ----

void PlayerInfoController::SetPlayerExperience(int value)
{
    _playerExperience = value;
    UpdateExperienceAndLevel();
}

void PlayerInfoController::AddExperience(int exp)
{
    _playerExperience += exp;
    UpdateExperienceAndLevel();
}

float PlayerInfoController::GetExpProgress() const
{
    return static_cast<float>(_playerExperience) /
           static_cast<float>(_configsManager.GetPlayerExpRequiredForLevelUp(_playerLevel));
}

void PlayerInfoController::UpdateExperienceAndLevel()
{
    _playerExperience = std::clamp(_playerExperience, 0, _configsManager.GetMaxPlayerExperience());
    if (_playerLevel >= _configsManager.GetPlayerMaxLevel())
        return;

    // One level per update: experience left over counts at the next one.
    const int required = _configsManager.GetPlayerExpRequiredForLevelUp(_playerLevel);
    if (_playerExperience >= required)
    {
        _playerExperience -= required;
        ++_playerLevel;
        if (_isInitialized)
        {
            PlaySound(SoundId::LevelUp);
            OnLevelUp.Raise(_playerLevel);
        }
        else
        {
            // The level-up window is the only payer of the level's rewards: it must still open.
            _levelUpHeldBackWhileLoading = true;
        }
    }
    OnExperienceChanged.Raise();
}

void PlayerInfoController::GameItemMerged(Engine::Handle<GameItem> newGameItem, int newGameItemLevel)
{
    UpdateMaxGameItemLevelReached(newGameItemLevel);
    _tutorialManager.GameItemMerged(newGameItem);
    OnGameItemMerged.Raise(newGameItem);
}

void PlayerInfoController::UpdateMaxGameItemLevelReached(int level)
{
    if (_maxGameItemLevelReached >= level)
        return;
    _maxGameItemLevelReached = level;
    PlaySound(SoundId::NewGameItemMaxLevelReached);
    OnMaxGameItemLevelReachedChanged.Raise(level);
    if (_milestoneWindows != nullptr)
        _milestoneWindows->OpenNewMaxLevelGameItemReachedWindow(level);
}

int PlayerInfoController::GetMaxGameItemLevelInThisEnvironment() const
{
    return static_cast<int>(_configsManager.GetGameItemsDto().GameItems.size());
}

GameEnvironment PlayerInfoController::GetCurrentGameEnvironment() const
{
    return _saveManager.GetCurrentGameEnvironment();
}

std::string PlayerInfoController::GetEnvironmentPrefix() const
{
    switch (GetCurrentGameEnvironment())
    {
    case GameEnvironment::Dragons:
        return "md_";
    case GameEnvironment::Monsters:
        return "mm_";
    case GameEnvironment::BabyDragons:
        return "bd_";
    }
    return "na_";
}

// ---- Window flags and rating ----

void PlayerInfoController::SetOpenedTimeWarpsWindow(bool value)
{
    if (_openedTimeWarpsWindow == value)
        return;
    _openedTimeWarpsWindow = value;
    OnOpenedTimeWarpWindowChanged.Raise();
}

void PlayerInfoController::SetOpenedCrossPromoWindow(bool value)
{
    if (_openedCrossPromoWindow == value)
        return;
    _openedCrossPromoWindow = value;
    OnOpenedCrossPromoWindowChanged.Raise();
}

void PlayerInfoController::SetRateUsCompleted()
{
    if (_rateUsCompleted)
        Engine::Log::Error(
            "Got a signal that user has rated our app on the market store. But user already did that.");
    _rateUsCompleted = true;
}

// ---- Lucky-spin slots ----

void PlayerInfoController::SetSpinAttemptsAvailable(int value)
{
    value = std::clamp(value, 0, SpinAttemptsMax());
    if (value == _spinAttemptsAvailable)
        return;
    _spinAttemptsAvailable = value;
    OnSpinAttemptsChanged.Raise(value);
}

void PlayerInfoController::UpdateSpinAttempts(bool forced)
{
    if (!forced && _spinAttemptsAvailable >= SpinAttemptsMax())
        return;
    const Engine::DateTimeOffset now = _clock.UtcNow();
    const auto ready =
        std::count_if(_spinAttemptsAvailabilityTimes->begin(), _spinAttemptsAvailabilityTimes->end(),
                      [&now](const Engine::DateTimeOffset& time) { return time <= now; });
    SetSpinAttemptsAvailable(static_cast<int>(ready));
}

void PlayerInfoController::UseSpinAttempt()
{
    SetSpinAttemptsAvailable(_spinAttemptsAvailable - 1);
    auto& slots = *_spinAttemptsAvailabilityTimes;
    auto earliest = std::min_element(slots.begin(), slots.end());
    if (earliest == slots.end())
        return;
    *earliest = _clock.UtcNow().AddSeconds(SpinAttemptCooldownSeconds);
}

Engine::DateTimeOffset PlayerInfoController::GetSpinAttemptMinTimer() const
{
    const auto& slots = *_spinAttemptsAvailabilityTimes;
    auto earliest = std::min_element(slots.begin(), slots.end());
    return earliest == slots.end() ? Engine::DateTimeOffset::MinValue() : *earliest;
}

// ---- Daily bonus ----

void PlayerInfoController::GiveDailyBonusRewards()
{
    const Engine::DateTimeOffset now = _clock.LocalNow();
    int payments = 1;
    if (_nextDailyBonusAvailableTime)
    {
        if (now < *_nextDailyBonusAvailableTime)
            return;
        const double days = now.SecondsSince(*_nextDailyBonusAvailableTime) / 86400.0;
        payments = static_cast<int>(std::clamp(days, 1.0, static_cast<double>(DailyBonusMaxPayments)));
    }
    const std::string tag(DailyBonusSourceTag);
    for (int i = 0; i < payments; ++i)
        AddHardCurrency(DailyBonusHardCurrency, tag);
    _nextDailyBonusAvailableTime = now.NextMidnight();
}

// ---- Life cycle ----

void PlayerInfoController::Update()
{
    if (!_isInitialized)
        return;
    if (_levelUpHeldBackWhileLoading)
    {
        _levelUpHeldBackWhileLoading = false;
        PlaySound(SoundId::LevelUp);
        OnLevelUp.Raise(_playerLevel);
    }
    if (_speedBoostActiveLast && !IsSpeedBoostActive())
        SpeedBoostChangeState(false);
    if (_incomeBoostActiveLast && !IsIncomeBoostActive())
        IncomeBoostChangeState(false);
    UpdateSpinAttempts(false);
}

void PlayerInfoController::LoadGameData(GameSaveDtoV2& document)
{
    PlayerInfoSaveEntryDtoV2* entry = CurrentWorldEntry(document);
    if (entry == nullptr)
    {
        Engine::Log::Error("The save file has no player info for {0}.",
                           GameEnvironmentName(GetCurrentGameEnvironment()));
        return;
    }
    GlobalPlayerInfoSaveEntryDto& global = document.GlobalPlayerInfoSaveEntryDto;

    _timeOfFirstLunch = document.TimeOfFirstLunch.value_or(_clock.UtcNow());
    _money = entry->Money.Clone();
    _moneyEarnedAllTime = entry->MoneyEarnedAllTime.Clone();
    _moneyEarnedAllTimeGlobal = global.MoneyEarnedAllTimeGlobal.Clone();
    _hardCurrency = global.HardCurrency;

    _playerLevel = entry->Level;
    _playerExperience = entry->Experience;
    UpdateExperienceAndLevel();
    _maxGameItemLevelReached = entry->MaxGameItemLevelReached;
    _rateUsCompleted = global.RateUsCompleted;

    _spinAttemptsAvailabilityTimes = &entry->SpinAttemptsAvailabilityTimes;
    UpdateSpinAttempts(true);
    FreeLuckySpinAvailabilityTime = entry->FreeLuckySpinAvailabilityTime;
    _questsProgress = &entry->QuestsProgress;

    _incomeUpgradeLevel = entry->IncomeUpgradeLevel;
    _incomeUpgradeMultiplier = _configsManager.GetIncomeMultiplierFromUpgradeLevel(_incomeUpgradeLevel);
    _shopDiscountUpgradeLevel = entry->ShopDiscountUpgradeLevel;
    _shopDiscountUpgradeMultiplier =
        _configsManager.GetShopDiscountMultiplierFromUpgradeLevel(_shopDiscountUpgradeLevel);
    _speedUpgradeLevel = entry->SpeedUpgradeLevel;
    _speedUpgradeMultiplier = _configsManager.GetSpeedMultiplierFromUpgradeLevel(_speedUpgradeLevel);
    _incomeTimedBonusFinishTime = entry->IncomeTimedBonusFinishTime;
    _speedTimedBonusFinishTime = entry->SpeedTimedBonusFinishTime;
    _speedTimedBonusMultiplier = _configsManager.GetSpeedTimedBonusMultiplier();
    _incomeTimedBonusMultiplier = _configsManager.GetIncomeTimedBonusMultiplier();
    _timeWhenGameItemForAdsAvailable = entry->TimeWhenGameItemForAdsAvailable;
    _timeWhenGameItemUpgradeAvailable = entry->TimeWhenGameItemUpgradeAvailable;
    _nextDailyBonusAvailableTime = global.NextDailyBonusAvailableTime;

    InitGameItemPrices(*entry);
    GiveOfflineReward(&document, std::nullopt);
    GiveDailyBonusRewards();

    OnMoneyChanged.Raise(_money);
    OnHardCurrencyChanged.Raise(_hardCurrency);

    if (IsIncomeBoostActive())
        IncomeBoostChangeState(true);
    if (IsSpeedBoostActive())
        SpeedBoostChangeState(true);
    OnIncomeUpgradeChanged.Raise(_incomeUpgradeMultiplier);
    OnShopDiscountUpgradeChanged.Raise(_shopDiscountUpgradeMultiplier);
    OnSpeedUpgradeChanged.Raise(_speedUpgradeMultiplier);

    const NotificationsStatus& saved = global.NotificationsStatuses;
    OpenedAchievementsWindow = OpenedAchievementsWindow || saved.OpenedAchievementsWindow;
    OpenedLuckySpinWindow = OpenedLuckySpinWindow || saved.OpenedLuckySpinWindow;
    OpenedSkinsWindow = OpenedSkinsWindow || saved.OpenedSkinsWindow;
    OpenedMapWindow = OpenedMapWindow || saved.OpenedMapWindow;
    OpenedRoomWindow = OpenedRoomWindow || saved.OpenedRoomWindow;
    if (!_openedTimeWarpsWindow && saved.OpenedTimeWarpsWindow)
        SetOpenedTimeWarpsWindow(true);
    if (!_openedCrossPromoWindow && saved.OpenedCrossPromoWindow)
        SetOpenedCrossPromoWindow(true);

    _isInitialized = true;
    OnPlayerInfoInitialized.Raise();
}

void PlayerInfoController::SaveGameData(GameSaveDtoV2& document) const
{
    PlayerInfoSaveEntryDtoV2* entry = CurrentWorldEntry(document);
    if (entry == nullptr)
    {
        Engine::Log::Error("The save file has no player info for {0}.",
                           GameEnvironmentName(GetCurrentGameEnvironment()));
        return;
    }
    GlobalPlayerInfoSaveEntryDto& global = document.GlobalPlayerInfoSaveEntryDto;

    entry->Money = _money.Clone();
    entry->MoneyEarnedAllTime = _moneyEarnedAllTime.Clone();
    global.MoneyEarnedAllTimeGlobal = _moneyEarnedAllTimeGlobal.Clone();
    global.HardCurrency = _hardCurrency;
    entry->Income = _income.Clone();
    entry->Level = _playerLevel;
    entry->Experience = _playerExperience;
    entry->MaxGameItemLevelReached = _maxGameItemLevelReached;
    global.RateUsCompleted = _rateUsCompleted;
    if (_spinAttemptsAvailabilityTimes != &entry->SpinAttemptsAvailabilityTimes)
        entry->SpinAttemptsAvailabilityTimes = *_spinAttemptsAvailabilityTimes;
    entry->FreeLuckySpinAvailabilityTime = FreeLuckySpinAvailabilityTime;

    entry->IncomeUpgradeLevel = _incomeUpgradeLevel;
    entry->ShopDiscountUpgradeLevel = _shopDiscountUpgradeLevel;
    entry->SpeedUpgradeLevel = _speedUpgradeLevel;
    entry->IncomeTimedBonusFinishTime = _incomeTimedBonusFinishTime;
    entry->SpeedTimedBonusFinishTime = _speedTimedBonusFinishTime;
    entry->TimeWhenGameItemForAdsAvailable = _timeWhenGameItemForAdsAvailable;
    entry->TimeWhenGameItemUpgradeAvailable = _timeWhenGameItemUpgradeAvailable;
    entry->CurrentGameItemsPrices.clear();
    for (const BigInt& price : _currentGameItemPricesByLevel)
        entry->CurrentGameItemsPrices.push_back(price.Clone());

    global.NextDailyBonusAvailableTime = _nextDailyBonusAvailableTime;
    if (_questsProgress != &entry->QuestsProgress)
        entry->QuestsProgress = *_questsProgress;

    NotificationsStatus& saved = global.NotificationsStatuses;
    saved.OpenedAchievementsWindow = saved.OpenedAchievementsWindow || OpenedAchievementsWindow;
    saved.OpenedLuckySpinWindow = saved.OpenedLuckySpinWindow || OpenedLuckySpinWindow;
    saved.OpenedTimeWarpsWindow = saved.OpenedTimeWarpsWindow || _openedTimeWarpsWindow;
    saved.OpenedCrossPromoWindow = saved.OpenedCrossPromoWindow || _openedCrossPromoWindow;
    saved.OpenedSkinsWindow = saved.OpenedSkinsWindow || OpenedSkinsWindow;
    saved.OpenedMapWindow = saved.OpenedMapWindow || OpenedMapWindow;
    saved.OpenedRoomWindow = saved.OpenedRoomWindow || OpenedRoomWindow;

    document.TimeOfFirstLunch = _timeOfFirstLunch;
}

// ---- Helpers ----

void PlayerInfoController::PlaySound(SoundId sound) const
{
    if (_sounds != nullptr)
        _sounds->PlaySound(sound);
}

void PlayerInfoController::ShowWarning(WarningMessages message) const
{
    if (_warningBanner != nullptr)
        _warningBanner->ShowWarningMessage(message);
}

void PlayerInfoController::SpawnGameItem(int level, LootBoxTier tier, bool addToQueueIfNoFreeSpace) const
{
    if (_board != nullptr)
        _board->SpawnNewGameItemByLevel(level, tier, addToQueueIfNoFreeSpace);
}

PlayerInfoSaveEntryDtoV2* PlayerInfoController::CurrentWorldEntry(GameSaveDtoV2& document) const
{
    return _saveManager.GetCurrentGameEnvironmentDtoFromSaveFile(document);
}

const PlayerInfoSaveEntryDtoV2* PlayerInfoController::CurrentWorldEntry(const GameSaveDtoV2& document) const
{
    const GameEnvironment world = GetCurrentGameEnvironment();
    for (const auto& entry : document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList)
        if (entry.GameEnvironment == world)
            return &entry;
    return nullptr;
}

} // namespace ZembraClicker
