/*
 * Turns the JSON of one run into a Markdown report and three SVG charts, and saves both beside the
 * raw JSON. Write drives it: Markdown and the chart builders each read the same report on their
 * own, and share only the world list and the small formatting helpers. A world may be absent from
 * the report, and a negative time stands for something that did not happen. The file names in
 * Write and the image links in Markdown are built from the same model name, so they must change
 * together.
 */
#include "ReportWriter.h"

#include "BalanceTargets.h"
#include "SecondsPerDay.h"
#include "SvgChart.h"

#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <stdexcept>

namespace BalanceSim
{

namespace
{
// The two arrays are paired by index, and the chart loops count to 3. A further world needs a
// colour, a new loop bound and another column in the separator rows of the level tables.
const char* const WorldOrder[] = {"Dragons", "Monsters", "BabyDragons"};
const char* const WorldColours[] = {"#d9482b", "#6a3fb5", "#2b8fd9"};

std::string Amount(double value)
{
    // Below a million the value is printed whole. Above that, three significant digits keep it
    // short: 1234567 becomes 1.23e+06.
    if (value < 1e6)
        return fmt::format("{:.0f}", value);
    return fmt::format("{:.3g}", value);
}

// Counts elapsed days from 0, not calendar days from 1: 129600 s gives "day 1.5", and a negative
// time gives a dash.
std::string DaysText(double seconds)
{
    return seconds < 0.0 ? "-" : fmt::format("day {:.1f}", seconds / SecondsPerDay);
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    // Binary mode keeps line ends as plain newlines on every platform, and an existing file is
    // replaced. A failed open leaves the stream in a failed state, so the check after the write
    // catches that too.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
}

std::string ItemLevelsChart(const nlohmann::json& report)
{
    SvgChart chart("Time to each item level (" + report.value("model", "") + ")", "item level",
                   "time played in the world");
    chart.SetLogY(true);
    chart.SetYFormat([](double seconds) { return ReportWriter::Duration(seconds); });
    for (int i = 0; i < 3; ++i)
    {
        // The report is const, and operator[] on a const json object must not be given a missing
        // key, hence the test before a world is read.
        if (!report["worlds"].contains(WorldOrder[i]))
            continue;
        SvgChart::Series series{WorldOrder[i], WorldColours[i], {}, false};
        // Level 1 is left out, as it needs no merge to reach. Times under a second are raised to
        // 1, because a logarithmic axis has no place for 0: a level reached after 0.4 s is drawn
        // at 1 s.
        for (const auto& milestone : report["worlds"][WorldOrder[i]]["itemLevels"])
            if (milestone["level"].get<int>() >= 2)
                series.Points.emplace_back(milestone["level"].get<double>(),
                                           std::max(1.0, milestone["inWorld"].get<double>()));
        chart.Add(series);
    }
    // The targets belong to no world, so they are added once, as separate markers instead of a
    // line.
    chart.Add({"targets",
               "#1a9a3a",
               {{2.0, BalanceTargets::FirstMergeSeconds},
                {5.0, BalanceTargets::ItemLevel5Seconds},
                {10.0, BalanceTargets::ItemLevel10Seconds}},
               true});
    return chart.Render();
}

std::string IncomeChart(const nlohmann::json& report)
{
    SvgChart chart("Income over time (" + report.value("model", "") + ")", "day", "income per second");
    chart.SetLogY(true);
    chart.SetYFormat(Amount);
    for (int i = 0; i < 3; ++i)
    {
        if (!report["worlds"].contains(WorldOrder[i]))
            continue;
        SvgChart::Series series{WorldOrder[i], WorldColours[i], {}, false};
        // A sample is an array: elapsed seconds, income per second, money. Samples without income
        // are dropped because the axis is logarithmic.
        for (const auto& sample : report["worlds"][WorldOrder[i]]["samples"])
            if (sample[1].get<double>() > 0.0)
                series.Points.emplace_back(sample[0].get<double>() / SecondsPerDay, sample[1].get<double>());
        chart.Add(series);
    }
    return chart.Render();
}

std::string WaitingChart(const nlohmann::json& report)
{
    SvgChart chart("Share of play spent waiting (" + report.value("model", "") + ")", "day",
                   "share of play time");
    chart.SetYRange(0.0, 1.0);
    chart.SetYFormat([](double share) { return fmt::format("{:.0f} %", share * 100.0); });
    SvgChart::Series waiting{"waiting", "#d9482b", {}, false};
    SvgChart::Series unaffordable{"nothing affordable", "#2b8fd9", {}, false};
    int day = 0;
    for (const auto& entry : report["byDay"])
    {
        const double played = entry["played"].get<double>();
        // A day without play has no share to compute and would divide by zero. It gets no point,
        // but the counter still advances, so later days keep their number: the entry at index 2 is
        // drawn at day 3 either way.
        if (played > 0.0)
        {
            waiting.Points.emplace_back(day + 1.0, entry["waiting"].get<double>() / played);
            unaffordable.Points.emplace_back(day + 1.0, entry["unaffordable"].get<double>() / played);
        }
        ++day;
    }
    chart.Add(waiting);
    chart.Add(unaffordable);
    return chart.Render();
}
} // namespace

std::string ReportWriter::Duration(double seconds)
{
    if (seconds < 0.0)
        return "-";
    // Rounding happens once, before the unit is chosen. That way 59.6 s becomes "1 min 00 s" and
    // not "60 s".
    const long long s = std::llround(seconds);
    if (s < 60)
        return fmt::format("{} s", s);
    if (s < 3600)
        return fmt::format("{} min {:02} s", s / 60, s % 60);
    // Division and remainder run left to right: 8100 s is 2 h, and 8100 / 60 = 135 minutes, which
    // modulo 60 leaves 15. Leftover seconds are cut off, not rounded.
    if (s < 86400)
        return fmt::format("{} h {:02} min", s / 3600, s / 60 % 60);
    return fmt::format("{} d {:02} h", s / 86400, s / 3600 % 24);
}

// Appends the sections in reading order to one string. The single figures at the top level have
// defaults, but worlds, byDay and deadEnds are read directly and must exist in the report.
std::string ReportWriter::Markdown(const nlohmann::json& report)
{
    const std::string name = report.value("model", "run");
    std::string md = fmt::format("# Balance run: {} player, {:g} days\n\n", name, report.value("days", 0.0));
    md +=
        fmt::format("Played {} over {} of game time; the run took {:.0f} s of wall time, {:.0f} game seconds "
                    "({:.0f} played) per wall second.\n\n",
                    Duration(report.value("played", 0.0)), Duration(report.value("gameSeconds", 0.0)),
                    report.value("wallSeconds", 0.0), report.value("gameSecondsPerWallSecond", 0.0),
                    report.value("playedSecondsPerWallSecond", 0.0));
    // The links are relative, so the charts must lie in the same folder as the Markdown file.
    md += fmt::format("![time to item level]({0}-item-levels.svg) ![income]({0}-income.svg) "
                      "![waiting]({0}-waiting.svg)\n\n",
                      name);

    md += "## Targets\n\n| what | target | this run | met |\n|---|---|---|---|\n";
    for (const auto& result : BalanceTargets::Check(report))
        md += fmt::format("| {} | {} | {} | {} |\n", result.What, result.Target, result.Actual,
                          result.Met ? "yes" : "**no**");

    md += "\n## Worlds\n\n| world | opens | entered | played there | merges | buys | gems earned | gems "
          "spent |\n"
          "|---|---|---|---|---|---|---|---|\n";
    const nlohmann::json& worlds = report["worlds"];
    for (const char* world : WorldOrder)
    {
        // A world the run has no entry for still gets its row, filled with dashes.
        if (!worlds.contains(world))
        {
            md += fmt::format("| {} | - | - | - | - | - | - | - |\n", world);
            continue;
        }
        const nlohmann::json& w = worlds[world];
        md += fmt::format("| {} | {} | {} | {} | {} | {} | {} | {} |\n", world, DaysText(w["openedAt"]),
                          DaysText(w["enteredAt"]), Duration(w["played"]), w["merges"].get<int>(),
                          w["buys"].get<int>(), w["gemsEarned"].get<long long>(),
                          w["gemsSpent"].get<long long>());
    }

    md +=
        "\n## Time to each item level\n\nPlay time in the world (and the calendar day) when the level first "
        "stood on the board.\n\n| level |";
    for (const char* world : WorldOrder)
        md += fmt::format(" {} |", world);
    md += "\n|---|---|---|---|\n";
    // The row is built first and kept only if some world reached the level, so the table has no
    // rows made of dashes alone. Levels above 30 would not be listed.
    for (int level = 2; level <= 30; ++level)
    {
        std::string row = fmt::format("| {} |", level);
        bool any = false;
        for (const char* world : WorldOrder)
        {
            std::string cell = " - |";
            if (worlds.contains(world))
                for (const auto& milestone : worlds[world]["itemLevels"])
                    if (milestone["level"].get<int>() == level)
                    {
                        // The first figure is play time within that world, the second the elapsed
                        // time of the whole run. Should a level occur twice, the later entry wins.
                        cell = fmt::format(" {} ({}) |", Duration(milestone["inWorld"]),
                                           DaysText(milestone["elapsed"]));
                        any = true;
                    }
            row += cell;
        }
        if (any)
            md += row + "\n";
    }

    md += "\n## Player levels\n\n| level |";
    for (const char* world : WorldOrder)
        md += fmt::format(" {} |", world);
    md += "\n|---|---|---|---|\n";
    // Only every fifth level is listed, so a milestone at level 7 does not show up here.
    for (int level = 5; level <= 50; level += 5)
    {
        std::string row = fmt::format("| {} |", level);
        bool any = false;
        for (const char* world : WorldOrder)
        {
            std::string cell = " - |";
            if (worlds.contains(world))
                for (const auto& milestone : worlds[world]["playerLevels"])
                    if (milestone["level"].get<int>() == level)
                    {
                        cell = fmt::format(" {} |", Duration(milestone["inWorld"]));
                        any = true;
                    }
            row += cell;
        }
        if (any)
            md += row + "\n";
    }

    md += "\n## Money and income at the end of each day\n\n| day | world | income / s | money "
          "|\n|---|---|---|---|\n";
    // A part of a day counts as a day: a run of 2.5 days gets three rows, the last showing the
    // final sample.
    for (int day = 1; day <= static_cast<int>(std::ceil(report.value("days", 0.0))); ++day)
    {
        const double until = day * SecondsPerDay;
        std::string best;
        double bestAt = -1.0;
        for (const char* world : WorldOrder)
            if (worlds.contains(world))
                for (const auto& sample : worlds[world]["samples"])
                    if (sample[0].get<double>() <= until && sample[0].get<double>() > bestAt)
                    {
                        bestAt = sample[0].get<double>();
                        best = fmt::format("| {} | {} | {} | {} |\n", day, world,
                                           Amount(sample[1].get<double>()), Amount(sample[2].get<double>()));
                    }
        md += best;
    }

    double played = 0.0, waiting = 0.0, unaffordable = 0.0;
    for (const auto& day : report["byDay"])
    {
        played += day["played"].get<double>();
        waiting += day["waiting"].get<double>();
        unaffordable += day["unaffordable"].get<double>();
    }
    // Both percentages are shares of the time played: 1000 s played, 400 s waiting and 100 s
    // unaffordable give 40 % and 10 %. Without any play they are 0, which avoids a division by
    // zero.
    md += fmt::format(
        "\n## Waiting\n\nOf {} played, {} ({:.0f} %) were spent with nothing to do, {} ({:.0f} %) "
        "of them with nothing affordable.\n",
        Duration(played), Duration(waiting), played > 0 ? 100.0 * waiting / played : 0.0,
        Duration(unaffordable), played > 0 ? 100.0 * unaffordable / played : 0.0);
    md +=
        fmt::format("The buy button asked for more than two minutes of income for at most {} at a stretch.\n",
                    Duration(report.value("longestOverpricedStretch", 0.0)));
    // A missing or negative finishedAt means the run ended before this point was reached, and the
    // sentence is left out.
    if (report.value("finishedAt", -1.0) >= 0.0)
        md += fmt::format(
            "\nEvery world was at its top item level from {}: waiting after that is no dead end.\n",
            DaysText(report["finishedAt"]));
    md += "\n## Dead ends\n\n";
    if (report["deadEnds"].empty())
        md += "None: the player always had something to merge or buy within a session.\n";
    for (const auto& deadEnd : report["deadEnds"])
        md += fmt::format("- {}: {} for {}\n", DaysText(deadEnd["elapsed"]),
                          deadEnd["what"].get<std::string>(), Duration(deadEnd["seconds"]));
    return md;
}

// The folder must already exist, since opening a file does not create it and WriteText then
// throws. The JSON goes first, so the raw data is already written if building the Markdown or a
// chart throws. Files of an earlier run with the same model name are overwritten.
void ReportWriter::Write(const nlohmann::json& report, const std::filesystem::path& folder)
{
    const std::string name = report.value("model", "run");
    WriteText(folder / (name + ".json"), report.dump(1) + "\n");
    WriteText(folder / (name + ".md"), Markdown(report));
    WriteText(folder / (name + "-item-levels.svg"), ItemLevelsChart(report));
    WriteText(folder / (name + "-income.svg"), IncomeChart(report));
    WriteText(folder / (name + "-waiting.svg"), WaitingChart(report));
}

} // namespace BalanceSim
