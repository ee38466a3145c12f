#pragma once
// The tournament's arithmetic, free of any service: when a week starts, what a bot has earned at
// a moment, where the player stands among the bots, what a place pays and how the time left and
// a place read on screen.
#include "engine/base/DateTimeOffset.h"
#include "foundation/BigInt.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <string>
#include <vector>

namespace ZembraClicker
{

class TournamentScoring
{
public:
    static constexpr int TourneyDays = 7;
    static constexpr int SecondsPerDay = 86400;

    // Today (UTC) at 00:00:01, moved back to the Monday (today when it is one).
    static Engine::DateTimeOffset WeekStartFor(Engine::DateTimeOffset now);
    // The date's calendar day at 00:00:01, in the date's own offset.
    static Engine::DateTimeOffset DayStartOf(Engine::DateTimeOffset date);
    static Engine::DateTimeOffset EndOf(Engine::DateTimeOffset start);

    // A bot's earnings from the start to the moment; whole minutes count, seconds do not.
    // beforeStart is set (and the score is 0) when the moment comes before the start.
    static BigInt BotScoreAt(const BigInt& earningsPerSecond, const BigInt& earningsGrowthPerDay,
                             Engine::DateTimeOffset start, Engine::DateTimeOffset moment, bool& beforeStart);

    // Entries sorted by score, highest first: the place (from 1) of the first one strictly below
    // the player, or 0 when none is. A tie stays ahead of the player. Found by halving: the main
    // screen asks every second, and the table holds thousands of bots.
    template <class Entries, class ScoreOf>
    static int PlaceFor(const Entries& sortedEntries, const ScoreOf& scoreOf, const BigInt& playerScore)
    {
        const auto isAtLeastThePlayer = [&](const auto& entry) { return !(scoreOf(entry) < playerScore); };
        assert(std::is_partitioned(std::begin(sortedEntries), std::end(sortedEntries), isAtLeastThePlayer));
        const auto below =
            std::partition_point(std::begin(sortedEntries), std::end(sortedEntries), isAtLeastThePlayer);
        return below == std::end(sortedEntries) ? 0 : static_cast<int>(below - std::begin(sortedEntries)) + 1;
    }

    static int RewardForRank(int rank);

    // "hh:mm:ss" with total hours (at least two digits); "00:00:00" once negative.
    static std::string EndTimerText(double secondsLeft);
    // The place, or botCount followed by "+" for place 0.
    static std::string PlaceText(int place, int botCount);
};

} // namespace ZembraClicker
