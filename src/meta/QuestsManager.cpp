/*
 * Turns player events into quest progress and quest progress into payments. Events arrive through
 * subscriptions: a new highest level appends entries, while merges and watched videos raise the
 * counters of matching open entries. The progress list belongs to PlayerInfoController and is
 * shared by reference, and quest definitions are looked up by id in the configuration each time.
 * ClaimReward pays but does not raise the availability event; RewardClaimed does that, so it has
 * to follow a claim. Update has to run regularly, as it is what reopens claimed daily quests.
 */
#include "meta/QuestsManager.h"

#include "board/GameItem.h"
#include "config/ConfigsManager.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "foundation/BigInt.h"

#include <fmt/format.h>
#include <map>

namespace ZembraClicker
{

QuestsManager::QuestsManager(PlayerInfoController& playerInfoController, const ConfigsManager& configsManager,
                             const Engine::Clock& clock)
    : _playerInfoController(playerInfoController), _configsManager(configsManager), _clock(clock)
{
    _subscriptions.emplace_back(_playerInfoController.OnMaxGameItemLevelReachedChanged,
                                [this](int level) { PlayerOpenedNewMaxLevelGameItem(level); });
    _subscriptions.emplace_back(_playerInfoController.OnGameItemMerged,
                                [this](const Engine::Handle<GameItem>& item)
                                {
                                    // The handle may no longer lead to an item; such a merge is
                                    // not counted.
                                    if (const GameItem* merged = item.Get())
                                        MergedGameItem(merged->Level);
                                });
    _subscriptions.emplace_back(_playerInfoController.OnPlayerInfoInitialized,
                                [this]
                                {
                                    // A saved world may predate quests added to its configuration
                                    // since; what its highest level unlocks is added now.
                                    AddQuestsToActiveByLevel(_playerInfoController.MaxGameItemLevelReached(),
                                                             _playerInfoController.QuestsProgress());
                                    UpdateClaimableRewardAvailableStatus();
                                });
    UpdateClaimableRewardAvailableStatus();
}

void QuestsManager::ListenToRewardedAds(Engine::Event<>& rewardedAdWatched)
{
    _subscriptions.emplace_back(rewardedAdWatched, [this] { WatchedRewardedAd(); });
}

// ---- Unlocking ----

void QuestsManager::PlayerOpenedNewMaxLevelGameItem(int newLevel)
{
    AddQuestsToActiveByLevel(newLevel, _playerInfoController.QuestsProgress());
}

void QuestsManager::AddQuestsToActiveByLevel(int newLevel, std::vector<PlayerQuestInfo>& activeQuests) const
{
    std::vector<const QuestInfoEntryDto*> unlocked;
    // Takes everything up to the level, not just quests of exactly that level: a jump from 3 to 5
    // also brings in those of level 4. Quests already in the list are sorted out by
    // AddQuestsToActive.
    for (const auto& quest : _configsManager.GetBalanceConfigDto().QuestsInfo)
        if (quest.UnlockedAtLevel <= newLevel)
            unlocked.push_back(&quest);
    AddQuestsToActive(activeQuests, unlocked);
}

void QuestsManager::AddQuestsToActive(std::vector<PlayerQuestInfo>& activeQuests,
                                      const std::vector<const QuestInfoEntryDto*>& unlockedQuests)
{
    for (const QuestInfoEntryDto* quest : unlockedQuests)
    {
        if (!quest)
            continue;
        // Compares ids with the growing list, so an id that occurs twice among the unlocked quests
        // still gets one entry, and existing progress is never reset.
        bool present = false;
        for (const auto& entry : activeQuests)
            present = present || entry.QuestId == quest->Id;
        if (!present)
            activeQuests.push_back({quest->Id, 0, false, std::nullopt});
    }
}

// ---- Counting ----

void QuestsManager::MergedGameItem(int newGameItemLevel)
{
    // One merge counts for two kinds of quest: those that count merges, and, through the next
    // call, those that count creatures of the resulting level.
    IncrementActiveUserQuestsProgressWithType(LogicCriteriaType::GameItemsMerged, 0);
    NewGameItemCollected(newGameItemLevel);
}

void QuestsManager::NewGameItemCollected(int gameItemLevel)
{
    // Level 0 would mean "any level" below; no creature has it.
    if (gameItemLevel <= 0)
        return;
    IncrementActiveUserQuestsProgressWithType(LogicCriteriaType::GameItemsOfLevelCollected, gameItemLevel);
}

void QuestsManager::WatchedRewardedAd()
{
    IncrementActiveUserQuestsProgressWithType(LogicCriteriaType::RewardedAdsWatched, 0);
}

void QuestsManager::IncrementActiveUserQuestsProgressWithType(LogicCriteriaType type,
                                                              int additionalCriteriaValue)
{
    for (PlayerQuestInfo& entry : _playerInfoController.QuestsProgress())
    {
        // A claimed daily quest stays in the list but collects nothing until its reset clears this
        // flag.
        if (entry.QuestRewardClaimed)
            continue;
        const QuestInfoEntryDto* quest = QuestInfo(entry.QuestId);
        if (!quest || quest->CompleteCriteria.CriteriaType != type)
            continue;
        // For a collected creature of level 5, a quest with qualifier 5 counts and one with
        // qualifier 7 does not.
        if (additionalCriteriaValue != 0 &&
            quest->CompleteCriteria.AdditionalCriteriaValue != additionalCriteriaValue)
            continue;
        // Progress stops at the target, so the event fires once on reaching it. With a target of
        // 10, the tenth merge moves 9 to 10 and raises it; the eleventh changes nothing.
        if (entry.QuestProgress < quest->CompleteCriteria.CriteriaValue)
        {
            ++entry.QuestProgress;
            CheckQuestClaimable(entry);
        }
    }
}

void QuestsManager::CheckQuestClaimable(const PlayerQuestInfo& entry)
{
    const QuestInfoEntryDto* quest = QuestInfo(entry.QuestId);
    // Raises true or nothing at all. Switching the signal off needs the look over all quests in
    // UpdateClaimableRewardAvailableStatus, as another reward may still be waiting.
    if (quest && !entry.QuestRewardClaimed && entry.QuestProgress >= quest->CompleteCriteria.CriteriaValue)
        OnClaimableRewardAvailableChanged.Raise(true);
}

// ---- Claiming ----

bool QuestsManager::IsClaimable(int questId) const
{
    const PlayerQuestInfo* entry = Progress(questId);
    const QuestInfoEntryDto* quest = QuestInfo(questId);
    return entry && quest && !entry->QuestRewardClaimed &&
           entry->QuestProgress >= quest->CompleteCriteria.CriteriaValue;
}

std::optional<GameReward> QuestsManager::ClaimReward(int questId)
{
    // The button may be pressed twice before the list refreshes; only the first press pays.
    if (!IsClaimable(questId))
        return std::nullopt;
    // Both lookups can be dereferenced without a check because IsClaimable has just found the
    // entry and its definition.
    PlayerQuestInfo& entry = *MutableProgress(questId);
    const QuestInfoEntryDto& quest = *QuestInfo(questId);
    // Marked before the payment, so that code reached through the currency change already sees the
    // quest as claimed and cannot claim it again.
    entry.QuestRewardClaimed = true;
    if (quest.QuestType == QuestType::Daily)
    {
        // The claimed flag stays set while the progress returns to 0; together they keep the quest
        // idle until ResetDailyQuestIfDue clears the flag.
        entry.QuestProgress = 0;
        entry.NextQuestAvailableTime = NextDailyCycleStart(_clock.LocalNow());
    }
    const GameReward& reward = quest.QuestReward;
    switch (reward.GameRewardType)
    {
    case GameRewardType::HardCurrency:
        _playerInfoController.AddHardCurrency(reward.GameRewardValue, std::string(RewardSourceTag));
        break;
    case GameRewardType::SoftCurrency:
        _playerInfoController.AddMoneyNoMultipliers(BigInt(reward.GameRewardValue));
        break;
    default:
        Engine::Log::Error(fmt::format("Trying to give unknown reward type for quest: {0}, amount: {1}",
                                       GameRewardTypeName(reward.GameRewardType), reward.GameRewardValue));
        break;
    }
    return reward;
}

void QuestsManager::RewardClaimed(int)
{
    // Recomputed from all quests and not simply set to false, since a second finished quest keeps
    // the signal on.
    UpdateClaimableRewardAvailableStatus();
}

void QuestsManager::UpdateClaimableRewardAvailableStatus()
{
    OnClaimableRewardAvailableChanged.Raise(IsAnyRewardClaimable());
}

bool QuestsManager::IsAnyRewardClaimable() const
{
    for (const auto& entry : _playerInfoController.QuestsProgress())
        if (IsClaimable(entry.QuestId))
            return true;
    return false;
}

// ---- Daily cycle ----

void QuestsManager::Update()
{
    // Daily quests restart by these two ids, not by their type, so another daily quest would need
    // its own call here.
    ResetDailyQuestIfDue(DailyQuest1Id);
    ResetDailyQuestIfDue(DailyQuest2Id);
}

void QuestsManager::ResetDailyQuestIfDue(int questId)
{
    PlayerQuestInfo* entry = MutableProgress(questId);
    // A finished daily quest that was not claimed keeps its progress past midnight; the cycle
    // starts from the claim.
    if (!entry || !entry->QuestRewardClaimed)
        return;
    // A claimed entry without a stored time is due at once.
    if (entry->NextQuestAvailableTime && _clock.UtcNow() < *entry->NextQuestAvailableTime)
        return;
    // The stored time is left in place and overwritten by the next claim.
    entry->QuestRewardClaimed = false;
    CheckQuestClaimable(*entry);
}

Engine::DateTimeOffset QuestsManager::NextDailyCycleStart(Engine::DateTimeOffset localNow)
{
    // A day is added first and the time of day cut off after: 23:50 today becomes 23:50 tomorrow,
    // then tomorrow's 00:00, ten minutes away.
    return localNow.AddSeconds(86400.0).Date();
}

// ---- Reading ----

const PlayerQuestInfo* QuestsManager::Progress(int questId) const
{
    // The returned pointer leads into the list's own storage, so it must not be used after entries
    // have been appended.
    for (const auto& entry : _playerInfoController.QuestsProgress())
        if (entry.QuestId == questId)
            return &entry;
    return nullptr;
}

PlayerQuestInfo* QuestsManager::MutableProgress(int questId)
{
    for (auto& entry : _playerInfoController.QuestsProgress())
        if (entry.QuestId == questId)
            return &entry;
    return nullptr;
}

const QuestInfoEntryDto* QuestsManager::QuestInfo(int questId) const
{
    return _configsManager.GetQuestInfoById(questId);
}

std::vector<int> QuestsManager::AchievementsToList() const
{
    // The map sorts by chain key, so the order in which chains first appear is kept separately
    // here.
    std::vector<int> chainOrder;
    std::map<int, const QuestInfoEntryDto*> bestOfChain;
    for (const auto& entry : _playerInfoController.QuestsProgress())
    {
        if (entry.QuestRewardClaimed || entry.NextQuestAvailableTime)
            continue;
        const QuestInfoEntryDto* quest = QuestInfo(entry.QuestId);
        if (!quest || quest->QuestType != QuestType::Achievement)
            continue;
        // The qualifier alone is the key: achievements of different criteria types with the same
        // qualifier compete for one place.
        const int chain = quest->CompleteCriteria.AdditionalCriteriaValue;
        auto [it, added] = bestOfChain.emplace(chain, quest);
        // A chain keeps its place from the first open entry while its quest may be replaced. Open
        // targets 50, 10 and 100 in one chain leave the quest with target 10; on equal targets the
        // earlier one stays.
        if (added)
            chainOrder.push_back(chain);
        else if (quest->CompleteCriteria.CriteriaValue < it->second->CompleteCriteria.CriteriaValue)
            it->second = quest;
    }
    std::vector<int> ids;
    ids.reserve(chainOrder.size());
    for (int chain : chainOrder)
        ids.push_back(bestOfChain[chain]->Id);
    return ids;
}

} // namespace ZembraClicker
