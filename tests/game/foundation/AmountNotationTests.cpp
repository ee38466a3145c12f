/*
 * Checks how one amount reads in each of the three notations and how the notations' own names are
 * read back. Every row parses its digits into a BigInt once and formats that same value three
 * times, so the rows show that the notations agree below a million and part from there on. The
 * name test is separate: it sends each listed notation through Name and Parse, then tries texts
 * that must give no value.
 */
#include "CaseName.h"
#include "foundation/AmountNotation.h"

#include <gtest/gtest.h>
#include <string>

namespace ZembraClicker
{
namespace
{

// The leading digits followed by count zeros (inputs only; the expected texts are written out).
std::string Digits(std::string leading, int zeros)
{
    leading.append(static_cast<std::size_t>(zeros), '0');
    return leading;
}

struct NotationCase
{
    std::string name;
    std::string digits;
    // The top two groups of three digits, then a suffix counting the groups left out. 45678 with
    // 40 zeros has 15 groups: 456,780 is shown and the 13 others become ai.
    std::string letters;
    // From a million up, one digit, two decimals and the exponent, cut rather than rounded:
    // 999999999 gives 9.99e8, not 1.00e9.
    std::string scientific;
    // The exponent stays a multiple of three, so one to three digits stand before the single
    // decimal: 12345678 is 12.3e6.
    std::string engineering;
};

class AmountNotationTexts : public ::testing::TestWithParam<NotationCase>
{
};

TEST_P(AmountNotationTexts, WriteEachAmountAsThePlayerReadsIt)
{
    const NotationCase& c = GetParam();
    const BigInt value = BigInt::Parse(c.digits);
    EXPECT_EQ(AmountNotationFormat::Format(value, AmountNotation::Letters), c.letters);
    EXPECT_EQ(AmountNotationFormat::Format(value, AmountNotation::Scientific), c.scientific);
    EXPECT_EQ(AmountNotationFormat::Format(value, AmountNotation::Engineering), c.engineering);
}

INSTANTIATE_TEST_SUITE_P(
    ZeroToTenToThe300, AmountNotationTexts,
    ::testing::Values(NotationCase{"zero", "0", "0", "0", "0"},
                      NotationCase{"three_digits", "999", "999", "999", "999"},
                      NotationCase{"one_thousand", "1000", "1,000", "1,000", "1,000"},
                      NotationCase{"just_under_a_million", "999999", "999,999", "999,999", "999,999"},
                      NotationCase{"one_million", "1000000", "1,000K", "1.00e6", "1.0e6"},
                      NotationCase{"seven_digits", "1234567", "1,234K", "1.23e6", "1.2e6"},
                      NotationCase{"eight_digits", "12345678", "12,345K", "1.23e7", "12.3e6"},
                      NotationCase{"nine_digits", "123456789", "123,456K", "1.23e8", "123.4e6"},
                      NotationCase{"cut_not_rounded", "999999999", "999,999K", "9.99e8", "999.9e6"},
                      NotationCase{"one_billion", "1000000000", "1,000M", "1.00e9", "1.0e9"},
                      NotationCase{"ten_to_the_45", Digits("1234", 42), "1,234aj", "1.23e45", "1.2e45"},
                      NotationCase{"ten_to_the_44", Digits("45678", 40), "456,780ai", "4.56e44", "456.7e42"},
                      NotationCase{"all_nines_300_digits", std::string(300, '9'), "999,999dp", "9.99e299",
                                   "999.9e297"},
                      NotationCase{"ten_to_the_300", Digits("1", 300), "1,000dq", "1.00e300", "1.0e300"}),
    [](const auto& param) { return TestNames::CaseName(param.param.name); });

TEST(AmountNotationNames, ReadBackWhatTheSaveKeepsAndRefuseOthers)
{
    for (AmountNotation notation : AllAmountNotations)
        EXPECT_EQ(AmountNotationFormat::Parse(AmountNotationFormat::Name(notation)), notation);
    EXPECT_EQ(AmountNotationFormat::Name(AmountNotation::Scientific), "Scientific");
    // Names are matched with their case, so a lower-case first letter is enough to be refused.
    EXPECT_FALSE(AmountNotationFormat::Parse("scientific").has_value());
    EXPECT_FALSE(AmountNotationFormat::Parse("").has_value());
}

} // namespace
} // namespace ZembraClicker
