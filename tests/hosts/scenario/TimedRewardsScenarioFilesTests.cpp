// Plays the scenario files of the timed rewards (tests/scenarios/timed-rewards/NAME.jsonl) with
// zembra-sim and checks each state line against NAME.expected.jsonl, line for line. An expected
// line names only the members it checks; besides plain members it may hold "same" (members equal
// to the previous state line's), "more" (amounts larger than there) and "platformsTaken" (how
// many platforms hold an item).
#include "SimSession.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace
{

// parent_path drops the last folder of the source path, so the tests folder is looked for beside
// it. The macro must not end in a slash, or only the slash would be dropped.
const std::filesystem::path ScenarioFolder =
    std::filesystem::path(ZEMBRA_SOURCE_DIR).parent_path() / "tests" / "scenarios" / "timed-rewards";

// A file that cannot be opened gives an empty text and no error, which is why the test asserts
// beforehand that both files exist.
std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Blank lines are skipped so that they do not shift the pairing with the state lines. Malformed
// JSON throws and fails the test.
std::vector<nlohmann::json> ReadLines(const std::filesystem::path& path)
{
    std::vector<nlohmann::json> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        if (!line.empty())
            lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Decimal digits without leading zeros: the longer is larger, then the text order.
bool LargerAmount(const std::string& a, const std::string& b)
{
    // "10000" is larger than "9999" by length. Equal amounts give false, so "more" demands real
    // growth.
    return a.size() != b.size() ? a.size() > b.size() : a > b;
}

int PlatformsTaken(const nlohmann::json& state)
{
    int taken = 0;
    // A state line without a board counts as an empty one and gives 0.
    for (const auto& platform : state.value("board", nlohmann::json::array()))
        taken += platform.is_null() ? 0 : 1;
    return taken;
}

// GoogleTest builds a new fixture for each file, and the file name in the session name gives each
// its own data folder, so no case starts from another's save.
class TimedRewardsScenarioFile : public ::testing::TestWithParam<std::string>
{
protected:
    SimTest::SimSession session{"timed-rewards-" + GetParam()};
};

TEST_P(TimedRewardsScenarioFile, StateLinesMatchTheExpectedFile)
{
    const auto scenario = ScenarioFolder / (GetParam() + ".jsonl");
    const auto expectedFile = ScenarioFolder / (GetParam() + ".expected.jsonl");
    ASSERT_TRUE(std::filesystem::exists(scenario)) << scenario;
    ASSERT_TRUE(std::filesystem::exists(expectedFile)) << expectedFile;
    const std::vector<nlohmann::json> states = session.Run(ReadText(scenario));
    ASSERT_EQ(session.exitCode, 0);
    const std::vector<nlohmann::json> expected = ReadLines(expectedFile);
    // Stops the test on unequal counts, since the loop below uses one index for both lists.
    ASSERT_EQ(states.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
    {
        const nlohmann::json& state = states[i];
        // Only the members named in the expected line are checked, but each plain one is compared
        // whole, nested objects included. A member missing from the state reads as null, so an
        // expected null accepts it.
        for (const auto& [member, value] : expected[i].items())
        {
            if (member == "same" || member == "more")
            {
                // The first line has nothing before it, and i - 1 would wrap around at 0; the
                // assertion leaves the test before that index is used.
                ASSERT_GT(i, 0u) << "state " << i << ": \"" << member << "\" needs a previous line";
                for (const auto& name : value)
                {
                    const nlohmann::json& now = state[name.get<std::string>()];
                    const nlohmann::json& before = states[i - 1][name.get<std::string>()];
                    // "same" compares any JSON value, while "more" reads both as strings, so an
                    // amount held as a JSON number makes get throw.
                    if (member == "same")
                        EXPECT_EQ(now, before) << "state " << i << " " << name;
                    else
                        EXPECT_TRUE(LargerAmount(now.get<std::string>(), before.get<std::string>()))
                            << "state " << i << " " << name << ": " << now << " after " << before;
                }
            }
            else if (member == "platformsTaken")
                EXPECT_EQ(PlatformsTaken(state), value.get<int>()) << "state " << i;
            else
                EXPECT_EQ(state.value(member, nlohmann::json()), value) << "state " << i << " " << member;
        }
    }
}

// Each name listed here needs both its scenario and its expected file in the folder; a new pair is
// not played until it is added.
INSTANTIATE_TEST_SUITE_P(Files, TimedRewardsScenarioFile,
                         ::testing::Values("free-gold-and-gems", "lucky-spin", "flying-bonus"),
                         [](const auto& file)
                         {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "lucky-spin" becomes "luckyspin". Two files that differ
                             // only in hyphens would clash.
                             std::string name = file.param;
                             std::erase(name, '-');
                             return name;
                         });

} // namespace
