// Plays every scenario under tests/scenarios/ through zembra-sim and compares its state lines
// with NAME.expected.jsonl beside it: one object a state line, in order, each member of it equal
// to the same member of the state line (members it leaves out are not compared).
#include "SimSession.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;

fs::path ScenariosFolder()
{
    return fs::path(ZEMBRA_TEST_DATA_DIR).parent_path() / "scenarios";
}

std::vector<std::string> ScenarioNames()
{
    std::vector<std::string> names;
    for (const auto& file : fs::directory_iterator(ScenariosFolder()))
    {
        const std::string name = file.path().filename().string();
        const std::string suffix = ".jsonl";
        if (name.size() > suffix.size() && name.ends_with(suffix) && !name.ends_with(".expected.jsonl"))
            names.push_back(name.substr(0, name.size() - suffix.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadText(const fs::path& path)
{
    std::ifstream file(path);
    std::stringstream buffer;
    buffer << file.rdbuf();
    return buffer.str();
}

class ScenarioFilesTest : public ::testing::TestWithParam<std::string>
{
};

TEST(ScenarioFiles, TheFolderHoldsScenarios)
{
    EXPECT_FALSE(ScenarioNames().empty());
}

TEST_P(ScenarioFilesTest, StateLinesMatchTheExpectedFile)
{
    const std::string name = GetParam();
    const fs::path expectedPath = ScenariosFolder() / (name + ".expected.jsonl");
    ASSERT_TRUE(fs::exists(expectedPath)) << expectedPath;
    std::vector<nlohmann::json> expected;
    std::istringstream lines(ReadText(expectedPath));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            expected.push_back(nlohmann::json::parse(line));

    SimTest::SimSession sim("scenario-" + name);
    const std::vector<nlohmann::json> states = sim.Run(ReadText(ScenariosFolder() / (name + ".jsonl")));
    ASSERT_EQ(sim.exitCode, 0) << sim.errors;
    ASSERT_EQ(states.size(), expected.size()) << sim.output;
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (const auto& [member, value] : expected[i].items())
        {
            ASSERT_TRUE(states[i].contains(member)) << "state line " << i + 1 << " has no " << member;
            EXPECT_EQ(states[i][member], value) << "state line " << i + 1 << ", member " << member;
        }
}

INSTANTIATE_TEST_SUITE_P(Files, ScenarioFilesTest, ::testing::ValuesIn(ScenarioNames()),
                         [](const auto& param)
                         {
                             std::string name = param.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

} // namespace
