// The partial matcher of the scenario folder must refuse what differs, or every data scenario
// would pass whatever the game did.
#include "CaseName.h"
#include "StateMatcher.h"

#include <gtest/gtest.h>

namespace
{

// One row of the table: the expected value as JSON text and whether it should agree with State,
// with Before as the line before.
struct MatchCase
{
    const char* name;
    const char* expected;
    bool matches;
};

// GoogleTest finds this overload through the argument's type and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const MatchCase& match, std::ostream* out)
{
    *out << match.name;
}

// The rows depend on these values. Money is a string and level a number, so both kinds of
// comparison are covered, and the board has two entries with one null, so "$count" gives 2 where
// "$taken" gives 1.
const nlohmann::json State = nlohmann::json::parse(
    R"({"money":"10500","level":2,"windows":["ShopWindowHandler"],"board":[null,{"level":3,"opened":false}],
        "save":{"SaveTime":"2025-01-06T12:00:31Z"}})");

// The line before that state: less money, the same level, one platform fewer taken.
const nlohmann::json Before =
    nlohmann::json::parse(R"({"money":"9999","level":2,"windows":[],"board":[null,null],"hardCurrency":7})");

class StateMatcherTable : public ::testing::TestWithParam<MatchCase>
{
};

TEST_P(StateMatcherTable, MatchesOnlyWhatAgrees)
{
    // The empty path is the default value, spelled out only to reach the fourth argument.
    const auto problems =
        SimTest::MatchPartially(nlohmann::json::parse(GetParam().expected), &State, "", &Before);
    // The first problem is shown when a row that should match does not. A row that matches against
    // expectation has no problem to show, and front() must not be called on an empty list.
    EXPECT_EQ(problems.empty(), GetParam().matches) << (problems.empty() ? "" : problems.front());
}

// Most matchers appear with a passing and a failing row, so one that accepts or refuses everything
// is caught. Some rows hold finer rules: 10500 against a bound of 9999 passes by length, though
// text order would refuse it; an expected null past the end of the board fails, because missing is
// not null; hardCurrency is only in Before and save only in State, so "$same" fails from either
// side. A new row needs a name of its own, since the test name is made from it.
INSTANTIATE_TEST_SUITE_P(
    Cases, StateMatcherTable,
    ::testing::Values(
        MatchCase{"NothingNamed", R"({})", true}, MatchCase{"EqualMember", R"({"level":2})", true},
        MatchCase{"OtherNumber", R"({"level":3})", false},
        MatchCase{"NumberForDigits", R"({"money":10500})", false},
        MatchCase{"MissingMember", R"({"experience":0})", false},
        MatchCase{"ArraysWhole", R"({"windows":[]})", false},
        MatchCase{"PointerIntoArray", R"({"/board/1":{"level":3}})", true},
        MatchCase{"PointerDiffers", R"({"/board/1":{"opened":true}})", false},
        MatchCase{"PointerPastTheEnd", R"({"/board/5":null})", false},
        MatchCase{"AtLeastBelow", R"({"money":{"$atLeast":"10500"}})", true},
        MatchCase{"AtLeastAbove", R"({"money":{"$atLeast":"10501"}})", false},
        MatchCase{"AtLeastByLength", R"({"money":{"$atLeast":"9999"}})", true},
        MatchCase{"AtLeastNumber", R"({"level":{"$atLeast":3}})", false},
        MatchCase{"BetweenInside", R"({"level":{"$between":[1,2]}})", true},
        MatchCase{"BetweenBelow", R"({"level":{"$between":[2.5,4]}})", false},
        MatchCase{"BetweenAbove", R"({"level":{"$between":[0,1.5]}})", false},
        MatchCase{"BetweenOfDigits", R"({"money":{"$between":[0,99999]}})", false},
        MatchCase{"AbsentIsAbsent", R"({"experience":{"$absent":true}})", true},
        MatchCase{"AbsentIsPresent", R"({"level":{"$absent":true}})", false},
        MatchCase{"StartsWith", R"({"/save/SaveTime":{"$startsWith":"2025-01-06T12:00:3"}})", true},
        MatchCase{"StartsOtherwise", R"({"/save/SaveTime":{"$startsWith":"2025-01-06T12:00:4"}})", false},
        MatchCase{"CountRight", R"({"board":{"$count":2}})", true},
        MatchCase{"CountWrong", R"({"board":{"$count":3}})", false},
        MatchCase{"TakenRight", R"({"board":{"$taken":1}})", true},
        MatchCase{"TakenCountsNoNulls", R"({"board":{"$taken":2}})", false},
        MatchCase{"TakenOfAnObject", R"({"save":{"$taken":1}})", false},
        MatchCase{"SameLevel", R"({"level":{"$same":true}})", true},
        MatchCase{"SameWindowsDiffer", R"({"windows":{"$same":true}})", false},
        MatchCase{"SameOfAMemberGoneSince", R"({"hardCurrency":{"$same":true}})", false},
        MatchCase{"SameOfAMemberNewSince", R"({"save":{"$same":true}})", false},
        MatchCase{"MoreMoneyByLength", R"({"money":{"$more":true}})", true},
        MatchCase{"MoreOfANumber", R"({"level":{"$more":true}})", false},
        MatchCase{"MoreTakesTrue", R"({"money":{"$more":false}})", false},
        MatchCase{"SameThroughAPointer", R"({"/board/0":{"$same":true}})", true},
        MatchCase{"SameThroughAPointerDiffers", R"({"/board/1":{"$same":true}})", false},
        MatchCase{"UnknownMatcher", R"({"level":{"$near":2}})", false}),
    [](const ::testing::TestParamInfo<MatchCase>& row) { return TestNames::CaseName(row.param.name); });

// Both members exist in State, so the failure can come only from the previous line, which is left
// at its null default.
TEST(StateMatcher, SameAndMoreFailOnTheFirstLine)
{
    for (const char* expected : {R"({"level":{"$same":true}})", R"({"money":{"$more":true}})"})
        EXPECT_FALSE(SimTest::MatchPartially(nlohmann::json::parse(expected), &State).empty()) << expected;
}

// All three amounts have five digits, so the digits decide and not the length: 10500 after 10500
// is refused, and 10500 after 10499 is accepted.
TEST(StateMatcher, MoreIsStrictlyMore)
{
    const auto expected = nlohmann::json::parse(R"({"money":{"$more":true}})");
    const auto same = nlohmann::json::parse(R"({"money":"10500"})");
    const auto less = nlohmann::json::parse(R"({"money":"10499"})");
    EXPECT_FALSE(SimTest::MatchPartially(expected, &State, "", &same).empty());
    EXPECT_TRUE(SimTest::MatchPartially(expected, &State, "", &less).empty());
}

// Here the matcher is the whole expectation, not a member of it. The null pointer then means there
// is no document at all, and MatchPartially answers before it looks for any member.
TEST(StateMatcher, ANoSaveExpectationFailsWhenThereIsOne)
{
    const auto expected = nlohmann::json::parse(R"({"$absent":true})");
    EXPECT_TRUE(SimTest::MatchPartially(expected, nullptr).empty());
    EXPECT_FALSE(SimTest::MatchPartially(expected, &State).empty());
}

} // namespace
