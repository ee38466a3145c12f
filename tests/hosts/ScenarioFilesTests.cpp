// Every tests/scenarios/NAME.jsonl is played through zembra-sim and its state lines are compared
// with NAME.expected.jsonl beside it: one JSON object a line, one line per state op, naming only
// the members that matter (each must equal the state's member; nested objects compare by the
// members they name).
#include "SimSession.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace
{

std::filesystem::path ScenarioFolder()
{
    return std::filesystem::path(ZEMBRA_SOURCE_DIR).parent_path() / "tests" / "scenarios";
}

std::vector<std::string> ScenarioNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(ScenarioFolder()))
    {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() == ".jsonl" && file.find(".expected.") == std::string::npos)
            names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Where the expected object differs from the actual one, as "member: expected vs actual".
void CompareMembers(const nlohmann::json& expected, const nlohmann::json& actual, const std::string& where,
                    std::vector<std::string>& differences)
{
    for (auto it = expected.begin(); it != expected.end(); ++it)
    {
        const std::string path = where + it.key();
        if (!actual.contains(it.key()))
            differences.push_back(path + ": missing");
        else if (it->is_object() && actual[it.key()].is_object())
            CompareMembers(*it, actual[it.key()], path + ".", differences);
        else if (*it != actual[it.key()])
            differences.push_back(path + ": expected " + it->dump() + ", got " + actual[it.key()].dump());
    }
}

class ScenarioFile : public ::testing::TestWithParam<std::string>
{
};

TEST_P(ScenarioFile, PrintsTheExpectedStates)
{
    const std::string name = GetParam();
    std::vector<nlohmann::json> expected;
    std::istringstream lines(ReadAll(ScenarioFolder() / (name + ".expected.jsonl")));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line.front() == '{')
            expected.push_back(nlohmann::json::parse(line));
    ASSERT_FALSE(expected.empty()) << name << ".expected.jsonl holds no state";

    SimTest::SimSession sim("scenario-" + name);
    const auto states = sim.Run(ReadAll(ScenarioFolder() / (name + ".jsonl")));
    ASSERT_EQ(sim.exitCode, 0) << sim.errors;
    ASSERT_EQ(states.size(), expected.size()) << sim.output;
    for (std::size_t i = 0; i < states.size(); ++i)
    {
        std::vector<std::string> differences;
        CompareMembers(expected[i], states[i], "", differences);
        for (const auto& difference : differences)
            ADD_FAILURE() << name << " state " << i + 1 << ": " << difference;
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ScenarioFile, ::testing::ValuesIn(ScenarioNames()),
                         [](const auto& param)
                         {
                             std::string id = param.param;
                             for (char& c : id)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return id;
                         });

} // namespace
