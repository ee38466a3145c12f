// The main screen's number formats and the small rules of the windows, case by case.
#include "foundation/BigInt.h"
#include "ui/MainScreenTexts.h"
#include "ui/windows/GameItemShopPanelHandler.h"
#include "ui/windows/LevelUpWindowHandler.h"
#include "ui/windows/RateUsWindowHandler.h"
#include "ui/windows/ShopWindowHandler.h"

#include <gtest/gtest.h>

namespace ZembraClicker
{
namespace
{

TEST(MainScreenTexts, Formats)
{
    // The expected text is built with BigInt's own ToString, so this pins the suffix and not how
    // large numbers are shortened.
    EXPECT_EQ(MainScreenTexts::Income(BigInt(1500)), BigInt(1500).ToString() + "/sec");
    EXPECT_EQ(MainScreenTexts::Multiplier(1.3f), "x1.30");
    EXPECT_EQ(MainScreenTexts::Multiplier(12.0f), "x12.00");
    struct Case
    {
        int seconds;
        const char* text;
        float bar;
    };
    // The bar is full at 900 seconds: 450 / 900 gives 0.5. It is held between 0 and 1, while the
    // text stops at 00:00 but has no cap at 15:00, so 1200 still reads 20:00.
    for (const Case& c : std::vector<Case>{{450, "07:30", 0.5f},
                                           {900, "15:00", 1.0f},
                                           {5, "00:05", 5.0f / 900.0f},
                                           {0, "00:00", 0.0f},
                                           {-3, "00:00", 0.0f},
                                           {1200, "20:00", 1.0f}})
    {
        EXPECT_EQ(MainScreenTexts::MinutesSeconds(c.seconds), c.text) << c.seconds;
        EXPECT_FLOAT_EQ(MainScreenTexts::SpeedBoostBarFill(c.seconds), c.bar) << c.seconds;
    }
    EXPECT_EQ(MainScreenTexts::TourneyPlace(0), "9999");
    EXPECT_EQ(MainScreenTexts::TourneyPlace(17), "17");
    // This bar fills as the wait runs down. The values fit 1 - seconds / 300 held between 0 and 1:
    // 150 left is half, an overdue -20 is full and 600 is empty.
    EXPECT_FLOAT_EQ(MainScreenTexts::ShopFreeItemBarFill(150), 0.5f);
    EXPECT_FLOAT_EQ(MainScreenTexts::ShopFreeItemBarFill(-20), 1.0f);
    EXPECT_FLOAT_EQ(MainScreenTexts::ShopFreeItemBarFill(600), 0.0f);
}

TEST(MainScreenTexts, NextItemProgress)
{
    struct Case
    {
        int max;
        int top;
        float progress;
        int left;
        int right;
        const char* percentage;
        float slider;
    };
    // The percentage is rounded while the slider keeps the raw progress: 0.126 reads 13% and 0.995
    // reads 100%. A rounded zero leaves the bare sign. At the top level, 30 of 30, the step from
    // 29 to 30 is shown as full whatever the progress.
    const std::vector<Case> cases = {
        {4, 30, 0.004f, 4, 5, "%", 0.004f},    {4, 30, 0.126f, 4, 5, "13%", 0.126f},
        {4, 30, 0.995f, 4, 5, "100%", 0.995f}, {4, 30, 1.0f, 4, 5, "100%", 1.0f},
        {30, 30, 0.2f, 29, 30, "100%", 1.0f},
    };
    for (const Case& c : cases)
    {
        auto p = MainScreenTexts::NextItem(c.max, c.top, c.progress);
        EXPECT_EQ(p.leftLevel, c.left) << c.progress;
        EXPECT_EQ(p.rightLevel, c.right) << c.progress;
        EXPECT_EQ(p.percentage, c.percentage) << c.progress;
        EXPECT_FLOAT_EQ(p.slider, c.slider) << c.progress;
    }
}

TEST(ShopRowState, FollowsTheHighestLevelReached)
{
    using State = ShopWindowHandler::State;
    struct Case
    {
        int max;
        bool freeForAds;
        std::vector<State> levels; // from level 1
    };
    const State D = State::Default, H = State::OnlyForHardCurrency, L = State::OpenedButLocked,
                X = State::Hidden, A = State::OnlyForWatchingAds;
    // The states count back from the highest level reached. Max 10 locks 10 and 9, sells 8 and 7
    // for hard currency, leaves 6 at the default and gives 5 for ads; 11 is hidden. Max 1 differs:
    // 2 and 3 are already offered for hard currency.
    const std::vector<Case> cases = {
        {6, true, {A, D, H, H, L, L, X, X}},
        {6, false, {D, D, H, H, L, L, X, X}},
        {10, true, {D, D, D, D, A, D, H, H, L, L, X}},
        {1, true, {D, H, H, X, X}},
    };
    for (const Case& c : cases)
        for (std::size_t i = 0; i < c.levels.size(); ++i)
            EXPECT_EQ(ShopWindowHandler::StateForLevel(static_cast<int>(i) + 1, c.max, c.freeForAds),
                      c.levels[i])
                << "max " << c.max << " level " << i + 1 << " ads " << c.freeForAds;
}

TEST(ShopRowState, DiscountLabel)
{
    struct Case
    {
        float multiplier;
        const char* text;
    };
    // 0.9 takes 10% off. A cut of half a percent, as with 0.995, gives no label, and neither does
    // a multiplier of 0.
    for (const Case& c :
         std::vector<Case>{{1.0f, ""}, {0.995f, ""}, {0.9f, "-10%"}, {0.85f, "-15%"}, {0.0f, ""}})
        EXPECT_EQ(GameItemShopPanelHandler::DiscountText(c.multiplier), c.text) << c.multiplier;
}

TEST(RateUs, AsksAtElevenThenAtLevelsThatAreNoMultipleOfThree)
{
    std::vector<int> asked;
    for (int level = 1; level <= 20; ++level)
        if (RateUsWindowHandler::ShouldAskAtLevel(level, false))
            asked.push_back(level);
    EXPECT_EQ(asked, (std::vector<int>{11, 13, 14, 16, 17, 19, 20}));
    // Level 13 was asked above with false; true as the second argument silences the same level.
    EXPECT_FALSE(RateUsWindowHandler::ShouldAskAtLevel(13, true));
}

TEST(LevelUpBracket, BetweenRewardLevelsThreeApart)
{
    const std::vector<int> rewards = {3, 6, 10, 15, 20, 25, 30};
    struct Case
    {
        int level;
        bool found;
        std::array<int, 4> labels;
        float slider;
        float icon2;
        float icon3;
    };
    // A bracket is four neighbouring reward levels, and the positions are shares of its span.
    // Level 12 falls in 3 to 15: the slider is (12 - 3) / 12 = 0.75, and the icons for 6 and 10
    // stand at 3 / 12 and 7 / 12. The next bracket starts where this one ends, at 15. Below 3 the
    // slider stays at 0, and past 30 there is no bracket.
    const std::vector<Case> cases = {
        {12, true, {3, 6, 10, 15}, 0.75f, 0.25f, 7.0f / 12.0f},
        {17, true, {15, 20, 25, 30}, 2.0f / 15.0f, 1.0f / 3.0f, 2.0f / 3.0f},
        {2, true, {3, 6, 10, 15}, 0.0f, 0.25f, 7.0f / 12.0f},
        {30, true, {15, 20, 25, 30}, 1.0f, 1.0f / 3.0f, 2.0f / 3.0f},
        {31, false, {}, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases)
    {
        auto bracket = LevelUpWindowHandler::FindRewardBracket(rewards, c.level);
        ASSERT_EQ(bracket.found, c.found) << c.level;
        // The zeros in a row without a bracket are fillers and are not compared.
        if (!c.found)
            continue;
        EXPECT_EQ(bracket.labels, c.labels) << c.level;
        EXPECT_FLOAT_EQ(bracket.slider, c.slider) << c.level;
        EXPECT_FLOAT_EQ(bracket.icon2, c.icon2) << c.level;
        EXPECT_FLOAT_EQ(bracket.icon3, c.icon3) << c.level;
    }
    // A first reward level of 0 counts from level 1; fewer than four reward levels give no bar.
    EXPECT_EQ(LevelUpWindowHandler::FindRewardBracket({0, 4, 7, 10}, 5).labels,
              (std::array<int, 4>{1, 4, 7, 10}));
    EXPECT_FALSE(LevelUpWindowHandler::FindRewardBracket({3, 6, 9}, 4).found);
}

} // namespace
} // namespace ZembraClicker
