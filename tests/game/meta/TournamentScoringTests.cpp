// The tournament's arithmetic: week starts across time zones, bot scores over days and minutes,
// places with ties, rewards by place and the texts of the timer and the place.
#include "engine/base/Log.h"
#include "meta/TournamentScoring.h"

#include <gtest/gtest.h>

namespace ZembraClicker
{
namespace
{

using Engine::DateTimeOffset;

// Exercises the static TournamentScoring functions on fixed dates and numbers, so no clock, save
// or running game takes part. The week, bot score and place checks run once for each row of a case
// table, while the day start, rewards and texts have plain tests. Week rows hold times as text
// with an offset, and score rows hold the expected total as decimal text, so large totals compare
// exactly. A row's name becomes part of the test's name, so gtest needs it unique within its table
// and free of spaces and punctuation.
struct WeekCase
{
    const char* name;
    const char* now;
    const char* expectedStart;
};

class TournamentWeekStart : public ::testing::TestWithParam<WeekCase>
{
};

TEST_P(TournamentWeekStart, IsTheMondayOfTheUtcDateAtOneSecondPastMidnight)
{
    const auto now = DateTimeOffset::Parse(GetParam().now);
    const auto expected = DateTimeOffset::Parse(GetParam().expectedStart);
    // Parsing can yield nothing, so a mistyped row stops here instead of being dereferenced below.
    ASSERT_TRUE(now && expected);
    const DateTimeOffset start = TournamentScoring::WeekStartFor(*now);
    // The text carries the offset too, so the right instant written in another zone would still
    // fail.
    EXPECT_EQ(start.ToString(), expected->ToString());
    EXPECT_EQ(start.OffsetMinutes(), 0);
}

// The offset decides the week: 05:29 on Monday at +05:30 is 23:59 on Sunday in UTC. In
// MondaySecondZero the start lies one second after the given time, so a caller can't assume that
// the start has already passed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TournamentWeekStart,
    ::testing::Values(
        WeekCase{"Wednesday", "2024-03-06T10:00:00+00:00", "2024-03-04T00:00:01+00:00"},
        WeekCase{"MondayItself", "2024-03-04T23:59:59+00:00", "2024-03-04T00:00:01+00:00"},
        WeekCase{"MondaySecondZero", "2024-03-04T00:00:00+00:00", "2024-03-04T00:00:01+00:00"},
        WeekCase{"Sunday", "2024-03-10T23:59:59+00:00", "2024-03-04T00:00:01+00:00"},
        // Local Monday morning far east is still Sunday in UTC: the week is the one before.
        WeekCase{"KiritimatiMondayMorning", "2024-03-11T08:00:00+14:00", "2024-03-04T00:00:01+00:00"},
        // Local Sunday evening far west is already Monday in UTC: the new week.
        WeekCase{"SamoaSundayEvening", "2024-03-10T20:00:00-11:00", "2024-03-11T00:00:01+00:00"},
        WeekCase{"IndiaHalfHourStillSundayInUtc", "2024-03-11T05:29:00+05:30", "2024-03-04T00:00:01+00:00"},
        WeekCase{"AcrossTheYear", "2025-01-01T12:00:00+00:00", "2024-12-30T00:00:01+00:00"},
        WeekCase{"LeapDay", "2024-02-29T12:00:00+00:00", "2024-02-26T00:00:01+00:00"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(TournamentDayStart, KeepsTheDatesOwnOffset)
{
    const auto date = DateTimeOffset::Parse("2024-03-06T22:30:00+02:00");
    ASSERT_TRUE(date);
    // Unlike the week start, this is not moved to UTC: 22:30 at +02:00 gives a start at +02:00,
    // and the end comes seven days later at the same local time.
    const DateTimeOffset start = TournamentScoring::DayStartOf(*date);
    EXPECT_EQ(start.ToString(), "2024-03-06T00:00:01+02:00");
    EXPECT_EQ(TournamentScoring::EndOf(start).ToString(), "2024-03-13T00:00:01+02:00");
}

// The n-th whole day adds (rate + growth × n) × 86400. The day in progress counts its whole
// minutes at the rate of the last finished day, or at the plain rate on the first day: with 10 and
// 2, three hours and 59 seconds give 10 × 10800 = 108000.
struct ScoreCase
{
    const char* name;
    int rate;
    int growth;
    double secondsAfterStart;
    const char* expected;
};

class TournamentBotScore : public ::testing::TestWithParam<ScoreCase>
{
};

TEST_P(TournamentBotScore, CountsWholeDaysAndMinutes)
{
    // Must exist before the score is computed, or complaints logged on the way would be missed.
    Engine::LogCapture log;
    const DateTimeOffset start = DateTimeOffset::FromCivil(2024, 3, 4, 0, 0, 1);
    // Set to the opposite of what is expected, so the check below passes only if the call writes
    // the flag.
    bool beforeStart = true;
    const BigInt score =
        TournamentScoring::BotScoreAt(BigInt(GetParam().rate), BigInt(GetParam().growth), start,
                                      start.AddSeconds(GetParam().secondsAfterStart), beforeStart);
    EXPECT_FALSE(beforeStart);
    EXPECT_EQ(score.ToDecimalString(), GetParam().expected);
    // Large day counts are multiplied in steps the money type accepts, not with a complaint.
    for (const auto& entry : log.Entries())
        EXPECT_NE(entry.level, Engine::LogLevel::Error) << entry.message;
}

INSTANTIATE_TEST_SUITE_P(Cases, TournamentBotScore,
                         ::testing::Values(
                             // 12 × 86400 + 12 × (2 h 30 min).
                             ScoreCase{"OneDayTwoHoursThirty", 10, 2, 86400 + 2 * 3600 + 30 * 60, "1144800"},
                             ScoreCase{"SecondsDoNotCount", 10, 2, 3 * 3600 + 59, "108000"},
                             ScoreCase{"AtTheStart", 10, 2, 0, "0"},
                             ScoreCase{"FiftyNineSeconds", 10, 2, 59, "0"},
                             // Days 1..7: (10 + 2d) × 86400 summed = (70 + 56) × 86400.
                             ScoreCase{"WholeWeek", 10, 2, 7 * 86400, "10886400"},
                             // Three days and one minute: (30 + 2 × 6) × 86400 + (10 + 6) × 60.
                             ScoreCase{"ThreeDaysOneMinute", 10, 2, 3 * 86400 + 60, "3629760"}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TournamentBotScore, IsZeroBeforeTheStart)
{
    const DateTimeOffset start = DateTimeOffset::FromCivil(2024, 3, 4, 0, 0, 1);
    bool beforeStart = false;
    // One hour early scores 0, the same as the exact start does; only the flag tells the two
    // apart.
    const BigInt score =
        TournamentScoring::BotScoreAt(BigInt(10), BigInt(2), start, start.AddSeconds(-3600), beforeStart);
    EXPECT_TRUE(beforeStart);
    EXPECT_EQ(score.ToDecimalString(), "0");
}

TEST(TournamentBotScore, StaysExactFarPastTheEnd)
{
    // A game left running for years still scores exactly: 1000 days of rate 1, growth 1.
    const DateTimeOffset start = DateTimeOffset::FromCivil(2024, 3, 4, 0, 0, 1);
    bool beforeStart = true;
    // The total is about ten times what an unsigned 32-bit number can hold, so a narrow step in
    // the sum would show.
    const BigInt score = TournamentScoring::BotScoreAt(BigInt(1), BigInt(1), start,
                                                       start.AddSeconds(1000.0 * 86400), beforeStart);
    // (1000 + 1000 × 1001 / 2) × 86400.
    EXPECT_EQ(score.ToDecimalString(), "43329600000");
}

struct PlaceCase
{
    const char* name;
    // Highest first: the place is found by position, so an unsorted row would mean nothing.
    std::vector<int> sortedScores;
    int player;
    // Counted from 1; 0 means that no bot is strictly below the player.
    int expectedPlace;
};

class TournamentPlace : public ::testing::TestWithParam<PlaceCase>
{
};

// Ties go to the bots: with 50, 40, 40, 40, 30 and a player at 40, the first lower score is the
// fifth, so the place is 5. A tie with the last bot leaves none lower and gives 0, as an empty
// list does.
TEST_P(TournamentPlace, IsTheFirstBotStrictlyBelowThePlayer)
{
    std::vector<BigInt> scores;
    for (int score : GetParam().sortedScores)
        scores.emplace_back(score);
    const auto scoreOf = [](const BigInt& score) -> const BigInt& { return score; };
    EXPECT_EQ(TournamentScoring::PlaceFor(scores, scoreOf, BigInt(GetParam().player)),
              GetParam().expectedPlace);
}

INSTANTIATE_TEST_SUITE_P(Cases, TournamentPlace,
                         ::testing::Values(PlaceCase{"AheadOfAll", {50, 40, 30}, 60, 1},
                                           PlaceCase{"TieWithTheTopStaysBehind", {50, 40, 30}, 50, 2},
                                           PlaceCase{"TiesInTheMiddle", {50, 40, 40, 40, 30}, 40, 5},
                                           PlaceCase{"BehindEveryone", {50, 40, 30}, 10, 0},
                                           PlaceCase{"TieWithTheLast", {50, 40, 30}, 30, 0},
                                           PlaceCase{"NoBots", {}, 0, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(TournamentReward, PaysByPlace)
{
    // Both edges of the reward bands are listed, such as 10 and 11 or 1000 and 1001, so a limit
    // moved by one fails. Place 0, which PlaceFor gives for no place, pays 1 like any place past
    // 10000.
    const std::vector<std::pair<int, int>> cases = {
        {1, 450},   {2, 350},   {3, 250},    {4, 100},   {10, 100},  {11, 50},
        {50, 50},   {51, 30},   {100, 30},   {101, 20},  {1000, 20}, {1001, 15},
        {5000, 15}, {5001, 10}, {10000, 10}, {10001, 1}, {0, 1},     {-3, 1}};
    for (const auto& [place, reward] : cases)
        EXPECT_EQ(TournamentScoring::RewardForRank(place), reward) << "place " << place;
}

TEST(TournamentTexts, TimerAndPlace)
{
    // Days run on into the hours: 2 × 24 + 3 = 51. Fractions of a second are cut, not rounded, and
    // negative time shows as zero.
    EXPECT_EQ(TournamentScoring::EndTimerText(2 * 86400 + 3 * 3600 + 4 * 60 + 5), "51:04:05");
    EXPECT_EQ(TournamentScoring::EndTimerText(7 * 86400), "168:00:00");
    EXPECT_EQ(TournamentScoring::EndTimerText(59.9), "00:00:59");
    EXPECT_EQ(TournamentScoring::EndTimerText(-1.0), "00:00:00");
    EXPECT_EQ(TournamentScoring::PlaceText(57, 9999), "57");
    // Place 0 shows the second argument with a plus sign instead of a number.
    EXPECT_EQ(TournamentScoring::PlaceText(0, 9999), "9999+");
}

} // namespace
} // namespace ZembraClicker
