// The meta game's timers when the device clock jumps just after they started: a day or a year
// back, a year forward, and time zones around local midnight. A clock set back must never lock
// free gold, the flying bonus or the daily calendar for longer than their own wait, and a clock
// set forward must pay each of them once.
#include "MetaTestWorld.h"
#include "TimedRewardsTestWorld.h"
#include "meta/FlyingBonusSchedule.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

using Engine::DateTimeOffset;
using Step = FlyingBonusSchedule::Step;
constexpr double RewardDay = 86400.0;
constexpr double RewardYear = 365.0 * RewardDay;
// Generic, so that it can name the cases of both parameter structs below; each has a `name`
// member. GoogleTest needs these names to be unique within a suite and made of letters, digits and
// underscores.
constexpr auto Named = [](const auto& testInfo) { return std::string(testInfo.param.name); };

struct RewardJumpCase
{
    const char* name;
    double jumpSeconds;
};

const auto Jumps =
    ::testing::Values(RewardJumpCase{"BackADay", -RewardDay}, RewardJumpCase{"BackAYear", -RewardYear},
                      RewardJumpCase{"ForwardAYear", RewardYear}, RewardJumpCase{"NoJump", 0.0});

// ---- Free gold ------------------------------------------------------------------------------------

class FreeGoldClockJump : public TimedRewardsTest, public ::testing::WithParamInterface<RewardJumpCase>
{
};

TEST_P(FreeGoldClockJump, WaitsAtMostTenMinutesAndPaysOnce)
{
    // The first collection starts the wait, so the jump that follows hits a running timer.
    ASSERT_TRUE(freeGold->Collect());
    const BigInt paidOnce = player->GetCurrentMoney().Clone();
    clock.AdvanceWallClock(GetParam().jumpSeconds);
    freeGold->Refresh();
    EXPECT_LE(freeGold->SecondsLeft(), 600.0);
    // Half a second over the full ten minutes, counted from the jumped time. After a year back, a
    // timer still holding its old end would be about a year away from paying.
    clock.AdvanceWallClock(600.5);
    freeGold->Refresh();
    ASSERT_TRUE(freeGold->CanCollect());
    EXPECT_TRUE(freeGold->Collect());
    EXPECT_FALSE(freeGold->Collect()) << "once, however far the clock went";
    EXPECT_GT(player->GetCurrentMoney(), paidOnce);
}

// The first argument is a text prefix for the test names, while the third is the generator
// declared above; they merely share a name.
INSTANTIATE_TEST_SUITE_P(Jumps, FreeGoldClockJump, Jumps, Named);

// ---- Flying bonus ---------------------------------------------------------------------------------

class FlyingBonusClockJump : public ::testing::TestWithParam<RewardJumpCase>
{
protected:
    static Engine::Clock StartingAt(DateTimeOffset now)
    {
        Engine::Clock clock;
        clock.SetUtcNow(now);
        return clock;
    }
    // Members are initialised in the order they are declared, so the clock already shows this time
    // when the schedule is constructed with it. Swapping the two would pass the schedule a clock
    // that isn't built yet.
    Engine::Clock clock = StartingAt(DateTimeOffset::FromCivil(2025, 1, 6, 11, 58, 0));
    FlyingBonusSchedule schedule{clock};
};

TEST_P(FlyingBonusClockJump, TheWaitIsNeverLongerThanNinetySeconds)
{
    clock.AdvanceWallClock(30);
    ASSERT_EQ(schedule.Update(true), Step::None);
    clock.AdvanceWallClock(GetParam().jumpSeconds);
    bool appeared = false;
    // Polls before each one-second step, so the first Update comes right after the jump and the
    // last 91 seconds later, just past the 90-second limit.
    for (int second = 0; second <= 91 && !appeared; ++second)
    {
        appeared = schedule.Update(true) == Step::Appear;
        clock.AdvanceWallClock(1);
    }
    EXPECT_TRUE(appeared);
}

TEST_P(FlyingBonusClockJump, ABonusInTheAirFliesOffWithinTwentySeconds)
{
    clock.AdvanceWallClock(91);
    ASSERT_EQ(schedule.Update(true), Step::Appear);
    clock.AdvanceWallClock(GetParam().jumpSeconds);
    // Lets the schedule notice the jump before the 20.5 seconds are counted. The returned step
    // isn't checked, because what matters is that the bonus is gone by the end.
    schedule.Update(true);
    clock.AdvanceWallClock(20.5);
    schedule.Update(true);
    EXPECT_FALSE(schedule.IsActive());
}

INSTANTIATE_TEST_SUITE_P(Jumps, FlyingBonusClockJump, Jumps, Named);

// ---- Daily rewards --------------------------------------------------------------------------------

struct CalendarJumpCase
{
    const char* name;
    double jumpSeconds;
    int offsetMinutes;
    // Whether a second day can be collected at once after the jump.
    bool collectableAtOnce;
};

class DailyRewardsClockJump : public MetaTest, public ::testing::WithParamInterface<CalendarJumpCase>
{
};

// Collected a minute before local midnight, then the clock jumps.
TEST_P(DailyRewardsClockJump, LocksAtMostADayAndPaysEachDayOnce)
{
    const CalendarJumpCase& c = GetParam();
    clock.SetLocalOffsetMinutes(c.offsetMinutes);
    // The offset is passed here too, so 23:59 is local time in every zone. Both settings come
    // before Start, so the game begins with the clock already in place.
    clock.SetUtcNow(DateTimeOffset::FromCivil(2025, 3, 10, 23, 59, 0, c.offsetMinutes));
    Start();
    ASSERT_EQ(calendar->ClaimReward(false), 2) << "day one pays 2 gems";
    clock.AdvanceWallClock(c.jumpSeconds);
    calendar->CorrectFarFutureTime();
    EXPECT_EQ(calendar->CanCollect(), c.collectableAtOnce);
    // After a jump back, an unlock time kept from before would lie further ahead than one day. The
    // correction above must bring it within 86400 seconds of the new local time.
    EXPECT_LE(calendar->NextDailyRewardAvailableTime().SecondsSince(clock.LocalNow()), RewardDay);
    clock.AdvanceWallClock(RewardDay);
    calendar->CorrectFarFutureTime();
    EXPECT_TRUE(calendar->CanCollect());
    // Also holds after a year forward: the missed days don't add up, and the next claim is simply
    // day two, paid once.
    EXPECT_EQ(calendar->ClaimReward(false), 3) << "day two pays 3 gems";
    EXPECT_EQ(calendar->ClaimReward(false), 0) << "the same day pays once";
}

// Jumps back never allow a second claim at once, while reaching a later local date does. In the
// New York case 23:59 plus 120 seconds is 00:01 the next day, though in UTC it only goes from
// 04:59 to 05:01 on one date. That case would fail if days were counted in UTC.
INSTANTIATE_TEST_SUITE_P(
    Jumps, DailyRewardsClockJump,
    ::testing::Values(CalendarJumpCase{"BackADayUtc", -RewardDay, 0, false},
                      CalendarJumpCase{"BackAYearUtc", -RewardYear, 0, false},
                      CalendarJumpCase{"ForwardAYearUtc", RewardYear, 0, true},
                      CalendarJumpCase{"BackADayFarEast", -RewardDay, 14 * 60, false},
                      CalendarJumpCase{"ForwardAYearFarWest", RewardYear, -11 * 60, true},
                      CalendarJumpCase{"BackAYearHalfHourZone", -RewardYear, 330, false},
                      CalendarJumpCase{"TwoMinutesPastMidnightNewYork", 120.0, -300, true}),
    Named);

} // namespace
} // namespace ZembraClicker::Testing
