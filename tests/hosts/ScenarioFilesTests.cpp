// Plays every scenario file of tests/scenarios/ through zembra-sim and checks each state line
// it prints against the line of the same number in the file's .expected.jsonl twin: every
// member listed there must be equal; members not listed are not looked at.
#include "SimSession.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{

// The scenarios folder is a sibling of the test data folder.
const std::filesystem::path ScenarioFolder =
    std::filesystem::path(ZEMBRA_TEST_DATA_DIR).parent_path() / "scenarios";

// Looks at the folder itself, not at its subfolders. The iterator throws if the folder is missing.
std::vector<std::filesystem::path> ScenarioFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ScenarioFolder))
    {
        const std::string name = entry.path().filename().string();
        // The expected files end in .jsonl as well, so they must be left out or they would be
        // played as scenarios.
        if (name.ends_with(".jsonl") && !name.ends_with(".expected.jsonl"))
            files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting keeps the order of the tests the same on each
    // machine.
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<nlohmann::json> ExpectedLines(const std::filesystem::path& file)
{
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
    {
        // Blank lines and # lines do not count, so an entry is matched to a state line by its
        // place among the remaining lines.
        if (line.empty() || line.front() == '#')
            continue;
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

class ScenarioFile : public ::testing::TestWithParam<std::filesystem::path>
{
};

TEST_P(ScenarioFile, EveryStateLineHasTheExpectedMembers)
{
    const std::filesystem::path scenario = GetParam();
    std::filesystem::path expectedPath = scenario;
    // Only the last extension is replaced: quit-saves.jsonl becomes quit-saves.expected.jsonl.
    expectedPath.replace_extension(".expected.jsonl");
    ASSERT_TRUE(std::filesystem::exists(expectedPath)) << expectedPath;
    const std::vector<nlohmann::json> expected = ExpectedLines(expectedPath);

    std::ifstream in(scenario);
    std::stringstream text;
    text << in.rdbuf();
    SimTest::SimSession sim(scenario.stem().string());
    const std::vector<nlohmann::json> states = sim.Run(text.str());
    ASSERT_EQ(sim.exitCode, 0) << sim.errors;
    // Must stop the test on a mismatch, because the loop below indexes both lists with the same
    // number.
    ASSERT_EQ(states.size(), expected.size()) << "state lines printed";
    for (std::size_t i = 0; i < expected.size(); ++i)
        for (const auto& [member, value] : expected[i].items())
        {
            // Asserted before the lookup, since reading a missing key from a const json object is
            // undefined.
            ASSERT_TRUE(states[i].contains(member)) << "state line " << i + 1 << " has no " << member;
            EXPECT_EQ(states[i][member], value) << "state line " << i + 1 << ", member " << member;
        }
}

INSTANTIATE_TEST_SUITE_P(Files, ScenarioFile, ::testing::ValuesIn(ScenarioFiles()),
                         [](const auto& param)
                         {
                             // gtest takes only letters, digits and underscores, so quit-saves
                             // becomes quit_saves. Two files whose names differ only in
                             // punctuation would clash.
                             std::string name = param.param.stem().string();
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
