/*
 * Works out the tournament's week, the bots' scores, rank rewards and the texts for timer and
 * place, all from the arguments and without stored state. A bot's score is recomputed from the
 * start time at each call, so the same moment gives the same score.
 */
#include "meta/TournamentScoring.h"

#include <fmt/format.h>

namespace ZembraClicker
{

namespace
{
// The largest factor BigInt multiplies by without complaint.
constexpr long long GroupFactor = 1'000'000;

// An exact product by a count that may pass the int range (days squared times a day's seconds).
BigInt Times(const BigInt& value, long long factor)
{
    BigInt result = value.Clone();
    if (factor <= GroupFactor)
    {
        result.Multiply(static_cast<int>(factor));
        return result;
    }
    // Splits the factor into millions and a remainder: 2,500,000 becomes value × 2 × 1,000,000
    // plus value × 500,000. Each recursion divides the factor by a million, so it ends.
    BigInt high = Times(value, factor / GroupFactor);
    high.Multiply(static_cast<int>(GroupFactor));
    result.Multiply(static_cast<int>(factor % GroupFactor));
    result.Add(high);
    return result;
}
} // namespace

Engine::DateTimeOffset TournamentScoring::DayStartOf(Engine::DateTimeOffset date)
{
    return date.Date().AddSeconds(1.0);
}

Engine::DateTimeOffset TournamentScoring::WeekStartFor(Engine::DateTimeOffset now)
{
    // Converted to UTC first, so the week begins at the same instant for every time zone.
    Engine::DateTimeOffset day = DayStartOf(now.ToUniversalTime());
    // 1 = Monday.
    int back = (day.DayOfWeek() + 6) % 7;
    // Wednesday (3) goes back two days and Sunday (0) six, so Sunday closes the week.
    return day.AddSeconds(-static_cast<double>(back) * SecondsPerDay);
}

Engine::DateTimeOffset TournamentScoring::EndOf(Engine::DateTimeOffset start)
{
    return start.AddSeconds(static_cast<double>(TourneyDays) * SecondsPerDay);
}

BigInt TournamentScoring::BotScoreAt(const BigInt& earningsPerSecond, const BigInt& earningsGrowthPerDay,
                                     Engine::DateTimeOffset start, Engine::DateTimeOffset moment,
                                     bool& beforeStart)
{
    beforeStart = moment < start;
    if (beforeStart)
        return BigInt();
    // Integer division drops fractions of a second.
    const long long elapsed = (moment.UtcTicks() - start.UtcTicks()) / Engine::DateTimeOffset::TicksPerSecond;
    const long long days = elapsed / SecondsPerDay;
    // Whole minutes of the day begun.
    const long long rest = (elapsed % SecondsPerDay) / 60 * 60;
    if (days == 0)
        return Times(earningsPerSecond, rest);
    // Sum over d = 1..D of (rate + growth × d) × a day, plus (rate + growth × D) × rest.
    BigInt score = Times(earningsPerSecond, days * SecondsPerDay + rest);
    // After two full days the growth counts 1 + 2 = 3 whole days, plus twice the rest.
    score.Add(Times(earningsGrowthPerDay, days * (days + 1) / 2 * SecondsPerDay + days * rest));
    return score;
}

int TournamentScoring::RewardForRank(int rank)
{
    struct Bracket
    {
        int upTo;
        int reward;
    };
    static constexpr Bracket Brackets[] = {{1, 450},  {2, 350},   {3, 250},   {10, 100},  {50, 50},
                                           {100, 30}, {1000, 20}, {5000, 15}, {10000, 10}};
    if (rank <= 0)
        return 1;
    // The brackets must stay in ascending order, as the first match wins: rank 4 falls to the
    // bracket up to 10 and earns 100.
    for (const Bracket& bracket : Brackets)
        if (rank <= bracket.upTo)
            return bracket.reward;
    return 1;
}

std::string TournamentScoring::EndTimerText(double secondsLeft)
{
    if (secondsLeft < 0.0)
        return "00:00:00";
    // Fractions are cut off and hours do not wrap at 24: 3725.9 gives 01:02:05 and 90000 gives
    // 25:00:00.
    const long long total = static_cast<long long>(secondsLeft);
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

std::string TournamentScoring::PlaceText(int place, int botCount)
{
    // Without a positive place the bot count stands in, so 200 bots show as 200+.
    return place > 0 ? std::to_string(place) : std::to_string(botCount) + "+";
}

} // namespace ZembraClicker
