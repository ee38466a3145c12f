// Every timer of the player state when the device clock jumps: a day or a year back, a year
// forward, and time zones around local midnight. A clock set back must never stretch a boost,
// pay the time away twice, or lock a spin slot for longer than its cooldown.
#include "EconomyTestWorld.h"

using namespace ZembraClicker;
using namespace ZembraClicker::Testing;
using Engine::DateTimeOffset;

namespace
{

constexpr double IncomeDay = 86400.0;
constexpr double IncomeYear = 365.0 * IncomeDay;

struct IncomeJumpCase
{
    const char* name;
    double jumpSeconds;
    // Seconds of income boost left after the jump (the boost had 600 left; the cap is 900).
    int incomeBoostLeft;
    // Whether a spin slot used just before the jump is ready again 8 hours after it.
    bool spinReadyAfterCooldown;
};

class ClockJumpTest : public EconomyTest, public ::testing::WithParamInterface<IncomeJumpCase>
{
};

TEST_P(ClockJumpTest, TimersStayWithinTheirBounds)
{
    const IncomeJumpCase& c = GetParam();
    LoadQuietly();
    player->Update();
    player->AddIncomeBoostTime(600);
    player->UseSpinAttempt();
    ASSERT_EQ(player->SpinAttemptsAvailable(), 2);

    clock.AdvanceWallClock(c.jumpSeconds);
    player->Update();
    EXPECT_EQ(player->GetIncomeBoostSecondsLeft(), c.incomeBoostLeft);

    // What the next save writes keeps the same bound.
    player->SaveGameData(document);
    EXPECT_LE(Entry().IncomeTimedBonusFinishTime.SecondsSince(clock.UtcNow()), 900.0);

    clock.AdvanceWallClock(8 * 3600.0);
    player->UpdateSpinAttempts(true);
    EXPECT_EQ(player->SpinAttemptsAvailable() == 3, c.spinReadyAfterCooldown);
}

INSTANTIATE_TEST_SUITE_P(Jumps, ClockJumpTest,
                         ::testing::Values(IncomeJumpCase{"BackADay", -IncomeDay, 900, true},
                                           IncomeJumpCase{"BackAYear", -IncomeYear, 900, true},
                                           IncomeJumpCase{"ForwardAYear", IncomeYear, 0, true},
                                           IncomeJumpCase{"NoJump", 0.0, 600, true}),
                         CaseName);

TEST_F(EconomyTest, ABoostStoredBeyondItsCapIsCutToTheCapAtLoad)
{
    // As a save made with the clock a day ahead would hold it.
    Entry().IncomeTimedBonusFinishTime = clock.UtcNow().AddSeconds(IncomeDay + 600);
    Entry().SpeedTimedBonusFinishTime = clock.UtcNow().AddSeconds(IncomeYear);
    LoadQuietly();
    EXPECT_EQ(player->GetIncomeBoostSecondsLeft(), 900);
    EXPECT_EQ(player->GetSpeedBoostSecondsLeft(), 900);
}

struct AwayCase
{
    const char* name;
    // The save time relative to the start.
    double saveTimeFromNow;
    bool paid;
};

class StartAgainstSaveTimeTest : public EconomyTest, public ::testing::WithParamInterface<AwayCase>
{
};

// A start whose clock is earlier than the save pays nothing.
TEST_P(StartAgainstSaveTimeTest, PaysOnlyForTimeReallyAway)
{
    Entry().PlatformInfoDtos[0].ParkedItem = GameItemSaveEntryDto{10};
    Entry().SaveTime = clock.UtcNow().AddSeconds(GetParam().saveTimeFromNow);
    LoadQuietly();
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString() != "10000", GetParam().paid);
}

INSTANTIATE_TEST_SUITE_P(Starts, StartAgainstSaveTimeTest,
                         ::testing::Values(AwayCase{"SavedADayLater", IncomeDay, false},
                                           AwayCase{"SavedAYearLater", IncomeYear, false},
                                           AwayCase{"SavedAnHourEarlier", -3600.0, true}),
                         CaseName);

struct ZoneCase
{
    const char* name;
    int offsetMinutes;
    // UTC time of the first launch; local midnight follows it by one second.
    int utcHour;
    int utcMinute;
};

class DailyBonusZoneTest : public EconomyTest, public ::testing::WithParamInterface<ZoneCase>
{
};

// Paid once a local day, whatever the zone; a clock set back a day after it pays nothing more.
TEST_P(DailyBonusZoneTest, PaysOnceALocalDayAndNeverForAClockSetBack)
{
    const ZoneCase& c = GetParam();
    clock.SetLocalOffsetMinutes(c.offsetMinutes);
    clock.SetUtcNow(DateTimeOffset::FromCivil(2025, 3, 10, c.utcHour, c.utcMinute, 59));
    document.GlobalPlayerInfoSaveEntryDto.NextDailyBonusAvailableTime.reset();
    Load();
    ASSERT_EQ(player->HardCurrency(), 50);
    EXPECT_EQ(player->NextDailyBonusAvailableTime()->OffsetMinutes(), c.offsetMinutes);
    EXPECT_EQ(player->NextDailyBonusAvailableTime()->Hour(), 0) << "due at local midnight";

    clock.AdvanceWallClock(-IncomeDay);
    player->GiveDailyBonusRewards();
    EXPECT_EQ(player->HardCurrency(), 50) << "a day back";
    clock.AdvanceWallClock(IncomeDay);
    player->GiveDailyBonusRewards();
    EXPECT_EQ(player->HardCurrency(), 50) << "back at 23:59:59";
    clock.AdvanceWallClock(1);
    player->GiveDailyBonusRewards();
    EXPECT_EQ(player->HardCurrency(), 100) << "local midnight";
}

INSTANTIATE_TEST_SUITE_P(Zones, DailyBonusZoneTest,
                         ::testing::Values(ZoneCase{"UtcMinusFive", -300, 4, 59}, ZoneCase{"Utc", 0, 23, 59},
                                           ZoneCase{"UtcPlusFiveThirty", 330, 18, 29},
                                           ZoneCase{"UtcPlusFourteen", 840, 9, 59}),
                         CaseName);

} // namespace
