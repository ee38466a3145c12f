// BigInt against GMP on seeded random values of 0 to 40 base-1000 groups: every operation the
// money type offers must agree with GMP's exact integers wherever its rules are exact. The float
// factors used are whole numbers or eighths, which a float holds exactly and whose fractions of a
// group land on whole thousandths, so the group-by-group rule has an exact integer answer.
#include "engine/base/Log.h"
#include "foundation/BigInt.h"

#include <climits>
#include <gmp.h>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace ZembraClicker
{
namespace
{

constexpr std::uint64_t Seed = 20250106;
constexpr int Cases = 3000;
constexpr int MostGroups = 40;

// RAII for an mpz_t; the test's exact reference integer.
class Exact
{
public:
    Exact() { mpz_init(_value); }
    explicit Exact(const std::string& digits) { mpz_init_set_str(_value, digits.c_str(), 10); }
    Exact(const Exact& other) { mpz_init_set(_value, other._value); }
    Exact& operator=(const Exact& other)
    {
        mpz_set(_value, other._value);
        return *this;
    }
    ~Exact() { mpz_clear(_value); }

    mpz_ptr Get() { return _value; }
    mpz_srcptr Get() const { return _value; }

    std::string Digits() const
    {
        std::vector<char> buffer(mpz_sizeinbase(_value, 10) + 2);
        return mpz_get_str(buffer.data(), 10, _value);
    }

    // Base-1000 groups, least significant first; none for zero.
    std::vector<int> Groups() const
    {
        std::vector<int> groups;
        Exact rest(*this);
        while (mpz_sgn(rest._value) > 0)
            groups.push_back(static_cast<int>(mpz_fdiv_q_ui(rest._value, rest._value, 1000)));
        return groups;
    }

    static Exact ThousandTo(unsigned power)
    {
        Exact result;
        mpz_ui_pow_ui(result._value, 1000, power);
        return result;
    }

private:
    mpz_t _value;
};

// x × numerator / 8 by the money rule: the fraction of every group but the lowest moves down exactly
// (1000 is a multiple of 8), the lowest group's fraction is dropped.
Exact TimesEighths(const Exact& x, unsigned long numerator)
{
    Exact lowest;
    mpz_fdiv_r_ui(lowest.Get(), x.Get(), 1000);
    Exact upper;
    mpz_sub(upper.Get(), x.Get(), lowest.Get());
    mpz_mul_ui(upper.Get(), upper.Get(), numerator);
    mpz_divexact_ui(upper.Get(), upper.Get(), 8);
    mpz_mul_ui(lowest.Get(), lowest.Get(), numerator);
    mpz_fdiv_q_ui(lowest.Get(), lowest.Get(), 8);
    Exact result;
    mpz_add(result.Get(), upper.Get(), lowest.Get());
    return result;
}

// The suffix as docs/bigint.md defines it, written out independently of the type.
std::string Suffix(int magnitude)
{
    static const char* const Named[] = {"", "K", "M", "B", "T"};
    if (magnitude < 5)
        return Named[magnitude];
    const int k = magnitude - 5;
    return {static_cast<char>('a' + k / 26), static_cast<char>('a' + k % 26)};
}

// The text form: the top group, a comma, the next group padded to three digits and its suffix.
std::string TextForm(const std::vector<int>& groups)
{
    if (groups.empty())
        return "0";
    const std::size_t n = groups.size();
    std::string text = std::to_string(groups[n - 1]);
    if (n == 1)
        return text;
    const std::string second = std::to_string(groups[n - 2]);
    return text + "," + std::string(3 - second.size(), '0') + second + Suffix(static_cast<int>(n) - 2);
}

struct Pair
{
    std::string a;
    std::string b;
};

// Digits of 0 to MostGroups groups with a non-zero top group; a quarter share a common prefix so
// comparisons and subtractions reach the low groups.
class RandomValues
{
public:
    std::string Next()
    {
        const int groups = std::uniform_int_distribution<int>(0, MostGroups)(_random);
        return Build(groups, {});
    }

    Pair NextPair()
    {
        Pair pair{Next(), {}};
        if (_quarter(_random) == 0 && pair.a.size() > 3)
        {
            const std::size_t keep =
                std::uniform_int_distribution<std::size_t>(1, pair.a.size() - 1)(_random);
            pair.b = pair.a.substr(0, keep) + Build(0, pair.a.size() - keep);
        }
        else
        {
            pair.b = Next();
        }
        return pair;
    }

    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

private:
    // groups whole groups, or exactly `digits` free digits when given.
    std::string Build(int groups, std::optional<std::size_t> digits)
    {
        std::string text;
        if (digits)
        {
            for (std::size_t i = 0; i < *digits; ++i)
                text += static_cast<char>('0' + _digit(_random));
            return text;
        }
        if (groups == 0)
            return "0";
        text = std::to_string(std::uniform_int_distribution<int>(1, 999)(_random));
        for (int i = 1; i < groups; ++i)
        {
            const std::string group = std::to_string(std::uniform_int_distribution<int>(0, 999)(_random));
            text += std::string(3 - group.size(), '0') + group;
        }
        return text;
    }

    std::mt19937_64 _random{Seed};
    std::uniform_int_distribution<int> _digit{0, 9};
    std::uniform_int_distribution<int> _quarter{0, 3};
};

class BigIntAgainstGmp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < Cases; ++i)
            _pairs.push_back(_values.NextPair());
    }

    static void ExpectSame(const BigInt& actual, const Exact& expected, const std::string& what)
    {
        EXPECT_EQ(actual.ToDecimalString(), expected.Digits()) << what;
        const auto groups = actual.Value();
        EXPECT_EQ(std::vector<int>(groups.begin(), groups.end()), expected.Groups()) << what;
    }

    RandomValues _values;
    std::vector<Pair> _pairs;
    // The float and divide paths log; the run stays quiet.
    Engine::LogCapture _log;
};

TEST_F(BigIntAgainstGmp, StoredFormReadsAndWritesEveryDigit)
{
    for (const auto& [a, b] : _pairs)
    {
        const Exact exact(a);
        ExpectSame(BigInt::Parse(a), exact, a);
        // Blanks, a plus sign and leading zeros are all the same value.
        const std::string padded = std::string(static_cast<std::size_t>(_values.Int(0, 2)), ' ') + "+" +
                                   std::string(static_cast<std::size_t>(_values.Int(0, 5)), '0') + b + " ";
        ExpectSame(BigInt(padded), Exact(b), padded);
    }
}

TEST_F(BigIntAgainstGmp, AddAndSubtractAgree)
{
    for (const auto& [a, b] : _pairs)
    {
        const Exact x(a), y(b);
        BigInt sum = BigInt::Parse(a);
        sum.Add(BigInt::Parse(b));
        Exact exactSum;
        mpz_add(exactSum.Get(), x.Get(), y.Get());
        ExpectSame(sum, exactSum, a + " + " + b);

        BigInt doubled = BigInt::Parse(a);
        doubled.Add(doubled);
        Exact exactDouble;
        mpz_add(exactDouble.Get(), x.Get(), x.Get());
        ExpectSame(doubled, exactDouble, a + " added to itself");

        const std::optional<BigInt> difference = BigInt::Parse(a).TrySubstract(BigInt::Parse(b));
        if (mpz_cmp(x.Get(), y.Get()) < 0)
        {
            EXPECT_FALSE(difference.has_value()) << a << " - " << b << " would go below zero";
            continue;
        }
        ASSERT_TRUE(difference.has_value()) << a << " - " << b;
        Exact exactDifference;
        mpz_sub(exactDifference.Get(), x.Get(), y.Get());
        ExpectSame(*difference, exactDifference, a + " - " + b);
    }
}

TEST_F(BigIntAgainstGmp, ComparisonsAgree)
{
    for (const auto& [a, b] : _pairs)
    {
        const int expected = mpz_cmp(Exact(a).Get(), Exact(b).Get());
        const int sign = (expected > 0) - (expected < 0);
        const BigInt x = BigInt::Parse(a), y = BigInt::Parse(b);
        EXPECT_EQ(x.CompareTo(y), sign) << a << " vs " << b;
        EXPECT_EQ(y.CompareTo(x), -sign) << b << " vs " << a;
        EXPECT_EQ(x == y, sign == 0) << a << " == " << b;
        EXPECT_EQ(x.Equals(y), sign == 0) << a << " equals " << b;
        EXPECT_EQ(x < y, sign < 0) << a << " < " << b;
        EXPECT_EQ(x > y, sign > 0) << a << " > " << b;
        EXPECT_EQ(x <= y, sign <= 0) << a << " <= " << b;
        EXPECT_EQ(x >= y, sign >= 0) << a << " >= " << b;
        EXPECT_EQ(x.CompareTo(BigInt::Parse(a)), 0) << a;
    }
}

TEST_F(BigIntAgainstGmp, WholeNumberFactorsMultiplyExactly)
{
    for (const auto& [a, b] : _pairs)
    {
        const Exact x(a);
        // Up to the supported limit of a million; non-positive factors give zero.
        const int factor = _values.Int(-3, 1000000);
        BigInt product = BigInt::Parse(a);
        product.Multiply(factor);
        Exact exact;
        if (factor > 0)
            mpz_mul_ui(exact.Get(), x.Get(), static_cast<unsigned long>(factor));
        ExpectSame(product, exact, a + " * " + std::to_string(factor));

        const int small = _values.Int(1, 4000);
        BigInt asFloat = BigInt::Parse(b);
        asFloat.Multiply(static_cast<float>(small));
        mpz_mul_ui(exact.Get(), Exact(b).Get(), static_cast<unsigned long>(small));
        ExpectSame(asFloat, exact, b + " * " + std::to_string(small) + ".0f");
    }
}

TEST_F(BigIntAgainstGmp, EighthsMultiplyDivideAndLerpByTheGroupRule)
{
    for (const auto& [a, b] : _pairs)
    {
        const Exact x(a);
        const auto eighths = static_cast<unsigned long>(_values.Int(1, 8000));
        const float factor = static_cast<float>(eighths) / 8.0f;
        const std::string what = a + " * " + std::to_string(eighths) + "/8";
        BigInt product = BigInt::Parse(a);
        product.Multiply(factor);
        ExpectSame(product, TimesEighths(x, eighths), what);
        ExpectSame(BigInt::MultiplyBigInt(BigInt::Parse(a), factor), TimesEighths(x, eighths), what);

        // Dividing by 8/n multiplies by n/8, which a float holds exactly for these n.
        const unsigned long inverse = 1ul << _values.Int(0, 6);
        BigInt quotient = BigInt::Parse(a);
        quotient.Devide(8.0f / static_cast<float>(inverse));
        ExpectSame(quotient, TimesEighths(x, inverse), a + " / (8/" + std::to_string(inverse) + ")");

        const Exact y(b);
        const auto step = static_cast<unsigned long>(_values.Int(0, 8));
        const float t = static_cast<float>(step) / 8.0f;
        const Exact& low = mpz_cmp(x.Get(), y.Get()) <= 0 ? x : y;
        const Exact& high = mpz_cmp(x.Get(), y.Get()) <= 0 ? y : x;
        const BigInt lowValue = BigInt::Parse(low.Digits()), highValue = BigInt::Parse(high.Digits());
        Exact span;
        mpz_sub(span.Get(), high.Get(), low.Get());
        Exact expected = TimesEighths(span, step);
        mpz_add(expected.Get(), expected.Get(), low.Get());
        ExpectSame(BigInt::Lerp(lowValue, highValue, t), expected,
                   "lerp " + low.Digits() + " .. " + high.Digits() + " at " + std::to_string(step) + "/8");
        if (mpz_cmp(low.Get(), high.Get()) != 0)
        {
            EXPECT_THROW(BigInt::Lerp(highValue, lowValue, t), std::out_of_range) << high.Digits();
        }
    }
}

TEST_F(BigIntAgainstGmp, TextFormKeepsTheTwoTopGroupsAndReadsBackTruncated)
{
    for (const auto& [a, b] : _pairs)
    {
        const Exact x(a);
        const std::vector<int> groups = x.Groups();
        const std::string text = BigInt::Parse(a).ToString();
        EXPECT_EQ(text, TextForm(groups)) << a;

        // Reading it back gives the two top groups, everything below them zero.
        Exact truncated;
        if (groups.size() > 2)
        {
            const Exact scale = Exact::ThousandTo(static_cast<unsigned>(groups.size() - 2));
            mpz_tdiv_q(truncated.Get(), x.Get(), scale.Get());
            mpz_mul(truncated.Get(), truncated.Get(), scale.Get());
        }
        else
        {
            truncated = x;
        }
        ExpectSame(BigInt::Parse(text), truncated, text);
    }
}

TEST_F(BigIntAgainstGmp, IntsAndMagnitudesBuildTheirValue)
{
    for (int i = 0; i < Cases; ++i)
    {
        const int number = _values.Int(INT_MIN, INT_MAX);
        Exact exact;
        if (number > 0)
            mpz_set_si(exact.Get(), number);
        ExpectSame(BigInt(number), exact, std::to_string(number));

        const int magnitude = _values.Int(-2, MostGroups);
        BigInt scaled;
        scaled.SetupFromIntWithMagnitude(number, magnitude);
        if (number > 0 && magnitude > 0)
            mpz_mul(exact.Get(), exact.Get(), Exact::ThousandTo(static_cast<unsigned>(magnitude)).Get());
        ExpectSame(scaled, exact, std::to_string(number) + " x 1000^" + std::to_string(magnitude));
    }
}

} // namespace
} // namespace ZembraClicker
