// Multipliers, upgrades, the two timed boosts, the income figure and time warps.
#include "EconomyTestWorld.h"

using namespace ZembraClicker;
using namespace ZembraClicker::Testing;

namespace
{

// Checks how upgrades, timed boosts and fixed bonuses combine into the player's multipliers, and
// what those multipliers do to lap pay, the shown income and time-warp rewards. The fixture loads
// a player and runs one frame before each test body. Tests then grant upgrades or boost time and
// compare getters, raised events and recorded sounds. Boosts depend on both the fake clock and
// Update: moving the clock alone switches nothing off, so an expiry test has to advance it and
// then step a frame. Tests that need other finish times call Build, edit the saved entry and load
// again.
class BoostsTest : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        LoadQuietly();
        player->Update();
    }
};

struct MultiplierCase
{
    const char* name;
    int incomeUpgrade;
    int speedUpgrade;
    bool incomeBoost;
    bool speedBoost;
    // Expected sums with the fixed bonus included: income level 1 with its boost gives 1.5 + 4.0 +
    // 0.3 = 5.8.
    float fullIncome;
    float fullSpeed;
};

class MultiplierTest : public BoostsTest, public ::testing::WithParamInterface<MultiplierCase>
{
};

// The parts within one multiplier are added, not multiplied: speed level 2 with its boost is 1.5 +
// 1.0 + 0.5 = 3.0. Only the final multiplier is a product, income times speed.
TEST_P(MultiplierTest, CombineUpgradesBoostsAndFixedBonuses)
{
    const MultiplierCase& c = GetParam();
    player->GivePlayerIncomeUpgrade(c.incomeUpgrade);
    player->GivePlayerSpeedUpgrade(c.speedUpgrade);
    if (c.incomeBoost)
        player->AddIncomeBoostTime(60);
    if (c.speedBoost)
        player->AddSpeedBoostTime(60);
    EXPECT_FLOAT_EQ(player->GetFullIncomeMultiplier(), c.fullIncome);
    EXPECT_FLOAT_EQ(player->GetFullSpeedMultiplier(), c.fullSpeed);
    EXPECT_FLOAT_EQ(player->GetFinalIncomeMultiplier(), c.fullIncome * c.fullSpeed);
}

INSTANTIATE_TEST_SUITE_P(Multipliers, MultiplierTest,
                         ::testing::Values(MultiplierCase{"Plain", 0, 0, false, false, 1.3f, 1.5f},
                                           MultiplierCase{"Upgraded", 2, 1, false, false, 2.3f, 1.75f},
                                           MultiplierCase{"BothBoosts", 0, 0, true, true, 5.3f, 2.5f},
                                           MultiplierCase{"UpgradedAndBoosted", 1, 2, true, true, 5.8f,
                                                          3.0f}),
                         CaseName);

// Lap pay takes the income multiplier alone, 100 × 1.3 = 130; with the speed multiplier as well it
// would be 195. AddMoney returns the amount after multiplying, not the amount passed in.
TEST_F(BoostsTest, LapPayingHundredAddsHundredThirty)
{
    EXPECT_EQ(player->AddMoney(BigInt(100)).ToDecimalString(), "130");
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), "10130");
}

TEST_F(BoostsTest, IncomeIsTheBoardTimesTheFinalMultiplier)
{
    // Levels 1, 3 and 3 earn 10 + 30 + 30 = 70 a second before multipliers.
    board.ParkedLevels = {1, 3, 3};
    std::vector<std::string> incomes;
    Engine::Subscription s(player->OnIncomeChanged,
                           [&](const BigInt& income) { incomes.push_back(income.ToDecimalString()); });
    player->UpdateIncome();
    EXPECT_EQ(player->GetBaseIncome().ToDecimalString(), "70");
    player->AddSpeedBoostTime(10); // × (1.3 × 2.5)
    // 70 × 1.95 = 136.5 and 70 × 3.25 = 227.5, both cut down to whole numbers. The second entry
    // also shows that starting a boost raises the income event without another UpdateIncome call.
    EXPECT_EQ(incomes, (std::vector<std::string>{"136", "227"}));
}

TEST_F(BoostsTest, OnlyTheIncomeUpgradeRecalculatesTheShownIncome)
{
    // One list shared by all four handlers, so the comparison checks the order of the events as
    // well as their number.
    std::vector<std::string> raised;
    Engine::Subscription i(player->OnIncomeChanged, [&](const BigInt&) { raised.push_back("income"); });
    Engine::Subscription a(player->OnIncomeUpgradeChanged,
                           [&](float m) { raised.push_back("incomeUpgrade " + std::to_string(m)); });
    Engine::Subscription b(player->OnSpeedUpgradeChanged,
                           [&](float m) { raised.push_back("speedUpgrade " + std::to_string(m)); });
    Engine::Subscription c(player->OnShopDiscountUpgradeChanged,
                           [&](float m) { raised.push_back("discount " + std::to_string(m)); });
    EXPECT_TRUE(player->GivePlayerSpeedUpgrade(2));
    EXPECT_TRUE(player->GivePlayerShopDiscountUpgrade(1));
    EXPECT_TRUE(player->GivePlayerIncomeUpgrade(1));
    // The income upgrade announces its own multiplier first and the new income after it.
    // std::to_string prints six decimals, hence the long numbers.
    EXPECT_EQ(raised, (std::vector<std::string>{"speedUpgrade 1.500000", "discount 0.800000",
                                                "incomeUpgrade 1.500000", "income"}));
    EXPECT_EQ(sounds.Count(SoundId::Purchase), 3);
}

TEST_F(BoostsTest, UpgradeOutsideTheCurveFallsBackButKeepsTheLevel)
{
    // Level 9 has no entry in either curve. The level is still stored as given, while the
    // multiplier falls back to 1.0 for income and 0.0 for speed.
    player->GivePlayerIncomeUpgrade(9);
    player->GivePlayerSpeedUpgrade(9);
    EXPECT_EQ(player->IncomeUpgradeLevel(), 9);
    EXPECT_FLOAT_EQ(player->IncomeUpgradeMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(player->SpeedUpgradeMultiplier(), 0.0f);
}

struct BoostTimeCase
{
    const char* name;
    // Seconds left on the boost before adding (0 or less: ended that long ago).
    double secondsLeftBefore;
    int secondsAdded;
    int secondsLeftAfter;
};

class BoostTimeTest : public BoostsTest, public ::testing::WithParamInterface<BoostTimeCase>
{
};

// New time extends a running boost from its finish time and an ended one from now, and the result
// is cut to 900 seconds: 500 + 600 = 1,100 becomes 900.
TEST_P(BoostTimeTest, RemainingTimeNeverExceedsFifteenMinutes)
{
    const BoostTimeCase& c = GetParam();
    // Each boost gets its own build and load, so time added in the first pass does not count in
    // the second.
    for (bool speed : {true, false})
    {
        Build();
        Entry().SpeedTimedBonusFinishTime = clock.UtcNow().AddSeconds(c.secondsLeftBefore);
        Entry().IncomeTimedBonusFinishTime = clock.UtcNow().AddSeconds(c.secondsLeftBefore);
        tutorial->LoadGameData(document);
        player->LoadGameData(document);
        if (speed)
        {
            player->AddSpeedBoostTime(c.secondsAdded);
            EXPECT_EQ(player->GetSpeedBoostSecondsLeft(), c.secondsLeftAfter) << "speed";
        }
        else
        {
            player->AddIncomeBoostTime(static_cast<float>(c.secondsAdded));
            EXPECT_EQ(player->GetIncomeBoostSecondsLeft(), c.secondsLeftAfter) << "income";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BoostTime, BoostTimeTest,
                         ::testing::Values(BoostTimeCase{"Fresh", -1, 300, 300},
                                           BoostTimeCase{"Extended", 200, 300, 500},
                                           BoostTimeCase{"CappedFromRunning", 500, 600, 900},
                                           BoostTimeCase{"CappedFromNothing", -1, 5000, 900},
                                           // The old finish time is gone: start from now.
                                           BoostTimeCase{"ExpiredLongAgo", -4000, 120, 120}),
                         CaseName);

TEST_F(BoostsTest, BoostExpiresOnTheFirstFrameAfterItsEndEvenAcrossAGap)
{
    std::vector<std::pair<float, bool>> speedChanges;
    std::vector<bool> incomeChanges;
    int incomeEvents = 0;
    int timeAdded = 0;
    Engine::Subscription a(player->OnSpeedBoostStatusChanged,
                           [&](float m, bool on) { speedChanges.emplace_back(m, on); });
    Engine::Subscription b(player->OnIncomeBoostStatusChanged, [&](bool on) { incomeChanges.push_back(on); });
    Engine::Subscription c(player->OnIncomeChanged, [&](const BigInt&) { ++incomeEvents; });
    Engine::Subscription d(player->OnSpeedBoostTimeAdded, [&] { ++timeAdded; });

    player->AddSpeedBoostTime(100);
    // Extends the running boost to 200 seconds, so it outlasts the 60-second step below while the
    // 50-second income boost does not.
    player->AddSpeedBoostTime(100);
    player->AddIncomeBoostTime(50);
    EXPECT_EQ(timeAdded, 2);
    // One event for each boost switching on; extending the running speed boost raises none.
    EXPECT_EQ(incomeEvents, 2);

    clock.AdvanceWallClock(60); // the income boost is over, the speed boost is not
    player->Update();
    // The second frame has to stay silent, because a switch-off is announced once.
    player->Update();
    EXPECT_EQ(incomeChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(player->IsSpeedBoostActive());

    clock.AdvanceWallClock(3600); // frozen well past the end
    EXPECT_FLOAT_EQ(player->GetFullSpeedMultiplier(), 2.5f) << "switched off only by the frame step";
    player->Update();
    player->Update();
    // The event carries the full speed multiplier, 2.5 with the boost and 1.5 without, not the
    // boost's own share of 1.0.
    EXPECT_EQ(speedChanges, (std::vector<std::pair<float, bool>>{{2.5f, true}, {1.5f, false}}));
    EXPECT_EQ(incomeEvents, 4);
    // Stays at zero although the end passed 3,460 seconds ago.
    EXPECT_EQ(player->GetSpeedBoostSecondsLeft(), 0);
    EXPECT_EQ(sounds.SpeedBoostSwitches, (std::vector<bool>{true, false}));
    EXPECT_EQ(sounds.IncomeBoostSwitches, (std::vector<bool>{true, false}));
}

TEST_F(BoostsTest, BoostRunningAtLoadIsSwitchedOnAtTheEndOfLoading)
{
    Build();
    Entry().SpeedTimedBonusFinishTime = clock.UtcNow().AddSeconds(30);
    Entry().IncomeTimedBonusFinishTime = clock.UtcNow().AddSeconds(-30);
    bool speedOn = false;
    // Subscribed after Build and before the load, because the switch-on is raised inside
    // LoadGameData; no Update follows here that could raise it later.
    Engine::Subscription a(player->OnSpeedBoostStatusChanged, [&](float, bool on) { speedOn = on; });
    player->LoadGameData(document);
    EXPECT_TRUE(speedOn);
    // These getters return only the share a boost adds to the sum: 1.0 for the running speed
    // boost, 0.0 for the ended income boost.
    EXPECT_FLOAT_EQ(player->GetSpeedBoostMultiplier(), 1.0f);
    EXPECT_FLOAT_EQ(player->GetIncomeBoostMultiplier(), 0.0f);
}

struct TimeWarpCase
{
    const char* name;
    int incomeUpgrade;
    int speedUpgrade;
    float hours;
    const char* reward;
};

class TimeWarpTest : public BoostsTest, public ::testing::WithParamInterface<TimeWarpCase>
{
};

// Fixed bonuses are left out along with the boosts: the plain case pays 10 × 3,600 = 36,000, not
// 19.5 a second. Upgrades add up here too: levels 2 and 2 give 1 + 1.0 + 0.5 = 2.5, so four hours
// pay 25 × 14,400 = 360,000.
TEST_P(TimeWarpTest, PaysHoursOfTheUpgradedBoardWithoutBoosts)
{
    const TimeWarpCase& c = GetParam();
    board.ParkedLevels = {1}; // 10 a second
    player->UpdateIncome();
    player->GivePlayerIncomeUpgrade(c.incomeUpgrade);
    player->GivePlayerSpeedUpgrade(c.speedUpgrade);
    // Both boosts are running when the reward is computed, so counting either one would raise it
    // above the table's figure.
    player->AddSpeedBoostTime(600);
    player->AddIncomeBoostTime(600);
    EXPECT_EQ(player->GetTimeWarpRewardForHours(c.hours).ToDecimalString(), c.reward);
    player->GiveTimeWarpRewardForHours(c.hours);
    // The balance grows by exactly the quoted reward, without the 1.3 that a lap gets.
    BigInt expected = BigInt(10000);
    expected.Add(BigInt::Parse(c.reward));
    EXPECT_EQ(player->GetCurrentMoney(), expected);
}

INSTANTIATE_TEST_SUITE_P(TimeWarps, TimeWarpTest,
                         ::testing::Values(TimeWarpCase{"OneHourPlain", 0, 0, 1.0f, "36000"},
                                           // 10 × 1.75 keeps only the whole 17; × 3600 × 0.125
                                           TimeWarpCase{"EighthOfAnHourUpgraded", 1, 1, 0.125f, "7650"},
                                           TimeWarpCase{"FourHoursUpgraded", 2, 2, 4.0f, "360000"}),
                         CaseName);

} // namespace
