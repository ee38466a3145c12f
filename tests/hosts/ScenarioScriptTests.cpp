// The scenario reader: every op of the runner is accepted, and each bad line of
// tests/scenarios/script/rejected-lines.jsonl is rejected with its line number and the problem.
#include "hosts/common/ScenarioScript.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

using ZembraHost::ScenarioError;
using ZembraHost::ScenarioScript;

namespace
{

// A file that cannot be opened gives an empty string rather than an error, so callers must check
// that they got something.
std::string ReadScriptFile(const std::string& name)
{
    std::ifstream file(std::filesystem::path(ZEMBRA_SCENARIO_DIR) / "script" / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

struct BadLine
{
    std::string name;
    // A whole script line, held as a string inside the table's own JSON, so it may itself be
    // malformed.
    std::string line;
    std::string expectedFragment;
};

// gtest finds this through the type's namespace and uses it to print the parameter by name.
void PrintTo(const BadLine& bad, std::ostream* out)
{
    *out << bad.name;
}

std::vector<BadLine> RejectedLines()
{
    std::vector<BadLine> rows;
    std::istringstream lines(ReadScriptFile("rejected-lines.jsonl"));
    for (std::string line; std::getline(lines, line);)
    {
        if (line.empty() || line.front() == '#')
            continue;
        // Malformed JSON throws here, and so does a row without one of the three members.
        const nlohmann::json row = nlohmann::json::parse(line);
        rows.push_back({row.at("name"), row.at("line"), row.at("error")});
    }
    return rows;
}

class ScenarioScriptRejects : public ::testing::TestWithParam<BadLine>
{
};

// A table that failed to load would leave the parametrised test below with nothing to run.
TEST(ScenarioScript, ReadsItsTableOfRejectedLines)
{
    EXPECT_FALSE(RejectedLines().empty());
}

TEST_P(ScenarioScriptRejects, NamesTheLineAndTheProblem)
{
    std::vector<ScenarioError> errors;
    // Three lines come first, an op, a blank and a comment, so the bad line is the fourth. This
    // shows that skipped lines still count towards line numbers.
    std::string text = std::string("{\"op\":\"state\"}\n\n# a comment\n") + GetParam().line + "\n";
    ScenarioScript script = ScenarioScript::ParseText(text, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 4);
    EXPECT_NE(errors[0].message.find(GetParam().expectedFragment), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[0].ToString().find("line 4"), std::string::npos);
    // The valid op before the bad line is kept even though an error was reported.
    EXPECT_EQ(script.Ops().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BadLines, ScenarioScriptRejects, ::testing::ValuesIn(RejectedLines()),
                         [](const ::testing::TestParamInfo<BadLine>& row) { return row.param.name; });

TEST(ScenarioScript, AcceptsEveryOpOfTheRunner)
{
    std::vector<ScenarioError> errors;
    ScenarioScript script = ScenarioScript::ParseText(ReadScriptFile("every-op.jsonl"), errors);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    ASSERT_EQ(script.Ops().size(), 18u);
    EXPECT_EQ(script.Ops()[3].op, "drag");
    EXPECT_EQ(script.Ops()[3].line, 4);
    EXPECT_EQ(script.Ops().back().line, 19);
    EXPECT_EQ(script.Ops().back().op, "wheel");
}

} // namespace
