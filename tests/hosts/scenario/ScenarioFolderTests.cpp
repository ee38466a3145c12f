// Plays every script of tests/scenarios through zembra-sim and checks the run against the
// expectations beside it: the state lines (partially), the save left behind, the exit code and the
// error stream. Adding a scenario is adding files; the format is in docs/scenario.md.
#include "SaveSetup.h"
#include "ScenarioCase.h"
#include "SimSession.h"
#include "StateMatcher.h"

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
    for (const auto& problem : SimTest::MatchPartially(expected, actual, "", previous))
        ADD_FAILURE() << what << ": " << problem;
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
    for (const auto& problem : scenario.problems)
        ADD_FAILURE() << problem;
    ASSERT_TRUE(scenario.problems.empty());

    SimTest::SimSession sim("scenario-" + SimTest::TestNameOf(GetParam().path));
    if (scenario.save)
    {
        const std::string problem = SimTest::PrepareSave(sim, *scenario.save);
        ASSERT_EQ(problem, "");
    }
    const auto states = sim.Run(scenario.text);
    EXPECT_EQ(sim.exitCode, scenario.exitCode) << sim.errors;
    for (const auto& fragment : scenario.errorFragments)
        EXPECT_NE(sim.errors.find(fragment), std::string::npos) << "stderr lacks " << fragment << ":\n"
                                                                << sim.errors;
    ASSERT_EQ(states.size(), scenario.states.size()) << sim.output << sim.errors;
    for (std::size_t i = 0; i < states.size(); ++i)
        ExpectMatches(scenario.states[i], &states[i], "state line " + std::to_string(i + 1),
                      i > 0 ? &states[i - 1] : nullptr);

    if (scenario.saveChecks.empty())
        return;
    const bool saved = std::filesystem::exists(sim.SavePath());
    const nlohmann::json save =
        saved ? nlohmann::json::parse(std::ifstream(sim.SavePath()), nullptr, false) : nlohmann::json();
    for (const auto& check : scenario.saveChecks)
        ExpectMatches(check, saved ? &save : nullptr, "save file");
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioFolder, ::testing::ValuesIn(ScriptPaths()),
                         [](const ::testing::TestParamInfo<ScriptFile>& script)
                         { return SimTest::TestNameOf(script.param.path); });

} // namespace
