// What the boost and time-warp windows charge and pay, and buying skins for gems through the
// real skin tables.
#include "MainUiTestWorld.h"
#include "board/BoardSkinTables.h"
#include "ui/UiBuilder.h"
#include "ui/windows/SpeedBoostWindowHandler.h"
#include "ui/windows/TimewarpBoostWindowHandler.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

// Adds the two boost windows to the main UI world, with a known income so that every payout can be
// worked out by hand.
class BoostWindows : public MainUiTest
{
protected:
    // The sprite lookup answers each name with an empty sprite, so the windows are built without
    // any art.
    BoostWindows() : ui([](std::string_view) { return Engine::Sprite(); })
    {
        Engine::Runtime::BuildScope scope(runtime);
        // The time-warp window comes first because the speed-boost window is given a pointer to
        // it, which OpenTimeWarps needs.
        timeWarps = &TimewarpBoostWindowHandler::Build(ui, *popups);
        timeWarps->Construct(*mainUi, &sounds, *player);
        speedBoost = &SpeedBoostWindowHandler::Build(ui, *popups);
        speedBoost->Construct(*mainUi, &sounds, *player, *saves, nullptr, nullptr, timeWarps);
        // 100 a second of base income.
        board.ParkedLevels = {10};
        // The income has to be worked out again after the parked levels are set, or the payouts
        // would use the old value.
        player->UpdateIncome();
    }

    bool WarningShown() const { return warning->Object().ActiveSelf(); }

    UiBuilder ui;
    TimewarpBoostWindowHandler* timeWarps = nullptr;
    SpeedBoostWindowHandler* speedBoost = nullptr;
};

struct WarpCase
{
    const char* name;
    int warp;
    int price;
    const char* money; // 10,000 to start with, plus hours × 3600 × 100
    const char* reason;
};

// BoostWindows is already a test fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class TimeWarpPurchase : public BoostWindows, public ::testing::WithParamInterface<WarpCase>
{
};

TEST_P(TimeWarpPurchase, TakesItsPriceAndPaysItsHours)
{
    const WarpCase& c = GetParam();
    std::vector<std::string> reasons;
    Engine::Subscription spent(player->OnHardCurrencySpent,
                               [&reasons](int, const std::string& reason) { reasons.push_back(reason); });
    // With exactly the price in hand, the first purchase must leave zero, and the second has
    // nothing to pay with.
    player->AddHardCurrency(c.price, "test"); // exactly the price
    EXPECT_TRUE(timeWarps->BuyTimeWarpForHardCurrency(c.warp));
    EXPECT_EQ(player->HardCurrency(), 0);
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), c.money);
    EXPECT_EQ(reasons, std::vector<std::string>{c.reason});
    EXPECT_EQ(sounds.Played.back(), SoundId::Purchase);
    // Nothing left to pay with: refused with the warning, nothing paid.
    EXPECT_FALSE(timeWarps->BuyTimeWarpForHardCurrency(c.warp));
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), c.money);
    EXPECT_TRUE(WarningShown());
}

// Four hours pay 4 × 3600 × 100 = 1,440,000, which with the starting 10,000 gives 1,450,000. One
// day pays 8,640,000 and two days 17,280,000 on the same base.
INSTANTIATE_TEST_SUITE_P(Warps, TimeWarpPurchase,
                         ::testing::Values(WarpCase{"FourHours", 1, 45, "1450000", "time_warp_1"},
                                           WarpCase{"OneDay", 2, 225, "8650000", "time_warp_2"},
                                           WarpCase{"TwoDays", 3, 400, "17290000", "time_warp_3"}),
                         CaseName);

TEST_F(BoostWindows, TheFirstOpeningOfTheTimeWarpsSetsItsFlag)
{
    ASSERT_FALSE(player->OpenedTimeWarpsWindow());
    speedBoost->OpenWindow();
    speedBoost->OpenTimeWarps();
    EXPECT_TRUE(player->OpenedTimeWarpsWindow());
    // The list holds a single name: the speed-boost window has closed by the time the time warps
    // are open.
    EXPECT_EQ(mainUi->OpenWindowNames(), std::vector<std::string>{"TimewarpBoostWindowHandler"});
}

TEST_F(BoostWindows, BoostForGemsStacksToTheCapAndRefusesWithoutGems)
{
    player->AddHardCurrency(100, "test"); // ten purchases
    // Seven purchases at 10 gems each bring the boost to its cap of 900 seconds.
    for (int i = 0; i < 7; ++i)
        speedBoost->BuySpeedBoostTimeForHardCurrency();
    EXPECT_EQ(player->GetSpeedBoostSecondsLeft(), 900);
    EXPECT_EQ(speedBoost->CurrentTimeSeconds(), 900);
    // 100 - 70 spent + 13 from the 870 s reward.
    EXPECT_EQ(player->HardCurrency(), 43);
    EXPECT_FALSE(WarningShown());
    // Four more cost 40 of the 43 gems: a purchase at the cap is still charged. The 3 gems left
    // are below the price, so the next one is refused and changes nothing but the warning.
    for (int i = 0; i < 4; ++i)
        speedBoost->BuySpeedBoostTimeForHardCurrency();
    EXPECT_EQ(player->HardCurrency(), 3);
    speedBoost->BuySpeedBoostTimeForHardCurrency();
    EXPECT_EQ(player->HardCurrency(), 3);
    EXPECT_TRUE(WarningShown());
}

TEST_F(BoostWindows, TheClockShowsMinutesAndSecondsOnly)
{
    struct Case
    {
        int seconds;
        const char* text;
    };
    // Hours are dropped, not turned into minutes: 7170 seconds are 1 hour, 59 minutes and 30
    // seconds and show as 59:30. A negative time shows as zero.
    for (const Case& c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{150, "02:30"}, Case{900, "15:00"},
                          Case{7170, "59:30"}, Case{-4, "00:00"}})
        EXPECT_EQ(SpeedBoostWindowHandler::MinutesSeconds(c.seconds), c.text) << c.seconds;
}

class SkinPurchase : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        // The game's own tables instead of the test's.
        player.reset();
        // The base set-up has made the saves and configs this player needs. Its own player is
        // destroyed first, so the two do not exist side by side on the same saves.
        player = std::make_unique<PlayerInfoController>(*saves, *configs, *tutorial, clock);
        player->Construct(&board, &banner, &sounds, &windows, &tables, nullptr);
        LoadQuietly();
    }
    BoardSkinTables tables;
};

TEST_F(SkinPurchase, AGemSkinIsOwnedOnlyWhenPaidFor)
{
    // No gems to start with: Green costs 60.
    EXPECT_FALSE(player->BuyPlatformSkinForHardCurrency(2));
    EXPECT_EQ(player->HardCurrency(), 0);
    EXPECT_TRUE(board.PlatformSkinsBought.empty());
    EXPECT_EQ(banner.Shown, std::vector<WarningMessages>{WarningMessages::NotEnoughHardCurrency});

    std::vector<std::string> reasons;
    Engine::Subscription spent(player->OnHardCurrencySpent,
                               [&reasons](int, const std::string& reason) { reasons.push_back(reason); });
    // 210 gems pay for both skins to the last one: 60 for the platform and so 150 for the
    // background.
    player->AddHardCurrency(210, "test");
    EXPECT_TRUE(player->BuyPlatformSkinForHardCurrency(2));
    EXPECT_TRUE(player->BuyBackgroundSkinForHardCurrency(3));
    EXPECT_EQ(player->HardCurrency(), 0);
    EXPECT_EQ(board.PlatformSkinsBought, std::vector<int>{2});
    EXPECT_EQ(board.BackgroundSkinsBought, std::vector<int>{3});
    // The refused attempt came before the subscription and left no charge, so just the two paid
    // skins are listed, in the order they were bought.
    EXPECT_EQ(reasons, (std::vector<std::string>{"md_platformskin_2", "md_backgroundSkin_3"}));
}

TEST_F(SkinPurchase, ASkinTheWorldDoesNotHaveIsRefusedWithAnError)
{
    // 500 gems are more than both skins of the test above cost together. The full balance
    // afterwards shows that an unknown ID is refused before anything is charged.
    player->AddHardCurrency(500, "test");
    EXPECT_FALSE(player->BuyPlatformSkinForHardCurrency(13));
    EXPECT_FALSE(player->BuyBackgroundSkinForHardCurrency(4));
    EXPECT_EQ(player->HardCurrency(), 500);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "platform skin with ID(13) that is not defined"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "background skin with ID(4) that is not defined"));
}

} // namespace
} // namespace ZembraClicker::Testing
