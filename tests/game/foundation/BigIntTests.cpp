/*
 * Pins down the money type BigInt with fixed examples, from construction through arithmetic and
 * comparison to its two written forms. Many tests walk a local table: the input is read from
 * decimal digits, one operation runs, and the result is compared through ToDecimalString, which
 * keeps every group, while ToString shows only the top two. ExpectNormalised then checks the
 * stored groups themselves, since a wrong group layout could hide behind correct digits. Where
 * messages matter, a LogCapture is created before the call, so that it sees what the call logs.
 */
#include "engine/base/Log.h"
#include "foundation/BigInt.h"

#include <climits>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZembraClicker
{
namespace
{

using Engine::LogCapture;
using Engine::LogLevel;

// Most amounts here are too large for the int constructor, so they come in as text. Every test
// using this helper therefore also depends on Parse reading plain digits correctly.
BigInt Dec(const std::string& digits)
{
    return BigInt::Parse(digits);
}

// The leading digits followed by count zeros.
std::string WithZeros(std::string leading, int count)
{
    leading.append(static_cast<std::size_t>(count), '0');
    return leading;
}

// The argument counts zeros, not digits: PowerOfTen(30) has 31 digits and so 11 groups, one more
// than thirty nines.
std::string PowerOfTen(int count)
{
    return WithZeros("1", count);
}

// Every group in 0..999, no zero on top; zero is empty.
void ExpectNormalised(const BigInt& value)
{
    const auto groups = value.Value();
    for (std::size_t i = 0; i < groups.size(); ++i)
    {
        // An unsettled borrow would leave a negative group, and an unsettled carry one of 1000 or
        // more.
        EXPECT_GE(groups[i], 0) << "group " << i << " of " << value;
        EXPECT_LT(groups[i], 1000) << "group " << i << " of " << value;
    }
    // Zero has no groups, and back() on an empty range is undefined. For other values a zero on
    // top would make the number look longer, and comparison goes by group count first.
    if (!groups.empty())
    {
        EXPECT_NE(groups.back(), 0) << value;
    }
}

// Keeps the logged order and drops other levels, so comparing the result with a full list also
// catches a missing, repeated or extra message of that level.
std::vector<std::string> Messages(const LogCapture& capture, LogLevel level)
{
    std::vector<std::string> messages;
    for (const auto& entry : capture.Entries())
    {
        if (entry.level == level)
        {
            messages.push_back(entry.message);
        }
    }
    return messages;
}

// --- construction and normalisation ---

TEST(BigIntConstruction, FromIntSplitsIntoGroupsLeastSignificantFirst)
{
    struct Case
    {
        int number;
        std::vector<BigInt::Group> groups;
    };
    // 1002003 splits into 1, 002 and 003 and is stored as 3, 2, 1. INT_MAX, 2,147,483,647, needs
    // four groups, with 2 on top.
    const std::vector<Case> cases = {
        {0, {}},
        {1, {1}},
        {999, {999}},
        {1000, {0, 1}},
        {999999, {999, 999}},
        {1000000, {0, 0, 1}},
        {1002003, {3, 2, 1}},
        {INT_MAX, {647, 483, 147, 2}},
    };
    for (const auto& c : cases)
    {
        const BigInt value(c.number);
        const auto groups = value.Value();
        EXPECT_EQ(std::vector<BigInt::Group>(groups.begin(), groups.end()), c.groups) << c.number;
    }
}

// Zero has a single stored form, no groups at all, whichever way it is built. Equality and
// ordering need no special case for a stored 0 because of that.
TEST(BigIntConstruction, ZeroFromIntAndFromEmptyTextAreTheSameAndBelowOne)
{
    const BigInt fromInt(0);
    const BigInt fromText("");
    const BigInt defaulted;
    EXPECT_TRUE(fromInt.Value().empty());
    EXPECT_TRUE(fromText.Value().empty());
    EXPECT_EQ(fromInt.ToString(), "0");
    EXPECT_EQ(fromText.ToString(), "0");
    EXPECT_EQ(fromInt.CompareTo(fromText), 0);
    EXPECT_TRUE(fromInt.Equals(defaulted));
    EXPECT_LT(fromInt, BigInt(1));
    EXPECT_LT(fromText, BigInt(1));
}

// The type has no sign: a negative int is reported as an error and becomes zero instead of
// throwing.
TEST(BigIntConstruction, NegativeIntIsRefusedAsZero)
{
    LogCapture capture;
    const BigInt value(-5);
    EXPECT_TRUE(value.Value().empty());
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "negative number: -5"));
}

TEST(BigIntConstruction, SetupFromIntWithMagnitudeShiftsByWholeGroups)
{
    struct Case
    {
        int number;
        int magnitude;
        std::string expected;
    };
    // Each step of magnitude puts one zero group underneath: 1500 at 1 becomes 1,500,000. A
    // negative magnitude counts as 0, so 7 at -3 stays 7, and zero stays without groups at any
    // magnitude.
    const std::vector<Case> cases = {
        {5, 0, "5"},  {5, 2, "5000000"}, {1500, 1, "1500000"},
        {7, -3, "7"}, {0, 4, "0"},       {999, 10, WithZeros("999", 30)},
    };
    for (const auto& c : cases)
    {
        // Starting from 123 shows that the setup replaces the old groups instead of adding to
        // them.
        BigInt value(123);
        value.SetupFromIntWithMagnitude(c.number, c.magnitude);
        EXPECT_EQ(value.ToDecimalString(), c.expected) << c.number << " @ " << c.magnitude;
        ExpectNormalised(value);
    }
}

TEST(BigIntAdd, CarriesPropagateThroughEveryGroup)
{
    struct Case
    {
        std::string a;
        std::string b;
        std::string sum;
    };
    // In 999999 + 1 the lowest group reaches 1000, leaves 0 and carries 1; the next does the same,
    // and the last carry needs a new third group. The ninety nines repeat this through thirty
    // groups.
    const std::vector<Case> cases = {
        {"999", "1", "1000"},
        {"500", "500", "1000"},
        {"999999", "1", "1000000"},
        {"1", "999999999", "1000000000"}, // the shorter receiver grows
        {"999999999999", "1", "1000000000000"},
        {std::string(90, '9'), "1", PowerOfTen(90)},
        {"1000000", "999", "1000999"},
        {"0", "0", "0"},
        {"0", "123456789", "123456789"},
        {"123456789", "0", "123456789"},
    };
    for (const auto& c : cases)
    {
        BigInt a = Dec(c.a);
        const BigInt b = Dec(c.b);
        a.Add(b);
        EXPECT_EQ(a.ToDecimalString(), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(b.ToDecimalString(), c.b) << "the argument must not change";
        ExpectNormalised(a);
    }
}

TEST(BigIntAdd, PrintsCarriedResults)
{
    BigInt a(999);
    a.Add(BigInt(1));
    EXPECT_EQ(a.ToString(), "1,000");
    // The carry creates a third group, and with it the K suffix appears: two groups print without
    // any suffix.
    BigInt b(999999);
    b.Add(BigInt(1));
    EXPECT_EQ(b.ToString(), "1,000K");
}

TEST(BigIntAdd, AddingItselfDoubles)
{
    BigInt a = Dec("999999999999");
    // Receiver and argument are one object, so each group has to be read before it is overwritten.
    // The lowest gives 999 + 999 = 1998, which leaves 998 and carries 1; the ones above give 1999.
    a.Add(a);
    EXPECT_EQ(a.ToDecimalString(), "1999999999998");
}

// --- multiplication ---

TEST(BigIntMultiplyInt, MultipliesExactly)
{
    struct Case
    {
        std::string value;
        int factor;
        std::string product;
    };
    const std::vector<Case> cases = {
        {"999", 1000, "999000"},
        {"123456789", 3600, "444444440400"},
        {"999999999999", 999999, "999998999999000001"},
        {"0", 5, "0"},
        {"12345", 0, "0"},
        {"12345", 1, "12345"},
        {PowerOfTen(60), 7, WithZeros("7", 60)},
    };
    for (const auto& c : cases)
    {
        // A new capture for each row keeps one row's messages from being counted against the next.
        LogCapture capture;
        BigInt value = Dec(c.value);
        value.Multiply(c.factor);
        EXPECT_EQ(value.ToDecimalString(), c.product) << c.value << " * " << c.factor;
        ExpectNormalised(value);
        EXPECT_TRUE(capture.Entries().empty()) << "a supported factor logs nothing";
    }
}

// The limit of a million only triggers the error; the multiplication still runs. The lowest group
// alone gives 999 × 2147483647 = 2145336163353, so products and carries need a 64-bit type.
TEST(BigIntMultiplyInt, FactorAboveTheLimitLogsAndStaysExact)
{
    LogCapture capture;
    BigInt value = Dec("999999999");
    value.Multiply(INT_MAX); // 999 × INT_MAX does not fit 32 bits
    EXPECT_EQ(value.ToDecimalString(), "2147483644852516353");
    ExpectNormalised(value);
    EXPECT_EQ(Messages(capture, LogLevel::Error),
              std::vector<std::string>{
                  "Trying to multiply BigInt on a number bigger than 1000000: 2147483647. This "
                  "is not supported, it will probably work, but no guarantees"});
}

// With no sign to store, a negative factor gives zero plus an error; neither the old value nor its
// absolute product survives.
TEST(BigIntMultiplyInt, NegativeFactorLogsAndGivesZero)
{
    LogCapture capture;
    BigInt value(1234);
    value.Multiply(-3);
    EXPECT_TRUE(value.Value().empty());
    EXPECT_EQ(Messages(capture, LogLevel::Error),
              std::vector<std::string>{
                  "Trying to multiply BigInt on a negative number: -3. This is not supported."});
}

TEST(BigIntMultiplyFloat, FollowsTheGroupRoundingRule)
{
    struct Case
    {
        std::string value;
        float factor;
        std::string product;
        // Shown when a row fails; left empty where the numbers explain themselves.
        const char* why;
    };
    // Each group is multiplied on its own, and its fraction, rounded to thousandths, moves to the
    // group below. For 999999 × 1.1 the top gives 1098.9, so 1098 stays and 900 moves down; the
    // lowest gives 1098.9 + 900 = 1998.9, loses its fraction, keeps 998 and carries 1. The result
    // is 1099,998, whose top group then splits into 1 and 099.
    const std::vector<Case> cases = {
        {"1500", 1.5f, "2250", "the half of group 1 comes down as 500"},
        {"1", 0.5f, "0", "the fraction of the lowest group is dropped"},
        {"1000", 0.5f, "500", ""},
        {"1000", 0.0625f, "63", "0.0625 rounds to 0.063, midpoint away from zero"},
        {"33000", 0.0625f, "2063", "2.0625 rounds to 2.063, not to the even 2.062"},
        {"3000", 0.0015f, "4", "3 × 0.0015 in single precision is just below 0.0045"},
        {"1000", 0.0015f, "2", "0.0015 (a hair above in single precision) rounds to 0.002"},
        {"999999", 1.1f, "1099998", ""},
        {"351000", 1.2f, "421200", "421.2 - 421 is 0.1999… in binary: the carried 200 must not become 199"},
        {"7000000", 1.3f, "9100000", "the same for a carry across two groups"},
        {"123456789123", 0.5f, "61728394561", ""},
        {"2147483647", 1.0f, "2147483647", ""},
        {"5", 0.0f, "0", ""},
        {"0", 2.5f, "0", ""},
        {"1000000000000000000000000000000123456789", 1000000.0f,
         "1000000000000000000000000000000123456789000000", "the largest supported factor"},
    };
    for (const auto& c : cases)
    {
        LogCapture capture;
        BigInt value = Dec(c.value);
        value.Multiply(c.factor);
        EXPECT_EQ(value.ToDecimalString(), c.product) << c.value << " * " << c.factor << ": " << c.why;
        ExpectNormalised(value);
        // No row may log anything, and since the last one uses exactly 1000000 the limit itself is
        // still a supported factor.
        EXPECT_TRUE(capture.Entries().empty());
    }
}

TEST(BigIntMultiplyFloat, UnsupportedFactorsLogTheirErrors)
{
    struct Case
    {
        float factor;
        std::string product;
        std::vector<std::string> errors;
    };
    // The nearest float to 1e12 is 999999995904, yet the expected product is exactly 999 followed
    // by twelve zeros. Too large a factor still multiplies, whereas a negative one gives zero.
    const std::vector<Case> cases = {
        {2000000.0f,
         "1998000000",
         {"Trying to multiply BigInt on a number bigger than 1000000: 2000000. This is not supported, it "
          "will "
          "probably work, but no guarantees"}},
        // Far past 64-bit group products: still the right value.
        {1e12f,
         "999000000000000",
         {"Trying to multiply BigInt on a number bigger than 1000000: 1000000000000. This is not supported, "
          "it will "
          "probably work, but no guarantees"}},
        {-1.5f, "0", {"Trying to multiply BigInt on a negative number: -1.5. This is not supported."}},
    };
    for (const auto& c : cases)
    {
        LogCapture capture;
        BigInt value(999);
        value.Multiply(c.factor);
        EXPECT_EQ(value.ToDecimalString(), c.product) << c.factor;
        ExpectNormalised(value);
        EXPECT_EQ(Messages(capture, LogLevel::Error), c.errors) << c.factor;
    }
}

TEST(BigIntMultiplyFloat, NonFiniteFactorKeepsTheValue)
{
    // Neither infinity nor NaN can be split into groups, so the amount is kept, unlike with a
    // negative factor, which clears it.
    for (const float factor :
         {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    {
        LogCapture capture;
        BigInt value(4321);
        value.Multiply(factor);
        EXPECT_EQ(value.ToDecimalString(), "4321") << factor;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "not finite")) << factor;
    }
}

TEST(BigIntDevide, WarnsAndMultipliesByTheInverse)
{
    LogCapture capture;
    BigInt value(1000);
    // Dividing by 4 multiplies by 0.25: the upper group 1 becomes 0.25 and comes down as 250. The
    // warning is logged even though this result is exact.
    value.Devide(4.0f);
    EXPECT_EQ(value.ToDecimalString(), "250");
    EXPECT_EQ(Messages(capture, LogLevel::Warning),
              std::vector<std::string>{"Division of BigInt is not tested, can produce wrong results."});
}

TEST(BigIntDevide, ByZeroKeepsTheValue)
{
    LogCapture capture;
    BigInt value(1000);
    // The inverse of zero would not be finite, so the outcome matches that of a non-finite factor:
    // the amount stays as it was.
    value.Devide(0.0f);
    EXPECT_EQ(value.ToDecimalString(), "1000");
}

TEST(BigIntMultiplyBigInt, ReturnsACopyAndLeavesTheInputAlone)
{
    const BigInt price(1500);
    // Unlike the member Multiply, which changes its receiver, the static form works on a copy and
    // returns it.
    const BigInt discounted = BigInt::MultiplyBigInt(price, 1.5f);
    EXPECT_EQ(discounted.ToDecimalString(), "2250");
    EXPECT_EQ(price.ToDecimalString(), "1500");
}

// --- subtraction, copies, interpolation ---

TEST(BigIntTrySubstract, SubtractsWithBorrowsOrRefuses)
{
    struct Case
    {
        std::string a;
        std::string b;
        // Without a value the row expects a refusal, which differs from the result "0" of
        // subtracting equal amounts.
        std::optional<std::string> difference;
    };
    // For 1000001 - 2 the lowest group borrows and becomes 999, the zero above it borrows in turn
    // and becomes 999, and the top 1 drops to 0 and must be removed. In 10^45 - 1 the borrow
    // passes through fifteen zero groups.
    const std::vector<Case> cases = {
        {"1000000", "1", "999999"},
        {"5", "5", "0"},
        {"5", "6", std::nullopt},
        {"1000001", "2", "999999"},
        {"2000000000", "1000000001", "999999999"},
        {PowerOfTen(45), "1", std::string(45, '9')},
        {"123456789", "0", "123456789"},
        {"0", "0", "0"},
        {"0", "1", std::nullopt},
        {"999999", "1000000", std::nullopt},
        {"1000500", "1000499", "1"},
        {"1000500", "1000501", std::nullopt},
    };
    for (const auto& c : cases)
    {
        const BigInt a = Dec(c.a);
        const std::optional<BigInt> difference = a.TrySubstract(Dec(c.b));
        // Checked before the refusal branch, so the receiver must stay intact whether or not the
        // subtraction succeeds.
        EXPECT_EQ(a.ToDecimalString(), c.a) << "the receiver must not change";
        if (!c.difference)
        {
            EXPECT_FALSE(difference.has_value()) << c.a << " - " << c.b;
            continue;
        }
        // An assertion, not an expectation, because the next lines dereference the result.
        ASSERT_TRUE(difference.has_value()) << c.a << " - " << c.b;
        EXPECT_EQ(difference->ToDecimalString(), *c.difference) << c.a << " - " << c.b;
        ExpectNormalised(*difference);
    }
}

TEST(BigIntTrySubstract, EqualValuesGiveZero)
{
    const BigInt a = Dec("123000456");
    // Both operands are the same object. All three groups cancel out, and they must all be trimmed
    // to reach the empty form of zero, not just the top one.
    const std::optional<BigInt> difference = a.TrySubstract(a);
    ASSERT_TRUE(difference.has_value());
    EXPECT_TRUE(difference->Value().empty());
    EXPECT_EQ(difference->ToString(), "0");
}

TEST(BigIntClone, IsIndependentOfTheOriginal)
{
    const BigInt original = Dec("1234567");
    BigInt copy = original.Clone();
    EXPECT_TRUE(copy.Equals(original));
    // Adding 1000 changes a middle group in place, so storage shared between the two would show up
    // in the original.
    copy.Add(BigInt(1000));
    EXPECT_EQ(original.ToDecimalString(), "1234567");
    EXPECT_EQ(copy.ToDecimalString(), "1235567");
}

TEST(BigIntLerp, InterpolatesWithClampedT)
{
    struct Case
    {
        std::string a;
        std::string b;
        float t;
        std::string result;
    };
    // The result is a plus t times the span: from 1000 to 2000 at 0.5 that is 1000 + 500. A t of
    // -3 counts as 0 and gives a, 7 counts as 1 and gives b, and equal ends are allowed.
    const std::vector<Case> cases = {
        {"1000", "2000", 0.5f, "1500"}, {"0", "1000", 0.25f, "250"}, {"1000", "2000", -3.0f, "1000"},
        {"1000", "2000", 7.0f, "2000"}, {"777", "777", 0.5f, "777"}, {"1000000", "3000000", 0.5f, "2000000"},
    };
    for (const auto& c : cases)
    {
        const BigInt a = Dec(c.a);
        const BigInt b = Dec(c.b);
        EXPECT_EQ(BigInt::Lerp(a, b, c.t).ToDecimalString(), c.result) << c.a << ".." << c.b << " @ " << c.t;
        EXPECT_EQ(a.ToDecimalString(), c.a);
        EXPECT_EQ(b.ToDecimalString(), c.b);
    }
}

TEST(BigIntLerp, RefusesAFallingRange)
{
    // Written out instead of using EXPECT_THROW because the message is checked too; FAIL is
    // reached only when nothing was thrown.
    try
    {
        (void)BigInt::Lerp(BigInt(2000), BigInt(1000), 0.5f);
        FAIL() << "expected std::out_of_range";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "b < a while trying to interpolate");
    }
}

// --- comparison ---

TEST(BigIntCompare, OrdersByGroupCountThenFromTheTop)
{
    struct Case
    {
        std::string x;
        std::string y;
        // CompareTo must return exactly -1, 0 or 1, not just a number of the right sign.
        int sign;
    };
    const std::vector<Case> cases = {
        {"0", "0", 0},
        {"0", "1", -1},
        {"1000", "999", 1}, // more groups is greater whatever the top group
        {PowerOfTen(30), std::string(30, '9'), 1},
        {"1000001", "1000002", -1}, // only the lowest group differs
        {"2000000", "1999999", 1},
        {"123456789", "123456789", 0},
        {"5000", "4999", 1},
    };
    for (const auto& c : cases)
    {
        const BigInt x = Dec(c.x);
        const BigInt y = Dec(c.y);
        // Adds the pair to the output of each expectation below, none of which names its operands.
        SCOPED_TRACE(c.x + " vs " + c.y);
        EXPECT_EQ(x.CompareTo(y), c.sign);
        EXPECT_EQ(y.CompareTo(x), -c.sign);
        EXPECT_EQ(x.Equals(y), c.sign == 0);
        EXPECT_EQ(x == y, c.sign == 0);
        EXPECT_EQ(x < y, c.sign < 0);
        EXPECT_EQ(x > y, c.sign > 0);
        EXPECT_EQ(x <= y, c.sign <= 0);
        EXPECT_EQ(x >= y, c.sign >= 0);
    }
}

// 999 × 1001 + 1 is 1,000,000, and "1,000K" reads as 1000 with one zero group below. Equality
// looks at the groups, so the way an amount was made leaves no trace in it.
TEST(BigIntCompare, SameGroupsFromDifferentRoutesAreEqual)
{
    BigInt built(999);
    built.Multiply(1001);
    built.Add(BigInt(1));
    const BigInt parsed("1,000K");
    EXPECT_TRUE(built.Equals(parsed));
    EXPECT_EQ(built.CompareTo(parsed), 0);
    EXPECT_EQ(built.CompareTo(built), 0);
}

// --- text form ---

TEST(BigIntToString, ShowsTwoGroupsAndTheSuffixAtEveryBoundary)
{
    struct Case
    {
        std::string value;
        std::string text;
    };
    // The suffix stands for the number of groups below the two shown. 10^18 has seven groups, so
    // five are hidden and the suffix is aa; 10^93 hides 30, which is az, and 10^96 hides 31, which
    // rolls over to ba.
    const std::vector<Case> cases = {
        {"0", "0"},
        {"7", "7"},
        {"999", "999"},
        {"1000", "1,000"},
        {"1005", "1,005"},
        {"999999", "999,999"},
        {"1000000", "1,000K"},
        {"1234567", "1,234K"},
        {"1999999", "1,999K"}, // truncated, never rounded
        {"12345678", "12,345K"},
        {"12005678", "12,005K"},
        {"999999999", "999,999K"},
        {"1000000000", "1,000M"},
        {"1234567890", "1,234M"},
        {"999999999999", "999,999M"},
        {"1234000000000", "1,234B"},
        {std::string(15, '9'), "999,999B"},
        {PowerOfTen(15), "1,000T"},
        {std::string(18, '9'), "999,999T"},
        {PowerOfTen(18), "1,000aa"},
        {WithZeros("12", 18), "12,000aa"},
        {PowerOfTen(21), "1,000ab"},
        {PowerOfTen(93), "1,000az"},
        {PowerOfTen(96), "1,000ba"},
        {PowerOfTen(174), "1,000ca"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Dec(c.value).ToString(), c.text) << c.value;
    }
}

TEST(BigIntToString, MagnitudeSuffixes)
{
    struct Case
    {
        int magnitude;
        std::string suffix;
    };
    // From 5 on, the letters count in base 26 starting at aa: 31 - 5 = 26 gives one full turn and
    // no remainder, hence ba. The last pair, zz, is 5 + 25 × 26 + 25 = 680.
    const std::vector<Case> cases = {
        {0, ""},   {1, "K"},   {2, "M"},   {3, "B"},   {4, "T"},    {5, "aa"},
        {6, "ab"}, {30, "az"}, {31, "ba"}, {57, "ca"}, {680, "zz"},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(BigInt::GetAbbreviationFromMagnituteIndex(c.magnitude), c.suffix) << c.magnitude;
        // Suffixes below magnitude 5 have fewer than two letters, so the reverse lookup is not
        // tried on them.
        if (c.magnitude >= 5)
        {
            EXPECT_EQ(BigInt::GetMagnituteIndexFromAbbreviation(c.suffix), c.magnitude) << c.suffix;
        }
    }
}

TEST(BigIntToString, TwoLetterSuffixReadsBackForEveryMagnitude)
{
    // 5 to 680 are 676 magnitudes, exactly the 26 × 26 pairs of lower-case letters. The assertion
    // stops at the first mismatch.
    for (int magnitude = 5; magnitude <= 680; ++magnitude)
    {
        ASSERT_EQ(
            BigInt::GetMagnituteIndexFromAbbreviation(BigInt::GetAbbreviationFromMagnituteIndex(magnitude)),
            magnitude);
    }
}

TEST(BigIntToString, TextThatIsNotATwoLetterSuffixHasMagnitudeZero)
{
    // The 0 returned here is also the magnitude of a number without a suffix, so this lookup alone
    // cannot tell bad text from none. Upper-case pairs do not count as suffixes.
    for (const std::string_view text : {"", "a", "abc", "12", "K1", "AB"})
    {
        EXPECT_EQ(BigInt::GetMagnituteIndexFromAbbreviation(text), 0) << text;
    }
}

TEST(BigIntToString, FormatsThroughFmtAsTheTextForm)
{
    // Formatting yields the shortened text, so the last three digits, 678, are lost; text meant to
    // be read back in full has to come from ToDecimalString.
    EXPECT_EQ(fmt::format("money {0}", Dec("12345678")), "money 12,345K");
}

// --- parsing ---

TEST(BigIntParse, ReadsEveryAcceptedForm)
{
    struct Case
    {
        std::string text;
        std::string value;
    };
    // A suffix multiplies the number before it by a power of 1000: 12aa is 12 × 1000^5, that is 12
    // and fifteen zeros. Separators are simply skipped, so 1.5K reads as 15K. 2147483647K has the
    // largest number that may stand before a suffix.
    const std::vector<Case> cases = {
        {"", "0"},
        {"   ", "0"},
        {"0", "0"},
        {"10000", "10000"},
        {"  42\t", "42"},
        {"+17", "17"},
        {"000123", "123"},
        {"2147483647", "2147483647"},
        {"2K", "2000"},
        {"3M", "3000000"},
        {"5B", "5000000000"},
        {"1,000T", WithZeros("1000", 12)},
        {"12aa", WithZeros("12", 15)},
        {"1,234K", "1234000"},
        {"12,345K", "12345000"},
        {"999,999", "999999"},
        {"1.5K", "15000"}, // a dot is not a decimal point
        {"1,000ba", WithZeros("1000", 93)},
        {"7zz", WithZeros("7", 3 * 680)},
        {"2147483647K", "2147483647000"},
        {" 3,000K ", "3000000"},
        {"15a", "15"}, // one letter is no suffix
    };
    for (const auto& c : cases)
    {
        LogCapture capture;
        const BigInt value = BigInt::Parse(c.text);
        EXPECT_EQ(value.ToDecimalString(), c.value) << '"' << c.text << '"';
        ExpectNormalised(value);
        EXPECT_TRUE(capture.Entries().empty()) << '"' << c.text << '"';
        // Ties the text constructor to Parse for each accepted form, so that the two cannot drift
        // apart.
        EXPECT_TRUE(BigInt(c.text).Equals(value)) << "the constructor and Parse agree";
    }
}

TEST(BigIntParse, ThreeMillionPrintsAsThousandsOfK)
{
    // 3,000,000 has three groups; the text shows the top two, 3 and 000, and K stands for the one
    // left out. The M of the input is therefore not what is printed.
    EXPECT_EQ(BigInt("3M").ToString(), "3,000K");
}

TEST(BigIntParse, BadTextWarnsAndGivesZero)
{
    // These either hold no digits or put a number above INT_MAX before a suffix: 2147483648K is
    // one too many, and the spaced nines join into a ten-digit number. Plain digits without a
    // suffix have no such limit.
    for (const std::string text :
         {"abc", "K", "a", ",", "2147483648K", "99999999999aa", "9 9 9 9 9 9 9 9 9 9 K"})
    {
        LogCapture capture;
        const BigInt value = BigInt::Parse(text);
        EXPECT_TRUE(value.Value().empty()) << text;
        EXPECT_EQ(Messages(capture, LogLevel::Warning),
                  std::vector<std::string>{"Wrong format. Tryinig to parse a BigInt from " + text + "."})
            << text;
    }
}

TEST(BigIntParse, TextFormReadsBackTheTwoWrittenGroups)
{
    // Every length from 1 to 120 digits: the text keeps the top two groups, the rest reads as zeros.
    const std::string pattern = "9876543210123456789";
    // The pattern starts with 9, so no length begins with a zero, and its inner zero falls at
    // different places within a group as the length changes.
    for (std::size_t length = 1; length <= 120; ++length)
    {
        std::string digits;
        while (digits.size() < length)
        {
            digits += pattern;
        }
        digits.resize(length);
        // The top group has one to three digits. For length 7 it has (7 - 1) % 3 + 1 = 1, so four
        // digits are kept and 9876543 reads back as 9876000.
        const std::size_t topLength = (length - 1) % 3 + 1;
        // Up to the size of two groups there is nothing to cut, and the minimum keeps the count of
        // filling zeros from going below zero.
        const std::size_t keptLength = std::min(length, topLength + 3);
        const std::string expected = digits.substr(0, keptLength) + std::string(length - keptLength, '0');
        const BigInt value = Dec(digits);
        EXPECT_EQ(BigInt(value.ToString()).ToDecimalString(), expected) << value.ToString();
    }
}

// --- the stored decimal form ---

TEST(BigIntDecimal, LongValuesRoundTripExactly)
{
    const std::vector<std::string> cases = {
        "1000005",
        "1000000000",
        PowerOfTen(99),
        std::string(120, '9'),
        "123456789012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789",
    };
    for (const auto& digits : cases)
    {
        const BigInt value = Dec(digits);
        EXPECT_EQ(value.ToDecimalString(), digits);
        // Digits divided by three, rounded up: the seven digits of 1000005 need (7 + 2) / 3 = 3
        // groups.
        EXPECT_EQ(value.Value().size(), (digits.size() + 2) / 3) << digits;
    }
}

TEST(BigIntDecimal, ArithmeticResultsSurviveTheStoredForm)
{
    // 35 groups of mixed digits built by arithmetic, not by parsing.
    BigInt value(1);
    // Each round adds almost three digits, since 997 is just under 1000, and the small addend
    // keeps the low groups mixed: 1 becomes 997, then 994009 + 31 = 994040.
    for (int i = 0; i < 35; ++i)
    {
        value.Multiply(997);
        value.Add(BigInt(i * 31));
    }
    // Makes sure the value is really long; with two groups or fewer, the shortened text would lose
    // nothing and the last check would fail.
    ASSERT_GE(value.Value().size(), 30u);
    const std::string stored = value.ToDecimalString();
    const BigInt restored = BigInt::Parse(stored);
    EXPECT_TRUE(restored.Equals(value));
    // The text form would have kept two groups only.
    EXPECT_FALSE(BigInt::Parse(value.ToString()).Equals(value));
}

TEST(BigIntDecimal, DigitsWithinGroupsKeepTheirZeros)
{
    const BigInt value = BigInt::Parse("7000000001002030");
    const auto groups = value.Value();
    // The digits split into 7, 000, 000, 001, 002 and 030. Every group below the top has to be
    // written back with three digits; without that padding the output would shrink to 7001230.
    EXPECT_EQ(std::vector<BigInt::Group>(groups.begin(), groups.end()),
              (std::vector<BigInt::Group>{30, 2, 1, 0, 0, 7}));
    EXPECT_EQ(value.ToDecimalString(), "7000000001002030");
}

} // namespace
} // namespace ZembraClicker
