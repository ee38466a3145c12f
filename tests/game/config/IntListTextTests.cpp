// The configuration's comma-separated numbers, read one way by the board, the tools and the checks.
#include "config/IntListText.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace ZembraClicker::Testing
{
namespace
{

// Two outcomes have to stay apart in expected: an engaged but empty vector for a text with no
// numbers, and nullopt for a text that is refused.
struct IntListCase
{
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits or underscores, as gtest requires.
    const char* name;
    const char* text;
    std::optional<std::vector<int>> expected;
};

class IntListTextTest : public ::testing::TestWithParam<IntListCase>
{
};

// Comparing the whole optional means one bad piece must refuse the entire text: "1,two" has to
// give nullopt, and a result of {1} would fail here.
TEST_P(IntListTextTest, ReadsWholeNumbersOrNothing)
{
    EXPECT_EQ(IntListText::Parse(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// A new case needs only a new row.
INSTANTIATE_TEST_SUITE_P(Texts, IntListTextTest,
                         ::testing::Values(IntListCase{"One", "7", std::vector<int>{7}},
                                           IntListCase{"SpacesAroundNumbers", "1, 2 ,3 ",
                                                       std::vector<int>{1, 2, 3}},
                                           IntListCase{"Negative", "-4,5", std::vector<int>{-4, 5}},
                                           IntListCase{"EmptyIsTheEmptyList", "", std::vector<int>{}},
                                           IntListCase{"BlankIsTheEmptyList", "  ", std::vector<int>{}},
                                           IntListCase{"EmptyPieceInside", "1,,2", std::nullopt},
                                           IntListCase{"TrailingComma", "1,2,", std::nullopt},
                                           IntListCase{"NotANumber", "1,two", std::nullopt},
                                           IntListCase{"Fraction", "1.5", std::nullopt},
                                           IntListCase{"TooLargeForAnInt", "99999999999", std::nullopt}),
                         [](const ::testing::TestParamInfo<IntListCase>& c)
                         { return std::string(c.param.name); });

} // namespace
} // namespace ZembraClicker::Testing
