// State, window flags, hard currency, the daily bonus, the per-frame step and the save document
// mapping.
#include "economy/PlayerInfoController.h"

#include "config/ConfigsManager.h"
#include "engine/base/Log.h"
#include "save/SaveManager.h"
#include "tutorial/TutorialManager.h"

namespace ZembraClicker
{

// The save subscription captures this, so the controller must stay at one address; copying is
// deleted in the class. The launch time set here is provisional until LoadGameData replaces it.
PlayerInfoController::PlayerInfoController(SaveManager& saves, ConfigsManager& configs,
                                           TutorialManager& tutorial, const Engine::Clock& clock,
                                           unsigned randomSeed)
    : _clock(clock), _progression(configs, _feedback), _upgrades(configs), _boosts(clock),
      _spinAttempts(clock), _dailyBonus(clock), _offlineEarnings(configs, saves, clock), _prices(configs),
      _itemOffers(clock, randomSeed), _items(configs), _saveManager(saves), _configsManager(configs),
      _tutorialManager(tutorial),
      _saveSubscription(saves.OnNeedToSave, [this](GameSaveDtoV2& document) { SaveGameData(document); }),
      _timeOfFirstLunch(clock.UtcNow())
{
}

// Members are destroyed in reverse order of declaration, so the save subscription goes before the
// wallet and the other parts that SaveGameData reads.
PlayerInfoController::~PlayerInfoController() = default;

// The board and the skins catalog are kept here. The other four go to _feedback, which
// _progression was also given in the constructor, so both use the same collaborators.
void PlayerInfoController::Construct(IGameItemsBoard* board, IWarningBanner* warningBanner,
                                     ISoundPlayer* sounds, IMilestoneWindows* milestoneWindows,
                                     ISkinsCatalog* skinsCatalog, IRewardEffects* rewardEffects)
{
    _board = board;
    _skinsCatalog = skinsCatalog;
    _feedback.Construct(sounds, warningBanner, milestoneWindows, rewardEffects);
}

// ---- Hard currency ----

void PlayerInfoController::AddHardCurrency(int amount, const std::string& source)
{
    _feedback.PlaySound(SoundId::HardCurrencyGained);
    _wallet.AddHardCurrency(amount, source);
}

// ---- Levels and worlds ----

void PlayerInfoController::GameItemMerged(const Engine::Handle<GameItem>& newGameItem, int newGameItemLevel)
{
    // The record level is updated first, so the tutorial and the OnGameItemMerged handlers already
    // see it.
    UpdateMaxGameItemLevelReached(newGameItemLevel);
    _tutorialManager.GameItemMerged(newGameItem);
    OnGameItemMerged.Raise(newGameItem);
}

bool PlayerInfoController::PayLevelRewards(int level)
{
    // The claim comes before the payments, so a handler of the money or gem events that calls back
    // for the same level is refused. From here on the result is true even when the level has
    // nothing to pay, because it tells that the claim succeeded.
    if (!_progression.ClaimLevelRewards(level))
        return false;
    // Past the configured levels there is no entry, so nothing to pay (the lookup would give the
    // last level's rewards).
    if (level > _configsManager.GetPlayerMaxLevel())
        return true;
    const UserLevelsInfoEntryDto* entry = _configsManager.GetPlayerLevelsInfoForLevel(level);
    if (entry == nullptr)
        return true;
    if (entry->MoneyReward.CompareTo(BigInt()) > 0)
        AddMoneyNoMultipliers(entry->MoneyReward);
    // The check matters beyond the amount: AddHardCurrency plays its sound whatever it is given,
    // so a zero reward would be heard.
    if (entry->HardCurrencyReward > 0)
        AddHardCurrency(entry->HardCurrencyReward, std::string(LevelUpSourceTag));
    return true;
}

GameEnvironment PlayerInfoController::GetCurrentGameEnvironment() const
{
    // Asked of the save service each time instead of being kept here. OfflineEarnings asks the
    // same source, so both work on the same world.
    return _saveManager.GetCurrentGameEnvironment();
}

std::string PlayerInfoController::GetEnvironmentPrefix() const
{
    return std::string(GameEnvironmentPrefix(GetCurrentGameEnvironment()));
}

// ---- Window flags and rating ----

void PlayerInfoController::SetOpenedTimeWarpsWindow(bool value)
{
    if (_openedTimeWarpsWindow == value)
        return;
    // The field changes before the event, so handlers read the new value; the check above keeps a
    // repeated value from raising it again.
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
    // A repeated call is logged but does no harm to the state: the flag simply stays set.
    _rateUsCompleted = true;
}

// ---- Daily bonus ----

void PlayerInfoController::GiveDailyBonusRewards()
{
    const int payments = _dailyBonus.ClaimDuePayments();
    const std::string tag(DailyBonusSourceTag);
    // Payments are made one by one: two due ones give 50 gems twice, with two sounds and two
    // entries under the daily bonus tag, not one of 100.
    for (int i = 0; i < payments; ++i)
        AddHardCurrency(DailyBonusHardCurrency, tag);
}

// ---- Life cycle ----

void PlayerInfoController::Update()
{
    // Until LoadGameData has finished, the parts do not hold the player's state, so nothing may
    // advance or expire.
    if (!_isInitialized)
        return;
    _progression.Update();
    // Switched on but no longer active means the boost has run out since it was last applied, and
    // the change of state is made here, on the frame that notices it.
    if (_boosts.IsSpeedBoostSwitchedOn() && !IsSpeedBoostActive())
        SpeedBoostChangeState(false);
    if (_boosts.IsIncomeBoostSwitchedOn() && !IsIncomeBoostActive())
        IncomeBoostChangeState(false);
    UpdateSpinAttempts(false);
}

// The order matters. The parts are restored first, then the offline reward and daily bonus are
// paid into them, and then balances, boosts and upgrades are announced. Without an entry for the
// current world nothing is restored and the controller stays uninitialized, so Update keeps doing
// nothing.
void PlayerInfoController::LoadGameData(GameSaveDtoV2& document)
{
    PlayerInfoSaveEntryDtoV2* entry = CurrentWorldEntry(document);
    if (entry == nullptr)
        return;
    GlobalPlayerInfoSaveEntryDto& global = document.GlobalPlayerInfoSaveEntryDto;

    // A document without a first launch time gets the current time, which the next save then
    // writes into it.
    _timeOfFirstLunch = document.TimeOfFirstLunch.value_or(_clock.UtcNow());
    _wallet.Restore(entry->Money, entry->MoneyEarnedAllTime, global.MoneyEarnedAllTimeGlobal,
                    global.HardCurrency);
    // SaveGameData leaves the paid mark out when no level is owed, and 0 is passed on for that
    // absent mark.
    _progression.Restore(entry->Level, entry->Experience, entry->MaxGameItemLevelReached,
                         entry->LevelRewardsPaidUpTo.value_or(0));
    _rateUsCompleted = global.RateUsCompleted;

    // The slots must be bound to the saved times before the forced update works on them.
    _spinAttempts.Bind(entry->SpinAttemptsAvailabilityTimes);
    _spinAttempts.Update(true);
    FreeLuckySpinAvailabilityTime = entry->FreeLuckySpinAvailabilityTime;
    // From here the quests work directly on the document's list, so the document must outlive this
    // use and its entry must not move.
    _questsProgress = &entry->QuestsProgress;

    _upgrades.Restore(entry->IncomeUpgradeLevel, entry->SpeedUpgradeLevel, entry->ShopDiscountUpgradeLevel);
    _boosts.Restore(entry->SpeedTimedBonusFinishTime, entry->IncomeTimedBonusFinishTime,
                    _configsManager.GetSpeedTimedBonusMultiplier(),
                    _configsManager.GetIncomeTimedBonusMultiplier());
    _itemOffers.Restore(entry->TimeWhenGameItemForAdsAvailable, entry->TimeWhenGameItemUpgradeAvailable);
    _dailyBonus.Restore(global.NextDailyBonusAvailableTime);

    _prices.Init(*entry);
    // The wallet has to be restored before this, or the restored balance would overwrite the
    // payment. Passing no elapsed time makes the absence count from the entry's save time.
    GiveOfflineReward(&document, std::nullopt);
    GiveDailyBonusRewards();

    // Announced after both payments, so the balances sent out include them.
    _wallet.AnnounceBalances();

    if (IsIncomeBoostActive())
        IncomeBoostChangeState(true);
    if (IsSpeedBoostActive())
        SpeedBoostChangeState(true);
    _upgrades.AnnounceAll();

    const NotificationsStatus& saved = global.NotificationsStatuses;
    // Flags are merged, not replaced: a window opened before loading stays opened even if the save
    // says otherwise.
    OpenedAchievementsWindow = OpenedAchievementsWindow || saved.OpenedAchievementsWindow;
    OpenedLuckySpinWindow = OpenedLuckySpinWindow || saved.OpenedLuckySpinWindow;
    OpenedSkinsWindow = OpenedSkinsWindow || saved.OpenedSkinsWindow;
    OpenedMapWindow = OpenedMapWindow || saved.OpenedMapWindow;
    OpenedRoomWindow = OpenedRoomWindow || saved.OpenedRoomWindow;
    // These two flags go through their setters so that their events are raised.
    if (!_openedTimeWarpsWindow && saved.OpenedTimeWarpsWindow)
        SetOpenedTimeWarpsWindow(true);
    if (!_openedCrossPromoWindow && saved.OpenedCrossPromoWindow)
        SetOpenedCrossPromoWindow(true);

    // Set before the last two calls, so code that reacts to them finds IsInitialized true.
    _isInitialized = true;
    _progression.FinishLoading();
    OnPlayerInfoInitialized.Raise();
}

// Run by the save subscription. It writes the shared data and the entry of the current world;
// entries of other worlds are left as they are.
void PlayerInfoController::SaveGameData(GameSaveDtoV2& document) const
{
    PlayerInfoSaveEntryDtoV2* entry = CurrentWorldEntry(document);
    if (entry == nullptr)
        return;
    GlobalPlayerInfoSaveEntryDto& global = document.GlobalPlayerInfoSaveEntryDto;

    entry->Money = _wallet.Money().Clone();
    entry->MoneyEarnedAllTime = _wallet.MoneyEarnedAllTime().Clone();
    global.MoneyEarnedAllTimeGlobal = _wallet.MoneyEarnedAllTimeGlobal().Clone();
    global.HardCurrency = _wallet.HardCurrency();
    // LoadGameData does not read this back into _income.
    entry->Income = _income.Clone();
    entry->Level = _progression.PlayerLevel();
    entry->Experience = _progression.PlayerExperience();
    entry->MaxGameItemLevelReached = _progression.MaxGameItemLevelReached();
    // Kept only while a level is owed, so a level edited by hand (or by a tool) never owes the
    // levels below it.
    const int paidUpTo = _progression.LevelRewardsPaidUpTo();
    // At level 7 with rewards paid up to 5, the 5 is stored and levels 6 and 7 stay owed. Paid up
    // to 7, nothing is stored.
    entry->LevelRewardsPaidUpTo =
        paidUpTo < _progression.PlayerLevel() ? std::optional<int>(paidUpTo) : std::nullopt;
    global.RateUsCompleted = _rateUsCompleted;
    _spinAttempts.SaveTo(entry->SpinAttemptsAvailabilityTimes);
    entry->FreeLuckySpinAvailabilityTime = FreeLuckySpinAvailabilityTime;

    entry->IncomeUpgradeLevel = _upgrades.IncomeLevel();
    entry->ShopDiscountUpgradeLevel = _upgrades.ShopDiscountLevel();
    entry->SpeedUpgradeLevel = _upgrades.SpeedLevel();
    entry->IncomeTimedBonusFinishTime = _boosts.IncomeFinishTime();
    entry->SpeedTimedBonusFinishTime = _boosts.SpeedFinishTime();
    entry->TimeWhenGameItemForAdsAvailable = _itemOffers.FreeItemForAdsTime();
    entry->TimeWhenGameItemUpgradeAvailable = _itemOffers.UpgradeOfferTime();
    _prices.SaveTo(*entry);

    global.NextDailyBonusAvailableTime = _dailyBonus.NextAvailableTime();
    // After loading, the pointer normally leads to this very list and there is nothing to copy.
    // The copy is for a document whose list is not the one in use.
    if (_questsProgress != &entry->QuestsProgress)
        entry->QuestsProgress = *_questsProgress;

    // A flag already set in the document survives, so saving can turn these on but not off.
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

// Loading and saving both pass through here, so a world without an entry is neither read nor
// written.
PlayerInfoSaveEntryDtoV2* PlayerInfoController::CurrentWorldEntry(GameSaveDtoV2& document) const
{
    PlayerInfoSaveEntryDtoV2* entry = _saveManager.GetCurrentGameEnvironmentDtoFromSaveFile(document);
    if (entry == nullptr)
        Engine::Log::Error("The save file has no player info for {0}.",
                           GameEnvironmentName(GetCurrentGameEnvironment()));
    return entry;
}

} // namespace ZembraClicker
