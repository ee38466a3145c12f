/*
 * Compares one run's JSON report with the fixed pace limits and lists a readable verdict for each.
 * Check pulls the times out of the report, with -1 standing for something that never happened, and
 * Within turns time and limit into a result. Item levels are measured in open time within the
 * world, while world openings are measured in calendar time.
 */
#include "BalanceTargets.h"

#include "ReportWriter.h"
#include "SecondsPerDay.h"

#include <fmt/format.h>

namespace BalanceSim
{

namespace
{

BalanceTargets::Result Within(const std::string& what, double limit, double actual, const std::string& unit)
{
    // A negative time means it never happened; without this test -1 would count as faster than any
    // limit.
    const bool reached = actual >= 0.0;
    // The unit changes only the wording of the target: 259200 seconds read as "within 3 days", and
    // other limits go through Duration.
    std::string target = unit == "days" ? fmt::format("within {:g} days", limit / SecondsPerDay)
                                        : "under " + ReportWriter::Duration(limit);
    // The limit itself misses: a first merge at exactly 60 seconds is not met.
    return {what, target, reached ? ReportWriter::Duration(actual) : "not reached",
            reached && actual < limit};
}

double OpenedAt(const nlohmann::json& report, const char* world)
{
    const nlohmann::json& worlds = report.at("worlds");
    // A world absent from the report is a normal result, while a report without "worlds" makes
    // at() throw.
    if (!worlds.contains(world))
        return -1.0;
    return worlds[world].value("openedAt", -1.0);
}
} // namespace

double BalanceTargets::PlayedUntilItemLevel(const nlohmann::json& report, const std::string& world, int level)
{
    const nlohmann::json& worlds = report.at("worlds");
    if (!worlds.contains(world))
        return -1.0;
    // Matches the exact level, so entries for 4 and 6 alone give -1 for level 5.
    for (const nlohmann::json& milestone : worlds[world].at("itemLevels"))
        if (milestone.at("level").get<int>() == level)
            return milestone.at("inWorld").get<double>();
    return -1.0;
}

std::vector<BalanceTargets::Result> BalanceTargets::Check(const nlohmann::json& report)
{
    std::vector<Result> results;
    results.push_back(Within("first merge (item level 2)", FirstMergeSeconds,
                             PlayedUntilItemLevel(report, "Dragons", 2), "time"));
    results.push_back(
        Within("item level 5", ItemLevel5Seconds, PlayedUntilItemLevel(report, "Dragons", 5), "time"));
    results.push_back(
        Within("item level 10", ItemLevel10Seconds, PlayedUntilItemLevel(report, "Dragons", 10), "time"));
    results.push_back(
        Within("Monsters open", MonstersDays * SecondsPerDay, OpenedAt(report, "Monsters"), "days"));
    results.push_back(
        Within("BabyDragons open", BabyDragonsDays * SecondsPerDay, OpenedAt(report, "BabyDragons"), "days"));

    const double session = report.at("sessionSeconds").get<double>();
    const double longest = report.at("longestOverpricedStretch").get<double>();
    // The verdict rests on the count of overlong stretches; the longest duration is only shown.
    results.push_back({"buy button above two minutes of income",
                       "never longer than " + ReportWriter::Duration(session),
                       "longest " + ReportWriter::Duration(longest),
                       report.at("overpricedStretchesLongerThanASession").get<int>() == 0});
    const std::size_t deadEnds = report.at("deadEnds").size();
    results.push_back({"dead ends", "none", std::to_string(deadEnds), deadEnds == 0});
    return results;
}

} // namespace BalanceSim
