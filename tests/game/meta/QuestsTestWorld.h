#pragma once
// The economy's small world with a handful of quests: the two daily ones, a merge chain of two
// achievements, an ads chain unlocked at level 3, collect quests for levels 5 and 7, and one
// achievement whose reward type is unknown. A quests manager listens to the loaded player.
#include "../economy/EconomyTestWorld.h"
#include "meta/QuestsManager.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZembraClicker::Testing
{

inline const char* QuestsInfoText = R"("QuestsInfo": [
  {"Id": 1, "Text": "q1", "QuestType": "Daily", "UnlockedAtLevel": 1,
   "CompleteCriteria": {"CriteriaType": "GameItemsMerged", "CriteriaValue": 3, "AdditionalCriteriaValue": 0},
   "QuestReward": {"GameRewardType": "HardCurrency", "GameRewardValue": 10}},
  {"Id": 2, "Text": "q2", "QuestType": "Daily", "UnlockedAtLevel": 1,
   "CompleteCriteria": {"CriteriaType": "RewardedAdsWatched", "CriteriaValue": 2, "AdditionalCriteriaValue": 0},
   "QuestReward": {"GameRewardType": "SoftCurrency", "GameRewardValue": 500}},
  {"Id": 101, "Text": "a", "QuestType": "Achievement", "UnlockedAtLevel": 1,
   "CompleteCriteria": {"CriteriaType": "GameItemsMerged", "CriteriaValue": 10, "AdditionalCriteriaValue": 0},
   "QuestReward": {"GameRewardType": "HardCurrency", "GameRewardValue": 5}},
  {"Id": 102, "Text": "a", "QuestType": "Achievement", "UnlockedAtLevel": 1,
   "CompleteCriteria": {"CriteriaType": "GameItemsMerged", "CriteriaValue": 50, "AdditionalCriteriaValue": 0},
   "QuestReward": {"GameRewardType": "HardCurrency", "GameRewardValue": 20}},
  {"Id": 201, "Text": "a", "QuestType": "Achievement", "UnlockedAtLevel": 3,
   "CompleteCriteria": {"CriteriaType": "RewardedAdsWatched", "CriteriaValue": 3, "AdditionalCriteriaValue": 100},
   "QuestReward": {"GameRewardType": "HardCurrency", "GameRewardValue": 7}},
  {"Id": 305, "Text": "a", "QuestType": "Achievement", "UnlockedAtLevel": 4,
   "CompleteCriteria": {"CriteriaType": "GameItemsOfLevelCollected", "CriteriaValue": 2, "AdditionalCriteriaValue": 5},
   "QuestReward": {"GameRewardType": "HardCurrency", "GameRewardValue": 15}},
  {"Id": 307, "Text": "a", "QuestType": "Achievement", "UnlockedAtLevel": 6,
   "CompleteCriteria": {"CriteriaType": "GameItemsOfLevelCollected", "CriteriaValue": 1, "AdditionalCriteriaValue": 7},
   "QuestReward": {"GameRewardType": "SoftCurrency", "GameRewardValue": 900}},
  {"Id": 900, "Text": "a", "QuestType": "Achievement", "UnlockedAtLevel": 8,
   "CompleteCriteria": {"CriteriaType": "GameItemsMerged", "CriteriaValue": 1, "AdditionalCriteriaValue": 900},
   "QuestReward": {"GameRewardType": "Unknown", "GameRewardValue": 99}}
])";

class QuestsTest : public EconomyTest
{
protected:
    QuestsTest()
    {
        std::string balance = EconomyBalanceText;
        const std::string empty = R"("QuestsInfo": [])";
        balance.replace(balance.find(empty), empty.size(), QuestsInfoText);
        player.reset();
        tutorial.reset();
        source.Assets["Balance.json"] = balance;
        configs = std::make_unique<ConfigsManager>(source);
        SaveDefaultsSource defaults;
        defaults.CurrentGameEnvironment = [] { return GameEnvironment::Dragons; };
        defaults.StartingQuestIds = [this]
        {
            std::vector<int> ids;
            for (const auto& quest : configs->GetBalanceConfigDto().QuestsInfo)
                if (quest.UnlockedAtLevel <= 1)
                    ids.push_back(quest.Id);
            return ids;
        };
        saves = std::make_unique<SaveManager>(clock, files, folder.Path(), defaults);
        document = saves->GenerateDefaultSaveFileV2();
        Build();
        quests = std::make_unique<QuestsManager>(*player, *configs, clock);
        claimable = Engine::Subscription(quests->OnClaimableRewardAvailableChanged,
                                         [this](bool available) { claimableSent.push_back(available); });
        hardCurrency =
            Engine::Subscription(player->OnHardCurrencyReceived, [this](int amount, const std::string& tag)
                                 { hardCurrencyReceived.emplace_back(amount, tag); });
        LoadQuietly();
        claimableSent.clear();
    }

    // Quest id and progress of every entry, in list order.
    std::vector<std::pair<int, int>> ProgressList() const
    {
        std::vector<std::pair<int, int>> list;
        for (const auto& entry : player->QuestsProgress())
            list.emplace_back(entry.QuestId, entry.QuestProgress);
        return list;
    }
    int ProgressOf(int questId) const
    {
        const PlayerQuestInfo* entry = quests->Progress(questId);
        return entry ? entry->QuestProgress : -1;
    }
    void Merges(int count, int level = 2)
    {
        for (int i = 0; i < count; ++i)
            quests->MergedGameItem(level);
    }

    std::unique_ptr<QuestsManager> quests;
    std::vector<bool> claimableSent;
    std::vector<std::pair<int, std::string>> hardCurrencyReceived;
    Engine::Subscription claimable;
    Engine::Subscription hardCurrency;
};

} // namespace ZembraClicker::Testing
