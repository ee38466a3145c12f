/*
 * Builds a player world whose balance holds a known set of quests and gives tests short ways to
 * drive and read them. The rows become JSON text, which the fixture splices over the empty quest
 * list of the economy's balance. It then rebuilds configs, save and player in that order, each
 * step needing the one before, and puts a quests manager on top. Claimable and hard currency
 * events are gathered in vectors for tests to compare.
 */
#pragma once
// The economy's small world with a handful of quests: the two daily ones, a merge chain of two
// achievements, an ads chain unlocked at level 3, collect quests for levels 5 and 7, and one
// achievement whose reward type is unknown. A quests manager listens to the loaded player.
#include "../economy/EconomyTestWorld.h"
#include "meta/QuestsManager.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace ZembraClicker::Testing
{

// One row a quest, written into the balance document by QuestsInfoText.
struct QuestRow
{
    int id;
    const char* text;
    const char* type;
    int unlockedAtLevel;
    const char* criteria;
    int criteriaValue;
    // Goes out as AdditionalCriteriaValue; in the GameItemsOfLevelCollected rows it is the item
    // level, 5 or 7.
    int additionalValue;
    const char* rewardType;
    int rewardValue;
};

// Rows with unlockedAtLevel 1 (1, 2, 101 and 102) form the starting quests of the fixture's save,
// so changing that column changes what every test begins with.
inline constexpr QuestRow QuestRows[] = {
    {1, "q1", "Daily", 1, "GameItemsMerged", 3, 0, "HardCurrency", 10},
    {2, "q2", "Daily", 1, "RewardedAdsWatched", 2, 0, "SoftCurrency", 500},
    {101, "a", "Achievement", 1, "GameItemsMerged", 10, 0, "HardCurrency", 5},
    {102, "a", "Achievement", 1, "GameItemsMerged", 50, 0, "HardCurrency", 20},
    {201, "a", "Achievement", 3, "RewardedAdsWatched", 3, 100, "HardCurrency", 7},
    {305, "a", "Achievement", 4, "GameItemsOfLevelCollected", 2, 5, "HardCurrency", 15},
    {307, "a", "Achievement", 6, "GameItemsOfLevelCollected", 1, 7, "SoftCurrency", 900},
    {900, "a", "Achievement", 8, "GameItemsMerged", 1, 900, "Unknown", 99},
};

// The "QuestsInfo" member of the balance document holding every row.
inline std::string QuestsInfoText()
{
    nlohmann::json quests = nlohmann::json::array();
    for (const QuestRow& row : QuestRows)
        quests.push_back(
            {{"Id", row.id},
             {"Text", row.text},
             {"QuestType", row.type},
             {"UnlockedAtLevel", row.unlockedAtLevel},
             {"CompleteCriteria",
              {{"CriteriaType", row.criteria},
               {"CriteriaValue", row.criteriaValue},
               {"AdditionalCriteriaValue", row.additionalValue}}},
             {"QuestReward", {{"GameRewardType", row.rewardType}, {"GameRewardValue", row.rewardValue}}}});
    // A bare member without outer braces, because it replaces another member inside an existing
    // object.
    return "\"QuestsInfo\": " + quests.dump();
}

class QuestsTest : public EconomyTest
{
protected:
    QuestsTest()
    {
        std::string balance = EconomyBalanceText;
        const std::string empty = R"("QuestsInfo": [])";
        // The match is exact, spacing included. If the economy text no longer holds this member,
        // find gives npos and replace throws std::out_of_range.
        balance.replace(balance.find(empty), empty.size(), QuestsInfoText());
        // Replacing configs destroys the previous manager, so player and tutorial go first and
        // cannot be left referring to it.
        player.reset();
        tutorial.reset();
        source.Assets["Balance.json"] = balance;
        configs = std::make_unique<ConfigsManager>(source);
        SaveDefaultsSource defaults;
        defaults.CurrentGameEnvironment = [] { return GameEnvironment::Dragons; };
        // Reads configs when called, not when assigned, so configs must already hold the new
        // balance when the default save is generated.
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
        // Build has to leave a player behind, since it was reset above and is dereferenced here.
        quests = std::make_unique<QuestsManager>(*player, *configs, clock);
        claimable = Engine::Subscription(quests->OnClaimableRewardAvailableChanged,
                                         [this](bool available) { claimableSent.push_back(available); });
        hardCurrency =
            Engine::Subscription(player->OnHardCurrencyReceived, [this](int amount, const std::string& tag)
                                 { hardCurrencyReceived.emplace_back(amount, tag); });
        LoadQuietly();
        // Drops what loading announced, so tests see only later changes; hardCurrencyReceived is
        // not cleared.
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
        // -1 means the quest has no entry, as distinct from an entry at progress 0.
        return entry ? entry->QuestProgress : -1;
    }
    // The default level 2 matches neither collect quest.
    void Merges(int count, int level = 2)
    {
        for (int i = 0; i < count; ++i)
            quests->MergedGameItem(level);
    }

    std::unique_ptr<QuestsManager> quests;
    std::vector<bool> claimableSent;
    std::vector<std::pair<int, std::string>> hardCurrencyReceived;
    // The subscriptions are declared last and so destroyed first, before the vectors their
    // callbacks fill and before quests.
    Engine::Subscription claimable;
    Engine::Subscription hardCurrency;
};

} // namespace ZembraClicker::Testing
