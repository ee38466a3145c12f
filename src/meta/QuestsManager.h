#pragma once
// The quests of the current world: two daily quests that start again at local midnight after
// they are claimed, and achievements in chains, paid once. It adds the quests the player's
// highest creature level unlocks, counts merges, collected creatures and finished videos into
// the progress list the player state keeps (and saves with the world's entry), validates and
// pays claims, and tells the main screen whether a reward is waiting.
//
// The progress list is looked up afresh every time: entries are appended as quests unlock, so
// a reference held across frames would not survive the list growing.
#include "config/BalanceConfigDto.h"
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"
#include "engine/base/Event.h"
#include "foundation/LogicCriteriaType.h"
#include "save/PlayerInfoSaveEntryDtoV2.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ZembraClicker
{

class ConfigsManager;
class PlayerInfoController;

class QuestsManager
{
public:
    static constexpr int DailyQuest1Id = 1;
    static constexpr int DailyQuest2Id = 2;
    static constexpr std::string_view RewardSourceTag = "quest_reward";

    // Subscribes to the player's new highest levels, merges and initialisation.
    QuestsManager(PlayerInfoController& playerInfoController, const ConfigsManager& configsManager,
                  const Engine::Clock& clock);
    QuestsManager(const QuestsManager&) = delete;
    QuestsManager& operator=(const QuestsManager&) = delete;

    // The ads' "a video ended with its reward" event; each one counts once.
    void ListenToRewardedAds(Engine::Event<>& rewardedAdWatched);

    // ---- Unlocking ----
    void PlayerOpenedNewMaxLevelGameItem(int newLevel);
    void AddQuestsToActiveByLevel(int newLevel, std::vector<PlayerQuestInfo>& activeQuests) const;
    // Appends, in the given order, a fresh entry for every quest that has none yet.
    static void AddQuestsToActive(std::vector<PlayerQuestInfo>& activeQuests,
                                  const std::vector<const QuestInfoEntryDto*>& unlockedQuests);

    // ---- Counting ----
    // A merge made a creature of this level.
    void MergedGameItem(int newGameItemLevel);
    // A new creature of this level arrived on the board (merged, bought or spawned).
    void NewGameItemCollected(int gameItemLevel);
    void WatchedRewardedAd();
    // additionalCriteriaValue 0 counts every quest of the type, whatever its qualifier.
    void IncrementActiveUserQuestsProgressWithType(LogicCriteriaType type, int additionalCriteriaValue);

    // ---- Claiming ----
    // Marks the quest claimed and pays its reward; a daily quest goes back to 0 and waits for
    // the next local midnight. Returns the reward claimed, or nothing when the quest is unknown,
    // already claimed or not at its target (then nothing changes and nothing is paid).
    std::optional<GameReward> ClaimReward(int questId);
    void RewardClaimed(int questId);
    bool IsClaimable(int questId) const;

    void UpdateClaimableRewardAvailableStatus();
    bool IsAnyRewardClaimable() const;
    Engine::Event<bool> OnClaimableRewardAvailableChanged;

    // ---- Daily cycle ----
    // Each frame once the game is loaded: a claimed daily quest whose next start has come
    // counts again.
    void Update();
    // The local midnight that ends the day after localNow's date began: tomorrow's 00:00.
    static Engine::DateTimeOffset NextDailyCycleStart(Engine::DateTimeOffset localNow);

    // ---- Reading ----
    // The first progress entry of the quest, or none.
    const PlayerQuestInfo* Progress(int questId) const;
    // The achievements the window lists: per chain (qualifier), the open one with the smallest
    // target, chains in the order their first open entry appears in the progress list.
    std::vector<int> AchievementsToList() const;
    const QuestInfoEntryDto* QuestInfo(int questId) const;

private:
    PlayerQuestInfo* MutableProgress(int questId);
    void CheckQuestClaimable(const PlayerQuestInfo& entry);
    void ResetDailyQuestIfDue(int questId);

    PlayerInfoController& _playerInfoController;
    const ConfigsManager& _configsManager;
    const Engine::Clock& _clock;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace ZembraClicker
