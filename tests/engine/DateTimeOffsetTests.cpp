/*
 * Tests DateTimeOffset, a local time paired with its offset from UTC in minutes. Texts are parsed,
 * printed and parsed again, and malformed ones must give an empty result. Comparisons look at the
 * instant, while dates and midnights follow the local clock of the value's own offset. Arithmetic
 * stops at the smallest and largest values.
 */
#include "CaseName.h"
#include "engine/base/DateTimeOffset.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
struct IsoCase
{
    const char* text;
    const char* printed; // the canonical text form
    int offsetMinutes;
};
class IsoRoundTrip : public ::testing::TestWithParam<IsoCase>
{
};
} // namespace

TEST_P(IsoRoundTrip, KeepsTheOffsetAndTheFraction)
{
    const IsoCase& c = GetParam();
    auto parsed = DateTimeOffset::Parse(c.text);
    ASSERT_TRUE(parsed) << c.text;
    EXPECT_EQ(parsed->ToString(), c.printed);
    EXPECT_EQ(parsed->OffsetMinutes(), c.offsetMinutes);
    auto again = DateTimeOffset::Parse(parsed->ToString());
    ASSERT_TRUE(again);
    // Ticks and offset are compared one by one because == looks only at the instant and would miss
    // a changed offset.
    EXPECT_EQ(again->LocalTicks(), parsed->LocalTicks());
    EXPECT_EQ(again->OffsetMinutes(), parsed->OffsetMinutes());
}

// Z and a missing offset both print as +00:00, and missing seconds as 00. Nine fraction digits are
// cut to seven, not rounded: .123456789 becomes .1234567. The offset -05:30 is -(5 * 60 + 30) =
// -330 minutes.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsoRoundTrip,
    ::testing::Values(IsoCase{"2024-03-04T00:00:01+00:00", "2024-03-04T00:00:01+00:00", 0},
                      IsoCase{"2024-03-04T00:00:01Z", "2024-03-04T00:00:01+00:00", 0},
                      IsoCase{"2024-03-04T23:59:59.5+02:00", "2024-03-04T23:59:59.5+02:00", 120},
                      IsoCase{"2024-02-29T12:30:00.1234567-05:30", "2024-02-29T12:30:00.1234567-05:30", -330},
                      IsoCase{"2024-03-04T10:00:00.123456789+01:00", "2024-03-04T10:00:00.1234567+01:00", 60},
                      IsoCase{"2024-03-04T10:00", "2024-03-04T10:00:00+00:00", 0},
                      IsoCase{"0001-01-01T00:00:00+00:00", "0001-01-01T00:00:00+00:00", 0}),
    [](const ::testing::TestParamInfo<IsoCase>& row) { return TestNames::CaseName(row.param.text); });

TEST(DateTimeOffset, RefusesMalformedTexts)
{
    // Day checks know the month and the leap year: 2023-02-29 is refused here, while 2024-02-29
    // parses above. An hour of 24, an offset of 15 hours, a dot without digits and trailing text
    // are refused too.
    for (const char* text : {"", "2024-13-01T00:00:00Z", "2024-02-30T00:00:00Z", "2023-02-29T00:00:00Z",
                             "2024-04-31T00:00:00Z", "2024-03-04T24:00:00Z", "2024-03-04T10:00:00+15:00",
                             "2024-03-04T10:00:00.Z", "2024-03-04T10:00:00 junk", "yesterday"})
        EXPECT_FALSE(DateTimeOffset::Parse(text)) << text;
}

TEST(DateTimeOffset, ComparesInstantsAcrossOffsets)
{
    auto a = DateTimeOffset::Parse("2024-03-04T10:00:00+02:00");
    auto b = DateTimeOffset::Parse("2024-03-04T08:00:00Z");
    ASSERT_TRUE(a && b);
    // 10:00 at +02:00 is 08:00 UTC, so the two are equal despite their different offsets.
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(a->ToUniversalTime().ToString(), "2024-03-04T08:00:00+00:00");
    EXPECT_DOUBLE_EQ(a->AddSeconds(90).SecondsSince(*b), 90.0);
}

TEST(DateTimeOffset, MidnightsBelongToTheLocalDate)
{
    auto late = DateTimeOffset::Parse("2024-12-31T23:30:00+03:00");
    ASSERT_TRUE(late);
    EXPECT_EQ(late->Date().ToString(), "2024-12-31T00:00:00+03:00");
    EXPECT_EQ(late->NextMidnight().ToString(), "2025-01-01T00:00:00+03:00");
    // The same instant in UTC is still the 31st, at 20:30.
    EXPECT_EQ(late->ToUniversalTime().NextMidnight().ToString(), "2025-01-01T00:00:00+00:00");
    auto midnight = DateTimeOffset::Parse("2024-03-04T00:00:00Z");
    ASSERT_TRUE(midnight);
    EXPECT_EQ(midnight->NextMidnight().ToString(), "2024-03-05T00:00:00+00:00") << "the next one, not itself";
}

TEST(DateTimeOffset, MinimumValueIsTheSmallestAndSaturates)
{
    DateTimeOffset min = DateTimeOffset::MinValue();
    EXPECT_EQ(min.ToString(), "0001-01-01T00:00:00+00:00");
    // Stepping past either end stays at that end instead of wrapping round.
    EXPECT_EQ(min.AddSeconds(-10.0), min);
    EXPECT_LT(min, DateTimeOffset::UnixEpoch());
    EXPECT_EQ(DateTimeOffset::MaxValue().AddSeconds(10.0), DateTimeOffset::MaxValue());
    EXPECT_EQ(DateTimeOffset::FromUnixSeconds(0).ToString(), "1970-01-01T00:00:00+00:00");
}
