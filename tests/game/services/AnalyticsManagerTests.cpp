// The analytics catalogue: names and parameters of every event, the world prefix, the handlers
// on the player state and their move to the next main scene's player state.
#include "../economy/EconomyTestWorld.h"
#include "engine/platform/IAnalytics.h"
#include "services/AnalyticsManager.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace ZembraClicker::Testing
{
namespace
{

struct SentEvent
{
    std::string name;
    nlohmann::json parameters;
};

// Keeps the events in the order they were sent, so a test can compare a whole list at once.
class RecordingAnalytics final : public Engine::IAnalytics
{
public:
    std::vector<SentEvent> Sent;
    // When set, LogEvent throws before it records, so a failed event does not show up in Sent.
    bool Throw = false;
    void LogEvent(const std::string& name, const nlohmann::json& parameters) override
    {
        if (Throw)
            throw std::runtime_error("sink is down");
        Sent.push_back({name, parameters});
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : Sent)
            names.push_back(e.name);
        return names;
    }
};

class AnalyticsManagerTest : public EconomyTest
{
protected:
    // The manager is given the address of the sink, so the sink has to be declared first: it is
    // then built before the manager and destroyed after it.
    RecordingAnalytics sink;
    AnalyticsManager analytics{&sink};
};

TEST_F(AnalyticsManagerTest, LevelUpCarriesTheWorldPrefixTheLevelAndTheTopItemLevel)
{
    currentWorld = GameEnvironment::Monsters;
    document = saves->GenerateDefaultSaveFileV2();
    Build();
    LoadQuietly();
    // The level is raised before Initialize, so the 7 expected below must be read from the player
    // state and cannot come from an event the manager has heard.
    player->UpdateMaxGameItemLevelReached(7);
    analytics.Initialize(*player);
    // Drops whatever was sent during the set-up, so the count below is about SendLevelUp alone.
    sink.Sent.clear();
    analytics.SendLevelUp(5);
    ASSERT_EQ(sink.Sent.size(), 1u);
    EXPECT_EQ(sink.Sent[0].name, "mm_level_5");
    // Both numbers travel as strings, and 5 stands in the name as well as in af_level.
    EXPECT_EQ(sink.Sent[0].parameters, (nlohmann::json{{"af_level", "5"}, {"max_item_level", "7"}}));
}

struct PrefixCase
{
    const char* name;
    GameEnvironment world;
    const char* prefix;
};

// Adds the parameter to the manager fixture, so TEST_P bodies can use the player, the sink and
// GetParam together.
class AnalyticsPrefixTest : public AnalyticsManagerTest, public ::testing::WithParamInterface<PrefixCase>
{
};

TEST_P(AnalyticsPrefixTest, WorldEventsStartWithTheWorldsPrefix)
{
    currentWorld = GetParam().world;
    Build();
    analytics.Initialize(*player);
    // The arguments within a call differ from each other, so a swapped pair would show in the
    // name: 2, 4 and 3 must end up as _2_4_3.
    analytics.SendNewMaxGameItemLevelAchieved(12);
    analytics.SendRoomItemBought(2, 4, 3);
    analytics.SendRoomItemOwnedCount(2, 9);
    const std::string p = GetParam().prefix;
    EXPECT_EQ(sink.Names(),
              (std::vector<std::string>{p + "max_item_level_achieved_12", p + "roomItemSkinBought_2_4_3",
                                        p + "roomSkinsBoughtTotal_2_9"}));
    // These events carry their data in the name, and their parameters stay empty.
    for (const auto& e : sink.Sent)
        EXPECT_TRUE(e.parameters.empty()) << e.name;
}

// The value 7 is cast because it belongs to no world, which leads to the fallback prefix na_.
INSTANTIATE_TEST_SUITE_P(Worlds, AnalyticsPrefixTest,
                         ::testing::Values(PrefixCase{"Dragons", GameEnvironment::Dragons, "md_"},
                                           PrefixCase{"Monsters", GameEnvironment::Monsters, "mm_"},
                                           PrefixCase{"BabyDragons", GameEnvironment::BabyDragons, "bd_"},
                                           PrefixCase{"Unknown", static_cast<GameEnvironment>(7), "na_"}),
                         CaseName);

TEST_F(AnalyticsManagerTest, EventsWithoutAWorldPrefix)
{
    // Initialize is not called here. The names still come out without na_, so these events do not
    // ask for a world at all.
    analytics.SendHardCurrencyRecieved(30, "quest_reward");
    analytics.SendHardCurrencySpent(5, "lucky_spin");
    analytics.SendTutorialFullCompletion();
    analytics.SendUfoWindowOpened("IncomeBoost");
    analytics.SendUfoRewardClaimed("LootBoxes", "hard_currency");
    analytics.SendCrossPromoWindowOpened();
    analytics.SendCrossPromoClicked("tower_tales");
    EXPECT_EQ(sink.Names(),
              (std::vector<std::string>{"hard_recieved_quest_reward", "hard_spend_lucky_spin",
                                        "af_tutorial_completion", "ufo_window_opened_IncomeBoost",
                                        "ufo_reward_claimed_LootBoxes_hard_currency",
                                        "cross_promo_window_opened", "cross_promo_clicked_tower_tales"}));
}

TEST_F(AnalyticsManagerTest, AdViewNamesTheVideoTheRewardTheCountAndTheLevel)
{
    analytics.SendAdView("rewarded", "double_offline", 3, 12);
    // ASSERT rather than EXPECT, because the lines below read the first element and must not run
    // on an empty list.
    ASSERT_EQ(sink.Sent.size(), 1u);
    EXPECT_EQ(sink.Sent[0].name, "ad_view");
    EXPECT_EQ(sink.Sent[0].parameters, (nlohmann::json{{"af_level", "12"},
                                                       {"counter", "3"},
                                                       {"item_received", "double_offline"},
                                                       {"ad_type", "rewarded"}}));
}

TEST_F(AnalyticsManagerTest, OnlyThreeTutorialStepsReportTheirMilestone)
{
    // Goes through all ids from 0 to 60 and compares the complete list, so a step that should stay
    // silent fails the test as well. The order of the names also shows that the three reporting
    // steps have rising ids.
    for (int id = 0; id <= 60; ++id)
        analytics.SendTutorialStepCompleted(static_cast<TutorialSteps>(id));
    EXPECT_EQ(sink.Names(), (std::vector<std::string>{"tutorial_step_complete_1", "tutorial_step_complete_2",
                                                      "tutorial_step_complete_3"}));
    // Asks the mapping directly, since the list above shows that three steps report but not which
    // ones.
    EXPECT_EQ(AnalyticsManager::TutorialMilestoneOf(TutorialSteps::CloseNewGameItemMergedWindow2), 1);
    EXPECT_EQ(AnalyticsManager::TutorialMilestoneOf(TutorialSteps::SpeedBoostClose1), 2);
    EXPECT_EQ(AnalyticsManager::TutorialMilestoneOf(TutorialSteps::UfoWindowFreeButtonTap1), 3);
}

TEST_F(AnalyticsManagerTest, PlayerStateEventsReachAnalyticsOnceAfterANewMainScene)
{
    LoadQuietly();
    analytics.Initialize(*player);
    // No Send method is called in this test. The events have to come from the handlers that
    // Initialize put on the player state.
    player->AddHardCurrency(10, "daily_reward");
    ASSERT_TRUE(player->TryRemoveHardCurrency(4, "skins_shop"));
    // The next main scene: a new player state; the old one is gone.
    Build();
    LoadQuietly();
    // The second call has to move the handlers to the new player state. If they were attached
    // twice, the counts below would be 2, and if they stayed behind they would be 0.
    analytics.Initialize(*player);
    player->AddHardCurrency(2, "hard_for_ads");
    player->AddExperience(10); // level 1 needs 10 to reach level 2
    player->UpdateMaxGameItemLevelReached(3);
    const auto names = sink.Names();
    // Counting by name leaves room for other events in the list. A count of 1 means that the event
    // was neither lost nor repeated by the change of scene.
    EXPECT_EQ(std::count(names.begin(), names.end(), "hard_recieved_daily_reward"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "hard_spend_skins_shop"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "hard_recieved_hard_for_ads"), 1);
    EXPECT_EQ(std::count(names.begin(), names.end(), "md_level_2"), 1) << testing::PrintToString(names);
    EXPECT_EQ(std::count(names.begin(), names.end(), "md_max_item_level_achieved_3"), 1)
        << testing::PrintToString(names);
}

TEST_F(AnalyticsManagerTest, AGonePlayerStateLeavesTheNextEventsWithoutAWorld)
{
    analytics.Initialize(*player);
    // The player state goes away while the manager is still initialized with it. The manager has
    // to notice this and fall back to the prefix na_ and the item level 0.
    player.reset();
    analytics.SendLevelUp(4);
    ASSERT_EQ(sink.Sent.size(), 1u);
    EXPECT_EQ(sink.Sent[0].name, "na_level_4");
    EXPECT_EQ(sink.Sent[0].parameters["max_item_level"], "0");
}

TEST_F(AnalyticsManagerTest, AFailingSinkIsLoggedAndTheGameGoesOn)
{
    sink.Throw = true;
    EXPECT_NO_THROW(analytics.SendCrossPromoWindowOpened());
    // The text of the exception ends the message, so the log tells why the event was lost.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "Exception has occured while trying to send analytics info. "
                             "Isolated and continue processing without it. Exception: "
                             "sink is down"));
    // A null sink is accepted, and this manager has no player state either; sending must still
    // return normally.
    AnalyticsManager withoutSink(nullptr);
    EXPECT_NO_THROW(withoutSink.SendLevelUp(2));
}

} // namespace
} // namespace ZembraClicker::Testing
