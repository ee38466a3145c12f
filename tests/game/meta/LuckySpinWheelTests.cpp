// The lucky spin: its draws, each kind of turn and its cost, the prizes, and a turn that survives
// the app being killed while the wheel still turns.
#include "TimedRewardsTestWorld.h"
#include "meta/CountdownText.h"
#include "meta/LuckySpinWheel.h"

#include <array>
#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

class LuckySpin : public TimedRewardsTest
{
protected:
    // The base class constructor has already made the player, the saves and the clock, which
    // MakeWheel needs.
    LuckySpin() { MakeWheel(); }
    // The wheel is tied to the player and the saves that exist at this moment. A test that
    // restarts the game and then uses the wheel must call this again first.
    void MakeWheel() { wheel = std::make_unique<LuckySpinWheel>(*player, nullptr, saves.get(), clock); }

    std::unique_ptr<LuckySpinWheel> wheel;
};

// A draw belongs to the first sector whose running sum is greater than it, so draw 5 is still
// sector 0 and draw 6 is sector 1. The table holds the first and last draw of each sector, from 0
// up to 331, one below the total.
TEST(LuckySpinDraw, EachDrawFallsInItsSectorsWeight)
{
    // Weights 6, 110, 22, 110, 2, 82: the running sums 6, 116, 138, 248, 250, 332.
    const std::array<std::pair<int, int>, 12> draws = {{{0, 0},
                                                        {5, 0},
                                                        {6, 1},
                                                        {115, 1},
                                                        {116, 2},
                                                        {137, 2},
                                                        {138, 3},
                                                        {247, 3},
                                                        {248, 4},
                                                        {249, 4},
                                                        {250, 5},
                                                        {331, 5}}};
    for (const auto& [r, sector] : draws)
        EXPECT_EQ(LuckySpinWheel::SectorForDraw(r), sector) << "draw " << r;
}

// The target angle is turns x 360 + sector x 60, and the turns are the duration in seconds rounded
// to a whole number. For sector 2 in 5.6 seconds that is 6 x 360 + 120 = 2280. Halves go to the
// even number: 4.5 gives 4 turns and 5.5 gives 6.
TEST(LuckySpinDraw, TheWheelEndsOnTheSectorAfterWholeTurns)
{
    struct Case
    {
        int sector;
        float duration;
        int turns;
        float angle;
    };
    const Case cases[] = {{2, 5.6f, 6, 2280.0f}, {0, 4.0f, 4, 1440.0f}, {5, 7.0f, 7, 2820.0f},
                          {1, 4.5f, 4, 1500.0f}, {3, 5.5f, 6, 2340.0f}, {4, 6.4f, 6, 2400.0f}};
    for (const Case& c : cases)
    {
        const auto plan = LuckySpinWheel::PlanFor(c.sector, c.duration);
        EXPECT_EQ(plan.turns, c.turns) << c.duration;
        EXPECT_FLOAT_EQ(plan.targetAngle, c.angle) << c.duration;
    }
}

TEST_F(LuckySpin, ManyDrawsComeUpAsOftenAsTheirWeights)
{
    std::array<int, LuckySpinWheel::SectorsCount> counts{};
    constexpr int Turns = 3000;
    // Pays for all 3,000 turns in advance, so a turn can't be refused for lack of gems, whatever
    // prizes come up.
    player->AddHardCurrency(Turns * LuckySpinWheel::HardCurrencyPrice, "");
    for (int i = 0; i < Turns; ++i)
    {
        const auto start = wheel->Spin(LuckySpinKind::HardCurrency);
        ASSERT_TRUE(start.Started());
        ++counts[static_cast<std::size_t>(start.plan.sector)];
        EXPECT_GE(start.plan.durationSeconds, 4.0f);
        EXPECT_LE(start.plan.durationSeconds, 7.0f);
        // Frees the wheel for the next turn; without it the second Spin would be refused as
        // AlreadySpinning.
        wheel->SpinFinished();
    }
    const std::array<double, 6> expected = {6 / 332.0,   110 / 332.0, 22 / 332.0,
                                            110 / 332.0, 2 / 332.0,   82 / 332.0};
    // A weight of 110 out of 332 means about 994 of the 3,000 turns, and the tolerance of 0.03
    // allows 90 turns either way.
    for (std::size_t i = 0; i < counts.size(); ++i)
        EXPECT_NEAR(counts[i] / double(Turns), expected[i], 0.03) << "sector " << i;
}

// The first fields set up the player, the last three are expected. attemptsToUse counts the ad
// slots spent before the turn under test, and hardCurrencyCost is zero for a refused turn.
struct TurnCase
{
    const char* name;
    LuckySpinKind kind;
    bool freeTurnUsed;
    int attemptsToUse;
    int hardCurrency;
    LuckySpinRefusal refusal;
    int hardCurrencyCost;
    int attemptsAfter;
};

class LuckySpinTurn : public LuckySpin, public ::testing::WithParamInterface<TurnCase>
{
};

TEST_P(LuckySpinTurn, TakesItsCostOrRefusesTakingNothing)
{
    const TurnCase& c = GetParam();
    // Puts the free turn an hour ahead, as if it had been used and weren't due yet.
    if (c.freeTurnUsed)
        player->FreeLuckySpinAvailabilityTime = clock.UtcNow().AddSeconds(3600);
    for (int i = 0; i < c.attemptsToUse; ++i)
        player->UseSpinAttempt();
    player->TryRemoveHardCurrency(player->HardCurrency(), "");
    player->AddHardCurrency(c.hardCurrency, "");
    // Taken before the spin, so a refused turn or one of another kind can be shown to leave the
    // free turn's time alone.
    const auto freeTime = player->FreeLuckySpinAvailabilityTime;

    const auto start = wheel->Spin(c.kind);
    EXPECT_EQ(start.refusal, c.refusal);
    EXPECT_EQ(wheel->IsSpinning(), start.Started());
    // The prize is paid as the turn starts, not when the wheel stops, and the sector is drawn at
    // random. If sector 2 comes up, its gems are already in the wallet and must be added to the
    // expected balance.
    const int prizeGems = start.Started() && start.plan.sector == 2 ? LuckySpinWheel::HardCurrencyReward : 0;
    EXPECT_EQ(player->HardCurrency(), c.hardCurrency - c.hardCurrencyCost + prizeGems);
    EXPECT_EQ(player->SpinAttemptsAvailable(), c.attemptsAfter);
    if (start.Started() && c.kind == LuckySpinKind::Free)
        EXPECT_EQ(player->FreeLuckySpinAvailabilityTime, clock.UtcNow().AddSeconds(24 * 3600.0));
    else
        EXPECT_EQ(player->FreeLuckySpinAvailabilityTime, freeTime);
}

// The player starts with three ad slots. AdLastSlot spends two beforehand and the turn takes the
// third, leaving 0. With five gems the turn costs them all; with four it is refused and the four
// stay.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LuckySpinTurn,
    ::testing::Values(
        TurnCase{"FreeWhenDue", LuckySpinKind::Free, false, 0, 0, LuckySpinRefusal::None, 0, 3},
        TurnCase{"FreeWhenUsed", LuckySpinKind::Free, true, 0, 0, LuckySpinRefusal::NoFreeSpin, 0, 3},
        TurnCase{"AdUsesASlot", LuckySpinKind::Ad, false, 0, 0, LuckySpinRefusal::None, 0, 2},
        TurnCase{"AdLastSlot", LuckySpinKind::Ad, false, 2, 0, LuckySpinRefusal::None, 0, 0},
        TurnCase{"GemsWithFive", LuckySpinKind::HardCurrency, false, 0, 5, LuckySpinRefusal::None, 5, 3},
        TurnCase{"GemsWithFour", LuckySpinKind::HardCurrency, false, 0, 4,
                 LuckySpinRefusal::NotEnoughHardCurrency, 0, 3}),
    CaseName);

TEST_F(LuckySpin, WhileTheWheelTurnsEveryTurnIsRefused)
{
    player->AddHardCurrency(50, "");
    ASSERT_TRUE(wheel->Spin(LuckySpinKind::HardCurrency).Started());
    // Read after the first turn has started, so its cost and a possible prize are already included
    // and just the refused turns could change the values.
    const int gems = player->HardCurrency();
    const BigInt money = player->GetCurrentMoney().Clone();
    for (auto kind : {LuckySpinKind::Free, LuckySpinKind::Ad, LuckySpinKind::HardCurrency})
        EXPECT_EQ(wheel->Spin(kind).refusal, LuckySpinRefusal::AlreadySpinning);
    EXPECT_FALSE(wheel->CanRequestAdSpin());
    EXPECT_EQ(player->HardCurrency(), gems);
    EXPECT_EQ(player->GetCurrentMoney(), money);
    EXPECT_EQ(player->SpinAttemptsAvailable(), 3);
    // Refusal comes before any cost: the free turn is still due here, and it starts once the first
    // turn has finished.
    EXPECT_TRUE(wheel->CanSpinForFree());
    wheel->SpinFinished();
    EXPECT_TRUE(wheel->Spin(LuckySpinKind::Free).Started());
}

// moneyAfter is the whole balance, as decimal text for BigInt::Parse, while gemsGained is just the
// difference.
struct PrizeCase
{
    const char* name;
    int sector;
    const char* moneyAfter;
    int gemsGained;
    int incomeBoostSeconds;
    int speedBoostSeconds;
};

class LuckySpinPrize : public LuckySpin, public ::testing::WithParamInterface<PrizeCase>
{
};

TEST_P(LuckySpinPrize, EachSectorPaysItsPrize)
{
    const PrizeCase& c = GetParam();
    const int gems = player->HardCurrency();
    // Pays the sector directly without a Spin, so no cost mixes with the prize. Sector 1 also
    // returns true, though none of the values read below changes for it.
    EXPECT_TRUE(wheel->GiveReward(c.sector));
    EXPECT_EQ(player->GetCurrentMoney(), BigInt::Parse(c.moneyAfter));
    EXPECT_EQ(player->HardCurrency() - gems, c.gemsGained);
    EXPECT_EQ(player->GetIncomeBoostSecondsLeft(), c.incomeBoostSeconds);
    EXPECT_EQ(player->GetSpeedBoostSecondsLeft(), c.speedBoostSeconds);
}

// 10,000 to start; 30 a second is 432,000 in four hours and 2,592,000 in a day.
INSTANTIATE_TEST_SUITE_P(Sectors, LuckySpinPrize,
                         ::testing::Values(PrizeCase{"TimeWarpFourHours", 0, "442000", 0, 0, 0},
                                           PrizeCase{"LootBoxesWithoutABoard", 1, "10000", 0, 0, 0},
                                           PrizeCase{"Gems", 2, "10000", 20, 0, 0},
                                           PrizeCase{"IncomeBoost", 3, "10000", 0, 60, 0},
                                           PrizeCase{"TimeWarpADay", 4, "2602000", 0, 0, 0},
                                           PrizeCase{"SpeedBoost", 5, "10000", 0, 0, 150}),
                         CaseName);

TEST_F(LuckySpin, AnUnknownSectorPaysNothing)
{
    // The values just outside the valid sectors 0 to 5.
    for (int sector : {-1, 6})
    {
        log.Clear();
        EXPECT_FALSE(wheel->GiveReward(sector));
        EXPECT_TRUE(
            log.Contains(Engine::LogLevel::Error, "Trying to give unknown reward for spinning lucky wheel: " +
                                                      std::to_string(sector)));
    }
    EXPECT_EQ(player->GetCurrentMoney(), BigInt(10000));
}

TEST_F(LuckySpin, AdSlotsComeBackEightHoursAfterEachUse)
{
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 1, 6, 9, 0, 0));
    for (int i = 0; i < 3; ++i)
    {
        ASSERT_TRUE(wheel->Spin(LuckySpinKind::Ad).Started());
        wheel->SpinFinished();
        // The slots are used at 9:00, 9:05 and 9:10, with no step after the last. At 9:10 the
        // first slot is 7 hours 50 minutes from its return at 17:00.
        if (i < 2)
            clock.AdvanceWallClock(300);
    }
    EXPECT_EQ(player->SpinAttemptsAvailable(), 0);
    EXPECT_FALSE(wheel->CanRequestAdSpin());
    EXPECT_EQ(CountdownText::HoursMinutesSeconds(wheel->SecondsUntilAdAttempt()), "07:50:00");
    // The app was away until 17:00: the first frame step brings the first slot back.
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 1, 6, 17, 0, 0));
    player->Update();
    // Each slot keeps its own eight hours, so at 17:00 just the first is back; the other two
    // follow at 17:05 and 17:10.
    EXPECT_EQ(player->SpinAttemptsAvailable(), 1);
}

TEST_F(LuckySpin, AFreeTurnComesBackTheNextDay)
{
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 1, 6, 10, 0, 0));
    ASSERT_TRUE(wheel->Spin(LuckySpinKind::Free).Started());
    wheel->SpinFinished();
    clock.AdvanceWallClock(1);
    EXPECT_EQ(CountdownText::HoursMinutesSeconds(wheel->SecondsUntilFreeSpin()), "23:59:59");
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 1, 7, 9, 59, 59));
    EXPECT_FALSE(wheel->CanSpinForFree());
    // The limit is inclusive: the turn is ready at exactly 24 hours, unlike the free gold, which
    // has to be past its time.
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 1, 7, 10, 0, 0));
    EXPECT_TRUE(wheel->CanSpinForFree());
}

// The app is killed while the wheel still turns, at the worst moment: right after the turn
// started. The cost and the prize were saved together as it started, so both are there after the
// restart, once; the wheel is idle again and nothing more is owed.
TEST_F(LuckySpin, AKillWhileTheWheelTurnsKeepsTheTurnPaidExactlyOnce)
{
    player->AddHardCurrency(5, "");
    const int gemsBefore = player->HardCurrency();
    const auto start = wheel->Spin(LuckySpinKind::HardCurrency);
    ASSERT_TRUE(start.Started());
    // These values are read after the start because the prize is random: whatever it was, the
    // restarts must bring back the same balances and boosts.
    const int gemsPaid = player->HardCurrency();
    const BigInt moneyPaid = player->GetCurrentMoney().Clone();
    const int incomeBoost = player->GetIncomeBoostSecondsLeft();
    const int speedBoost = player->GetSpeedBoostSecondsLeft();
    // The turn costs 5, and sector 2 gives 20 at once, so the wallet ends either 5 lower or 15
    // higher.
    EXPECT_EQ(gemsPaid, gemsBefore - 5 + (start.plan.sector == 2 ? 20 : 0));

    KillAndRestart();
    // A new wheel on the restarted player. It begins idle, because the interrupted turn left
    // nothing to finish.
    MakeWheel();
    EXPECT_FALSE(wheel->IsSpinning());
    EXPECT_EQ(player->HardCurrency(), gemsPaid);
    EXPECT_EQ(player->GetCurrentMoney(), moneyPaid);
    EXPECT_EQ(player->GetIncomeBoostSecondsLeft(), incomeBoost);
    EXPECT_EQ(player->GetSpeedBoostSecondsLeft(), speedBoost);

    KillAndRestart();
    EXPECT_EQ(player->HardCurrency(), gemsPaid) << "a second start pays nothing again";
    EXPECT_EQ(player->GetCurrentMoney(), moneyPaid);
}

TEST_F(LuckySpin, AKilledFreeTurnStaysUsed)
{
    ASSERT_TRUE(wheel->Spin(LuckySpinKind::Free).Started());
    KillAndRestart();
    // The new wheel takes the free turn's time from the loaded player, so the kill can't win a
    // second free turn.
    MakeWheel();
    EXPECT_FALSE(wheel->CanSpinForFree());
    EXPECT_EQ(wheel->Spin(LuckySpinKind::Free).refusal, LuckySpinRefusal::NoFreeSpin);
}

} // namespace
} // namespace ZembraClicker::Testing
