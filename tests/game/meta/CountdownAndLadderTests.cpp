// The reward countdowns' text and the gem ladder for videos.
#include "../economy/EconomyTestWorld.h"
#include "meta/CountdownText.h"
#include "meta/HardCurrencyAdLadder.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

struct CountdownCase
{
    const char* name;
    double seconds;
    const char* minutesSeconds;
    const char* hoursMinutesSeconds;
};

class Countdown : public ::testing::TestWithParam<CountdownCase>
{
};

TEST_P(Countdown, ShowsWholeSecondsRoundedDown)
{
    EXPECT_EQ(CountdownText::MinutesSeconds(GetParam().seconds), GetParam().minutesSeconds);
    EXPECT_EQ(CountdownText::HoursMinutesSeconds(GetParam().seconds), GetParam().hoursMinutesSeconds);
}

// Both texts drop the fraction, so 599.4 shows as 09:59. MinutesSeconds also drops whole hours: 7
// h 50 min becomes "50:00" and a full day "00:00". The longer form does not wrap at a day, giving
// "24:00:00". A negative span shows as zero in both.
INSTANTIATE_TEST_SUITE_P(Spans, Countdown,
                         ::testing::Values(CountdownCase{"TenMinutes", 600.0, "10:00", "00:10:00"},
                                           CountdownCase{"JustUnder", 599.4, "09:59", "00:09:59"},
                                           CountdownCase{"SevenFifty", 7 * 3600 + 50 * 60, "50:00",
                                                         "07:50:00"},
                                           CountdownCase{"FullDay", 86400.0, "00:00", "24:00:00"},
                                           CountdownCase{"DayLessASecond", 86399.0, "59:59", "23:59:59"},
                                           CountdownCase{"Over", -3.0, "00:00", "00:00:00"}),
                         CaseName);

class GemLadder : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        LoadQuietly();
    }
    // The fixture is built anew for each test, so each one starts with a ladder on which no video
    // has been watched.
    HardCurrencyAdLadder ladder{clock};
};

TEST_F(GemLadder, SevenVideosInARowPayOneToSevenThenRestTenMinutes)
{
    const int before = player->HardCurrency();
    for (int video = 1; video <= 7; ++video)
    {
        // The text names the reward of the video about to be watched, so it is read before
        // RewardWatched.
        EXPECT_EQ(ladder.RewardText(), "+" + std::to_string(video));
        ladder.RewardWatched(*player);
        clock.AdvanceWallClock(30);
    }
    // 1 + 2 + 3 + 4 + 5 + 6 + 7 = 28.
    EXPECT_EQ(player->HardCurrency() - before, 28);
    EXPECT_EQ(ladder.RewardText(), "+7");
    EXPECT_FLOAT_EQ(ladder.ProgressFill(), 1.0f);
    EXPECT_TRUE(ladder.IsResting());
    // The rest counts from the seventh video, 30 s ago.
    EXPECT_DOUBLE_EQ(ladder.SecondsUntilReset(), 570.0);

    // 30 + 569 = 599 s since the seventh video, so the ladder must still rest. One more second
    // makes exactly 600, and the boundary itself already counts as timed out.
    clock.AdvanceWallClock(569);
    ladder.ResetIfTimedOut();
    EXPECT_TRUE(ladder.IsResting());
    clock.AdvanceWallClock(1);
    ladder.ResetIfTimedOut();
    EXPECT_FALSE(ladder.IsResting());
    EXPECT_EQ(ladder.RewardText(), "+1");
    EXPECT_FLOAT_EQ(ladder.ProgressFill(), 0.0f);
}

struct PauseCase
{
    const char* name;
    int videos;
    int pauseSeconds;
    const char* textAfter;
};

// The parameter comes through WithParamInterface because GemLadder already brings in
// ::testing::Test; TestWithParam would add a second copy of that base.
class GemLadderPause : public GemLadder, public ::testing::WithParamInterface<PauseCase>
{
};

TEST_P(GemLadderPause, ATenMinutePauseStartsAgainAtOne)
{
    for (int video = 0; video < GetParam().videos; ++video)
        ladder.RewardWatched(*player);
    // The clock stands still while the videos are watched, so the whole pause counts from the last
    // of them.
    clock.AdvanceWallClock(GetParam().pauseSeconds);
    ladder.ResetIfTimedOut();
    EXPECT_EQ(ladder.RewardText(), GetParam().textAfter);
}

// After three videos the next reward is +4, and nine minutes keep it. Ten minutes exactly is
// enough to go back to +1. With no video watched, the reset must leave the first step as it is.
INSTANTIATE_TEST_SUITE_P(Pauses, GemLadderPause,
                         ::testing::Values(PauseCase{"ThreeThenFifteenMinutes", 3, 15 * 60, "+1"},
                                           PauseCase{"ThreeThenNineMinutes", 3, 9 * 60, "+4"},
                                           PauseCase{"ThreeThenExactlyTen", 3, 10 * 60, "+1"},
                                           PauseCase{"NoneYet", 0, 0, "+1"}),
                         CaseName);

} // namespace
} // namespace ZembraClicker::Testing
