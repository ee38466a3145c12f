#include "hosts/common/ScenarioScript.h"

#include <gtest/gtest.h>

using ZembraHost::ScenarioError;
using ZembraHost::ScenarioScript;

namespace
{
struct BadLine
{
    const char* line;
    const char* expectedFragment;
};

class ScenarioScriptRejects : public ::testing::TestWithParam<BadLine>
{
};
} // namespace

TEST_P(ScenarioScriptRejects, NamesTheLineAndTheProblem)
{
    std::vector<ScenarioError> errors;
    std::string text = std::string("{\"op\":\"state\"}\n\n# a comment\n") + GetParam().line + "\n";
    ScenarioScript script = ScenarioScript::ParseText(text, errors);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].line, 4);
    EXPECT_NE(errors[0].message.find(GetParam().expectedFragment), std::string::npos) << errors[0].message;
    EXPECT_NE(errors[0].ToString().find("line 4"), std::string::npos);
    EXPECT_EQ(script.Ops().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    BadLines, ScenarioScriptRejects,
    ::testing::Values(BadLine{"{\"op\":\"fly\"}", "unknown op \"fly\""}, BadLine{"{op:frames}", "not valid JSON"},
                      BadLine{"[1,2]", "one JSON object"}, BadLine{"{\"count\":3}", "missing member \"op\""},
                      BadLine{"{\"op\":\"frames\",\"count\":-1}", "at least 0"},
                      BadLine{"{\"op\":\"frames\",\"dt\":0}", "greater than"},
                      BadLine{"{\"op\":\"advance\"}", "missing member \"seconds\""},
                      BadLine{"{\"op\":\"tap\"}", "missing member \"target\""},
                      BadLine{"{\"op\":\"drag\",\"from\":\"platform:1\"}", "missing member \"to\""},
                      BadLine{"{\"op\":\"focus\",\"value\":1}", "true or false"},
                      BadLine{"{\"op\":\"ad\",\"result\":\"Maybe\"}", "Finished, Skipped"},
                      BadLine{"{\"op\":\"screenshot\",\"path\":\"\"}", "non-empty string"},
                      BadLine{"{\"op\":\"dev\"}", "missing member \"command\""}));

TEST(ScenarioScript, AcceptsEveryOpOfTheRunner)
{
    const char* text = R"({"op":"frames","count":60,"dt":0.0166}
{"op":"advance","seconds":3600}
{"op":"tap","target":"BuyButton"}
{"op":"drag","from":"platform:3","to":"trash"}
{"op":"pause"}
{"op":"resume"}
{"op":"focus","value":false}
{"op":"quit"}
{"op":"restart"}
{"op":"kill"}
{"op":"ad","result":"Skipped"}
{"op":"state"}
{"op":"screenshot","path":"shot.png"}
{"op":"clock","utc":"2025-03-04T10:00:00+00:00","offsetMinutes":120}
// a comment in the other style
{"op":"log","message":"done"}
{"op":"dev","command":"grantMoney","amount":"1000"}
)";
    std::vector<ScenarioError> errors;
    ScenarioScript script = ScenarioScript::ParseText(text, errors);
    EXPECT_TRUE(errors.empty()) << errors.front().ToString();
    ASSERT_EQ(script.Ops().size(), 16u);
    EXPECT_EQ(script.Ops()[3].op, "drag");
    EXPECT_EQ(script.Ops()[3].line, 4);
    EXPECT_EQ(script.Ops().back().line, 17);
}
