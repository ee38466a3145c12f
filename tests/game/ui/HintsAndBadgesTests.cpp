// Which hint an idle player gets for a board, and the never-opened-window badges.
#include "MainUiTestWorld.h"
#include "ui/MainScreenSpeedBoostRewardIndicator.h"
#include "ui/SkinsShopAttentionHandler.h"
#include "ui/TimeWarpAttentionHandler.h"
#include "ui/UiTipsHandler.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

using Tip = UiTipsHandler::Tip;
using Kind = UiTipsHandler::TipKind;

// One board and the hint it should give. A platform is named by its index in levels, counted from
// 0, and an empty expected means that no hint is shown.
struct TipCase
{
    const char* name;
    std::vector<int> levels; // 0: a free platform
    bool tutorialFinished;
    bool buyInteractable;
    // A merge names the platform to drag from, then the one to drop on. A discard names its
    // platform and has -1 for the second number, and a buy hint has -1 for both.
    std::optional<Tip> expected;
};

class HintChoice : public ::testing::TestWithParam<TipCase>
{
};

TEST_P(HintChoice, PicksTheFirstPairThenTheBuyButtonThenTheLowestToSell)
{
    const TipCase& c = GetParam();
    EXPECT_EQ(UiTipsHandler::ChooseTip(c.levels, 20, c.tutorialFinished, c.buyInteractable), c.expected);
}

// Twelve different levels, 2 to 13, leave neither room nor a pair. The lowest, 2, stands at index
// 3, hence the expected Discard 3.
const std::vector<int> FullNoPair = {5, 3, 7, 2, 9, 4, 6, 8, 11, 10, 12, 13};
// Here level 2 stands at both 3 and 8, so the pair is found before a sale is considered: 8 goes
// onto 3.
const std::vector<int> FullLowestTwice = {5, 3, 7, 2, 9, 4, 6, 8, 2, 10, 12, 13};

// The two flags in each row are tutorialFinished and buyInteractable. The board with a 4 and a 2
// appears three times with different flags: the buy hint needs both an unfinished tutorial and a
// button that can be pressed.
INSTANTIATE_TEST_SUITE_P(
    Boards, HintChoice,
    ::testing::Values(
        // Level 3 on 2 and 7 comes before level 1 on 5 and 9: swipe 7 onto 2.
        TipCase{"FirstLevelInBoardOrderWins",
                {0, 0, 3, 0, 0, 1, 0, 3, 0, 1, 0, 0},
                true,
                true,
                Tip{Kind::Merge, 7, 2}},
        TipCase{"PairOnAFullBoardBeatsDiscard",
                {5, 3, 7, 2, 9, 4, 6, 8, 11, 10, 3, 13},
                true,
                true,
                Tip{Kind::Merge, 10, 1}},
        // The world's top level cannot merge: no merge hint for it.
        TipCase{"TopLevelPairsDoNotMerge", {20, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, true, true, std::nullopt},
        TipCase{"FullWithoutPairSellsTheLowest", FullNoPair, true, true, Tip{Kind::Discard, 3, -1}},
        TipCase{"LowestPairIsAMergeNotASale", FullLowestTwice, true, true, Tip{Kind::Merge, 8, 3}},
        // Only top-level creatures can tie without making a pair: the first of them goes.
        TipCase{"TopLevelTieSellsTheFirst", std::vector<int>(12, 20), true, true, Tip{Kind::Discard, 0, -1}},
        TipCase{"TutorialRunningPointsAtBuy",
                {4, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                false,
                true,
                Tip{Kind::Buy, -1, -1}},
        TipCase{
            "BuyButtonGreyedGivesNoHint", {4, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, false, false, std::nullopt},
        TipCase{"FinishedTutorialRoomAndNoPairGivesNoHint",
                {4, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                true,
                true,
                std::nullopt},
        TipCase{"EmptyBoardAfterTheTutorialGivesNoHint", std::vector<int>(12, 0), true, true, std::nullopt}),
    CaseName);

class Badges : public MainUiTest
{
protected:
    // T must have a Construct that takes the player. The tests set the opened flag before they
    // call this, so the new badge starts from a known flag.
    template <typename T> Engine::GameObject& Badge()
    {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& object = runtime.CreateObject("Badge");
        object.AddComponent<T>().Construct(*player);
        return object;
    }
};

TEST_F(Badges, EachShowsUntilItsWindowHasBeenOpenedAndThenStaysHidden)
{
    struct Case
    {
        const char* name;
        std::function<Engine::GameObject&()> make;
        std::function<void(bool)> setOpened;
    };
    const std::vector<Case> cases = {
        {"skins shop", [this]() -> Engine::GameObject& { return Badge<SkinsShopAttentionHandler>(); },
         [this](bool opened) { player->OpenedSkinsWindow = opened; }},
        {"time warps", [this]() -> Engine::GameObject& { return Badge<TimeWarpAttentionHandler>(); },
         [this](bool opened) { player->SetOpenedTimeWarpsWindow(opened); }},
    };
    for (const Case& c : cases)
    {
        c.setOpened(false);
        Engine::GameObject& badge = c.make();
        Frames(3);
        EXPECT_TRUE(badge.ActiveSelf()) << c.name;
        c.setOpened(true);
        Frames(1);
        EXPECT_FALSE(badge.ActiveSelf()) << c.name;
        // Clearing the flag again tells a badge that remembers it was cleared from one that merely
        // mirrors the flag, which would light up again here.
        c.setOpened(false);
        Frames(3);
        EXPECT_FALSE(badge.ActiveSelf()) << c.name << ": a badge once cleared stays hidden";
    }
}

// The flag is set before the badge exists, so a single frame has to be enough to hide it.
TEST_F(Badges, AWindowAlreadyOpenedInAnEarlierRunShowsNoBadge)
{
    player->OpenedSkinsWindow = true;
    Engine::GameObject& badge = Badge<SkinsShopAttentionHandler>();
    Frames(1);
    EXPECT_FALSE(badge.ActiveSelf());
}

// Unlike the badges above, this marker goes both ways as the saved time moves. No frame is
// stepped, so each change in the loop comes from the raised event alone.
TEST_F(Badges, TheBoostRewardMarkerLightsWhileTheSavedGemRewardIsDue)
{
    Engine::Runtime::BuildScope scope(runtime);
    Engine::GameObject& object = runtime.CreateObject("SpeedBoostRewardIndicator");
    auto& indicator = object.AddComponent<MainScreenSpeedBoostRewardIndicator>();
    // No document saved or loaded yet: nothing to promise.
    indicator.Construct(*timers, *saves);
    EXPECT_FALSE(object.ActiveSelf());
    saves->LoadNow([](GameSaveDtoV2&) {});
    // A reference into the live save document, so the times written below reach the indicator
    // without another load. It must be taken after the load.
    GameSaveDtoV2& saved = *saves->GetLatestSaveFile();
    struct Case
    {
        double secondsFromNow;
        bool lit;
    };
    // The reward is due once its time is not later than now: 0 seconds is lit, and 1 second ahead
    // is already dark.
    for (const Case& c : {Case{-3600, true}, Case{0, true}, Case{1, false}, Case{7200, false}})
    {
        saved.SpeedBoostRewardsSaveEntryDto.Reward3NextAvailableTime =
            runtime.GetClock().LocalNow().AddSeconds(c.secondsFromNow);
        timers->TimersUpdated.Raise();
        EXPECT_EQ(object.ActiveSelf(), c.lit) << c.secondsFromNow;
    }
}

} // namespace
} // namespace ZembraClicker::Testing
