// Whole numbers from files anyone may have edited: every JSON number kind at the edges of an int,
// the integer-only reading and the one that also takes a whole number written with a fraction.
#include "engine/base/JsonInt.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace
{

// One row of the table. An empty optional means that the reading must refuse the text.
struct JsonIntCase
{
    const char* name;
    const char* text;
    // Expected from the integer-only reading.
    std::optional<int> integer;
    // Expected from the reading that also takes 5.0 or 1e3.
    std::optional<int> wholeNumber;
};

class JsonIntTest : public ::testing::TestWithParam<JsonIntCase>
{
};

// Parses the text first, so both readings get the number kind that the JSON library chose: signed,
// unsigned or floating point.
TEST_P(JsonIntTest, ReadsOnlyWhatAnIntHolds)
{
    const JsonIntCase& c = GetParam();
    const nlohmann::json value = nlohmann::json::parse(c.text);
    EXPECT_EQ(Engine::JsonInt::Of(value), c.integer);
    EXPECT_EQ(Engine::JsonInt::OfWholeNumber(value), c.wholeNumber);
}

// The texts in the table are the limits of a 32-bit int, so the rows for the edges hold where int
// has that size.
constexpr int LargestJsonInt = std::numeric_limits<int>::max();
constexpr int SmallestJsonInt = std::numeric_limits<int>::min();

// The rows step over each limit by one and then go far beyond it. 4294967296 is 2^32, whose low 32
// bits are zero, so a plain narrowing would read it as 0 instead of refusing it. 1e300 fits no
// integer type, so a range check has to come before a conversion. The last argument names the
// tests after their rows, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Numbers, JsonIntTest,
    ::testing::Values(
        JsonIntCase{"Zero", "0", 0, 0}, JsonIntCase{"Negative", "-42", -42, -42},
        JsonIntCase{"Largest", "2147483647", LargestJsonInt, LargestJsonInt},
        JsonIntCase{"Smallest", "-2147483648", SmallestJsonInt, SmallestJsonInt},
        JsonIntCase{"OneAboveTheLargest", "2147483648", std::nullopt, std::nullopt},
        JsonIntCase{"OneBelowTheSmallest", "-2147483649", std::nullopt, std::nullopt},
        JsonIntCase{"ThirtyTwoBits", "4294967296", std::nullopt, std::nullopt},
        JsonIntCase{"SixtyFourBitsUnsigned", "18446744073709551615", std::nullopt, std::nullopt},
        JsonIntCase{"SixtyThreeBitsNegative", "-9223372036854775808", std::nullopt, std::nullopt},
        JsonIntCase{"WholeWithAFraction", "5.0", std::nullopt, 5},
        JsonIntCase{"WholeWithAnExponent", "1e3", std::nullopt, 1000},
        JsonIntCase{"LargestWithAFraction", "2147483647.0", std::nullopt, LargestJsonInt},
        JsonIntCase{"AboveTheLargestWithAFraction", "2147483648.0", std::nullopt, std::nullopt},
        JsonIntCase{"AFraction", "2.5", std::nullopt, std::nullopt},
        JsonIntCase{"FarBeyond", "1e300", std::nullopt, std::nullopt},
        JsonIntCase{"FarBelow", "-1e300", std::nullopt, std::nullopt},
        JsonIntCase{"Text", "\"7\"", std::nullopt, std::nullopt},
        JsonIntCase{"Flag", "true", std::nullopt, std::nullopt},
        JsonIntCase{"Null", "null", std::nullopt, std::nullopt},
        JsonIntCase{"List", "[7]", std::nullopt, std::nullopt}),
    [](const ::testing::TestParamInfo<JsonIntCase>& row) { return std::string(row.param.name); });

} // namespace
