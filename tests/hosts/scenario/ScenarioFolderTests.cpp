// Plays every script of tests/scenarios through zembra-sim and checks the run against the
// expectations beside it: the state lines (partially), the save left behind, the exit code and the
// error stream. Adding a scenario is adding files; the format is in docs/scenario.md.
#include "SaveSetup.h"
#include "ScenarioCase.h"
#include "SimSession.h"
#include "StateMatcher.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

namespace
{

using SimTest::ScenarioCase;

// Test names and listings show the file name, not the whole path.
struct ScriptFile
{
    std::string path;
};

// googletest finds this through the namespace of ScriptFile, so it has to stay beside the type.
void PrintTo(const ScriptFile& script, std::ostream* out)
{
    *out << std::filesystem::path(script.path).filename().string();
}

class ScenarioFolder : public ::testing::TestWithParam<ScriptFile>
{
};

void ExpectMatches(const nlohmann::json& expected, const nlohmann::json* actual, const std::string& what,
                   const nlohmann::json* previous = nullptr)
{
    // These failures are not fatal, so one run lists the mismatches of several lines.
    for (const auto& problem : SimTest::MatchPartially(expected, actual, "", previous))
        ADD_FAILURE() << what << ": " << problem;
}

// Each expected event must match a line after the one the previous expectation matched.
void ExpectAnalytics(const ScenarioCase& scenario, const std::filesystem::path& path)
{
    // Leaves before the file is opened, so a scenario that expects no analytics does not depend on
    // one.
    if (scenario.analyticsEvents.empty() && scenario.analyticsCounts.empty())
        return;
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    // A malformed line becomes a discarded value but keeps its place, so indexes still follow the
    // file.
    for (std::string line; std::getline(file, line);)
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    std::size_t next = 0;
    for (const auto& expected : scenario.analyticsEvents)
    {
        // With lines A, B, A and expectations A, A, the first matches index 0 and sets next to 1;
        // the second passes over B and matches index 2.
        std::size_t found = next;
        while (found < lines.size() && !SimTest::MatchPartially(expected, &lines[found]).empty())
            ++found;
        // On a miss next stays where it was, so the remaining expectations are still sought after
        // the last match.
        if (found == lines.size())
        {
            std::string written;
            for (const auto& line : lines)
                written += line.dump() + "\n";
            ADD_FAILURE() << "analytics.jsonl lacks " << expected.dump() << " after line " << next << ":\n"
                          << written;
            continue;
        }
        next = found + 1;
    }
    for (const auto& [name, count] : scenario.analyticsCounts)
    {
        // A lambda may not capture a structured binding under every compiler we build with.
        const auto& event = name;
        // is_object comes first because value() throws on anything else, such as a line that did
        // not parse.
        const auto seen = std::count_if(lines.begin(), lines.end(),
                                        [&event](const nlohmann::json& line)
                                        { return line.is_object() && line.value("event", "") == event; });
        EXPECT_EQ(seen, count) << "analytics events named " << event;
    }
}

std::vector<ScriptFile> ScriptPaths()
{
    std::vector<ScriptFile> paths;
    for (const auto& script : SimTest::ScenarioScripts(ZEMBRA_SCENARIO_DIR))
        paths.push_back({script.string()});
    return paths;
}

TEST_P(ScenarioFolder, PlaysAsItsExpectationsSay)
{
    const ScenarioCase scenario = ScenarioCase::Load(GetParam().path);
    // Lists the problems before the fatal check below ends the test, so they can be mended
    // together.
    for (const auto& problem : scenario.problems)
        ADD_FAILURE() << problem;
    ASSERT_TRUE(scenario.problems.empty());

    SimTest::SimSession sim("scenario-" + SimTest::TestNameOf(GetParam().path));
    if (scenario.save)
    {
        const std::string problem = SimTest::PrepareSave(sim, *scenario.save);
        ASSERT_EQ(problem, "");
    }
    // The script runs in the same session that PrepareSave used, and so starts from the save
    // written there.
    const auto states = sim.Run(scenario.text);
    EXPECT_EQ(sim.exitCode, scenario.exitCode) << sim.errors;
    for (const auto& fragment : scenario.errorFragments)
        EXPECT_NE(sim.errors.find(fragment), std::string::npos) << "stderr lacks " << fragment << ":\n"
                                                                << sim.errors;
    // Fatal, because the loop below indexes both lists by one counter.
    ASSERT_EQ(states.size(), scenario.states.size()) << sim.output << sim.errors;
    for (std::size_t i = 0; i < states.size(); ++i)
        ExpectMatches(scenario.states[i], &states[i], "state line " + std::to_string(i + 1),
                      i > 0 ? &states[i - 1] : nullptr);

    ExpectAnalytics(scenario, sim.DataDir() / "analytics.jsonl");

    if (scenario.saveChecks.empty())
        return;
    // A missing save reaches the matcher as a null pointer, while an unreadable one arrives as a
    // discarded value.
    const bool saved = std::filesystem::exists(sim.SavePath());
    const nlohmann::json save =
        saved ? nlohmann::json::parse(std::ifstream(sim.SavePath()), nullptr, false) : nlohmann::json();
    for (const auto& check : scenario.saveChecks)
        ExpectMatches(check, saved ? &save : nullptr, "save file");
}

// Names must be unique within the suite: "a-b.jsonl" and "a_b.jsonl" would both become "AB", which
// googletest refuses.
INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioFolder, ::testing::ValuesIn(ScriptPaths()),
                         [](const ::testing::TestParamInfo<ScriptFile>& script)
                         { return SimTest::TestNameOf(script.param.path); });

} // namespace
