#include "foundation/BigInt.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <ostream>
#include <stdexcept>

namespace ZembraClicker
{

namespace
{

constexpr std::array<std::string_view, 5> _abbreviations = {"", "K", "M", "B", "T"};
constexpr int _charAindex = 97;
constexpr int _digitsToShow = 2;
constexpr int GroupBase = 1000;
constexpr int MultiplyLimit = 1000000;

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
bool IsLowerLetter(char c)
{
    return c >= 'a' && c <= 'z';
}
bool IsWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsWhiteSpace(text.front()))
    {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsWhiteSpace(text.back()))
    {
        text.remove_suffix(1);
    }
    return text;
}

// Reads the digits of the text, skipping every other character, as a non-negative 32-bit signed
// integer; leading zeros are allowed. Nothing when there are no digits or they do not fit.
std::optional<int> TryParseInt32(std::string_view text)
{
    bool anyDigit = false;
    std::int64_t value = 0;
    for (char c : text)
    {
        if (!IsDigit(c))
        {
            continue;
        }
        anyDigit = true;
        value = value * 10 + (c - '0');
        if (value > std::numeric_limits<int>::max())
        {
            return std::nullopt;
        }
    }
    if (!anyDigit)
    {
        return std::nullopt;
    }
    return static_cast<int>(value);
}

// Rounds to 3 decimal places, midpoints away from zero, the way the game's balance was tuned.
double RoundToThousandths(double value)
{
    // From 2^52 up every double is a whole number, so there is nothing to round (and the scaled
    // value below still fits 64 bits).
    constexpr double RoundLimit = 4503599627370496.0;
    if (std::fabs(value) >= RoundLimit)
    {
        return value;
    }
    const double scaled = value * 1000.0;
    // Below 1e19 the cast truncates exactly, and subtracting the whole part is exact: this is modf
    // without the library call.
    double whole = static_cast<double>(static_cast<std::int64_t>(scaled));
    const double fraction = scaled - whole;
    if (std::fabs(fraction) >= 0.5)
    {
        whole += fraction > 0.0 ? 1.0 : -1.0;
    }
    return whole / 1000.0;
}

} // namespace

BigInt::BigInt(int number)
{
    if (number < 0)
    {
        Engine::Log::Error("Trying to create BigInt from a negative number: {0}. This is not supported.",
                           number);
        return;
    }
    SetupFromIntWithMagnitude(number, 0);
}

BigInt::BigInt(std::string_view number)
{
    ParseFrom(number);
}

BigInt BigInt::Parse(std::string_view number)
{
    return BigInt(number);
}

void BigInt::SetupFromIntWithMagnitude(int number, int magnitude)
{
    _ints.clear();
    if (number <= 0)
    {
        if (number < 0)
        {
            Engine::Log::Error("Trying to create BigInt from a negative number: {0}. This is not supported.",
                               number);
        }
        return;
    }
    _ints.assign(static_cast<std::size_t>(std::max(magnitude, 0)), 0);
    _ints.push_back(number);
    RecalculateValue();
}

void BigInt::RecalculateValue()
{
    for (std::size_t i = 0; i < _ints.size(); ++i)
    {
        if (_ints[i] >= GroupBase)
        {
            const Group carry = _ints[i] / GroupBase;
            _ints[i] %= GroupBase;
            if (i + 1 == _ints.size())
            {
                _ints.push_back(carry);
            }
            else
            {
                _ints[i + 1] += carry;
            }
        }
    }
    while (!_ints.empty() && _ints.back() == 0)
    {
        _ints.pop_back();
    }
}

void BigInt::Add(const BigInt& input)
{
    if (&input == this)
    {
        Multiply(2);
        return;
    }
    if (_ints.size() < input._ints.size())
    {
        _ints.resize(input._ints.size(), 0);
    }
    Group carry = 0;
    std::size_t i = 0;
    for (; i < input._ints.size(); ++i)
    {
        const Group sum = _ints[i] + input._ints[i] + carry;
        carry = sum >= GroupBase ? 1 : 0;
        _ints[i] = sum - carry * GroupBase;
    }
    for (; carry != 0 && i < _ints.size(); ++i)
    {
        const Group sum = _ints[i] + carry;
        carry = sum >= GroupBase ? 1 : 0;
        _ints[i] = sum - carry * GroupBase;
    }
    if (carry != 0)
    {
        _ints.push_back(carry);
    }
}

void BigInt::Multiply(int input)
{
    if (input > MultiplyLimit)
    {
        Engine::Log::Error(
            "Trying to multiply BigInt on a number bigger than 1000000: {0}. This is not supported, "
            "it will probably work, but no guarantees",
            input);
    }
    else if (input < 0)
    {
        Engine::Log::Error("Trying to multiply BigInt on a negative number: {0}. This is not supported.",
                           input);
    }
    if (input <= 0)
    {
        // A negative product has no value in this type; zero is the nearest one.
        _ints.clear();
        return;
    }
    // 64-bit products: 999 × any int plus the carry cannot overflow.
    std::int64_t carry = 0;
    for (Group& group : _ints)
    {
        const std::int64_t product = static_cast<std::int64_t>(group) * input + carry;
        group = static_cast<Group>(product % GroupBase);
        carry = product / GroupBase;
    }
    while (carry != 0)
    {
        _ints.push_back(static_cast<Group>(carry % GroupBase));
        carry /= GroupBase;
    }
}

void BigInt::Multiply(float input)
{
    if (input > static_cast<float>(MultiplyLimit))
    {
        Engine::Log::Error(
            "Trying to multiply BigInt on a number bigger than 1000000: {0}. This is not supported, "
            "it will probably work, but no guarantees",
            input);
    }
    if (input < 0.0f)
    {
        Engine::Log::Error("Trying to multiply BigInt on a negative number: {0}. This is not supported.",
                           input);
    }
    if (input <= 0.0f)
    {
        // A negative product has no value in this type; zero is the nearest one.
        _ints.clear();
        return;
    }
    if (!std::isfinite(input))
    {
        // Infinity or NaN has no defined product; the value is kept rather than turned into garbage.
        Engine::Log::Error(
            "Trying to multiply BigInt on a number that is not finite: {0}. This is not supported.", input);
        return;
    }
    // Far above the supported range the group products would not fit 64 bits: take exact steps of a
    // million first, then apply what is left with the usual rule.
    while (input > static_cast<float>(MultiplyLimit))
    {
        Multiply(MultiplyLimit);
        input /= static_cast<float>(MultiplyLimit);
    }
    if (_ints.empty())
    {
        return;
    }

    // One pass: each group's whole part waits until the group above has handed down its fraction,
    // then is written with its carry. Carrying here gives the same value as normalising afterwards.
    std::int64_t carry = 0;
    std::int64_t pendingWhole = 0;
    for (std::size_t i = 0; i < _ints.size(); ++i)
    {
        const float product = static_cast<float>(_ints[i]) * input;
        const double p = RoundToThousandths(static_cast<double>(product));
        // p is below 999 × 1000000 here, so the cast truncates exactly.
        const auto wholeGroups = static_cast<std::int64_t>(p);
        // p carries exactly three decimals, so the fraction is a whole number of thousandths;
        // rounding (not truncating) keeps 421.2 - 421 = 0.19999... from handing down 199.
        const auto fractionDown =
            static_cast<std::int64_t>(std::llround((p - static_cast<double>(wholeGroups)) * 1000.0));
        if (i > 0)
        {
            const std::int64_t below = pendingWhole + fractionDown + carry;
            _ints[i - 1] = static_cast<Group>(below % GroupBase);
            carry = below / GroupBase;
        }
        pendingWhole = wholeGroups;
    }
    std::int64_t top = pendingWhole + carry;
    _ints.back() = static_cast<Group>(top % GroupBase);
    top /= GroupBase;
    while (top != 0)
    {
        _ints.push_back(static_cast<Group>(top % GroupBase));
        top /= GroupBase;
    }
    while (!_ints.empty() && _ints.back() == 0)
    {
        _ints.pop_back();
    }
}

void BigInt::Devide(float devider)
{
    Engine::Log::Warning("Division of BigInt is not tested, can produce wrong results.");
    Multiply(1.0f / devider);
}

std::optional<BigInt> BigInt::TrySubstract(const BigInt& input) const
{
    if (input.CompareTo(*this) > 0)
    {
        return std::nullopt;
    }
    BigInt result = Clone();
    Group borrow = 0;
    for (std::size_t i = 0; i < result._ints.size(); ++i)
    {
        const Group subtrahend = (i < input._ints.size() ? input._ints[i] : 0) + borrow;
        if (subtrahend == 0 && i >= input._ints.size())
        {
            break;
        }
        Group difference = result._ints[i] - subtrahend;
        borrow = 0;
        if (difference < 0)
        {
            difference += GroupBase;
            borrow = 1;
        }
        if (difference < 0)
        {
            Engine::Log::Error("magnitude [{0}] < 0 while substracting.", i);
            throw std::invalid_argument("magnitude < 0 while substracting");
        }
        result._ints[i] = difference;
    }
    result.RecalculateValue();
    return result;
}

BigInt BigInt::MultiplyBigInt(const BigInt& input1, float input2)
{
    BigInt result = input1.Clone();
    result.Multiply(input2);
    return result;
}

BigInt BigInt::Clone() const
{
    BigInt copy;
    copy._ints = _ints;
    return copy;
}

BigInt BigInt::Lerp(const BigInt& a, const BigInt& b, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    if (b < a)
    {
        throw std::out_of_range("b < a while trying to interpolate");
    }
    std::optional<BigInt> difference = b.TrySubstract(a);
    BigInt result = std::move(*difference);
    result.Multiply(t);
    result.Add(a);
    return result;
}

int BigInt::CompareTo(const BigInt& y) const
{
    if (&y == this)
    {
        return 0;
    }
    if (_ints.size() != y._ints.size())
    {
        return _ints.size() > y._ints.size() ? 1 : -1;
    }
    for (std::size_t i = _ints.size(); i-- > 0;)
    {
        if (_ints[i] != y._ints[i])
        {
            return _ints[i] > y._ints[i] ? 1 : -1;
        }
    }
    return 0;
}

bool BigInt::Equals(const BigInt& other) const
{
    if (&other == this)
    {
        return true;
    }
    return _ints == other._ints;
}

namespace
{

// Groups are 0..999, so digits are written by hand: fmt's general path costs more than the rest.
void AppendGroup(std::string& text, BigInt::Group group, bool padded)
{
    const char hundreds = static_cast<char>('0' + group / 100);
    const char tens = static_cast<char>('0' + group / 10 % 10);
    const char ones = static_cast<char>('0' + group % 10);
    if (padded || group >= 100)
    {
        text += hundreds;
    }
    if (padded || group >= 10)
    {
        text += tens;
    }
    text += ones;
}

void AppendAbbreviation(std::string& text, int magnitude)
{
    if (magnitude < 0)
    {
        return;
    }
    if (magnitude < static_cast<int>(_abbreviations.size()))
    {
        text += _abbreviations[static_cast<std::size_t>(magnitude)];
        return;
    }
    const int k = magnitude - static_cast<int>(_abbreviations.size());
    // Past "zz" the letters leave a-z; the same formula still gives a unique pair of characters.
    text += static_cast<char>(_charAindex + k / 26);
    text += static_cast<char>(_charAindex + k % 26);
}

} // namespace

std::string BigInt::ToString() const
{
    const int n = static_cast<int>(_ints.size());
    if (n == 0)
    {
        return "0";
    }
    std::string text;
    for (int a = n - 1; a > n - 1 - _digitsToShow && a >= 0; --a)
    {
        const Group group = _ints[static_cast<std::size_t>(a)];
        if (a == n - 1)
        {
            AppendGroup(text, group, false);
            if (a != 0)
            {
                text += ',';
            }
        }
        else
        {
            AppendGroup(text, group, true);
            AppendAbbreviation(text, a);
        }
    }
    return text;
}

std::string BigInt::ToDecimalString() const
{
    if (_ints.empty())
    {
        return "0";
    }
    std::string text;
    text.reserve(3 * _ints.size());
    AppendGroup(text, _ints.back(), false);
    for (std::size_t i = _ints.size() - 1; i-- > 0;)
    {
        AppendGroup(text, _ints[i], true);
    }
    return text;
}

std::string BigInt::GetAbbreviationFromMagnituteIndex(int magnitude)
{
    std::string suffix;
    AppendAbbreviation(suffix, magnitude);
    return suffix;
}

int BigInt::GetMagnituteIndexFromAbbreviation(std::string_view abbreviation)
{
    if (abbreviation.size() != 2 || std::none_of(abbreviation.begin(), abbreviation.end(), IsLowerLetter))
    {
        return 0;
    }
    return (abbreviation[0] - _charAindex) * 26 + abbreviation[1] + static_cast<int>(_abbreviations.size()) -
           _charAindex;
}

bool BigInt::TryParsePlainDecimal(std::string_view digits)
{
    if (!digits.empty() && digits.front() == '+')
    {
        digits.remove_prefix(1);
    }
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), IsDigit))
    {
        return false;
    }
    _ints.clear();
    _ints.reserve(digits.size() / 3 + 1);
    while (!digits.empty())
    {
        const std::size_t take = std::min<std::size_t>(3, digits.size());
        Group group = 0;
        for (char c : digits.substr(digits.size() - take))
        {
            group = group * 10 + (c - '0');
        }
        _ints.push_back(group);
        digits.remove_suffix(take);
    }
    RecalculateValue();
    return true;
}

void BigInt::ParseFrom(std::string_view number)
{
    _ints.clear();
    const std::string_view text = Trim(number);
    if (text.empty())
    {
        return;
    }
    // The stored form: exact, whatever its length.
    if (TryParsePlainDecimal(text))
    {
        return;
    }

    int magnitude = 0;
    const auto suffix =
        std::find(_abbreviations.begin() + 1, _abbreviations.end(), text.substr(text.size() - 1));
    if (suffix != _abbreviations.end())
    {
        magnitude = static_cast<int>(suffix - _abbreviations.begin());
    }
    else if (text.size() >= 2)
    {
        magnitude = GetMagnituteIndexFromAbbreviation(text.substr(text.size() - 2));
    }

    const std::optional<int> value = TryParseInt32(text);
    if (!value)
    {
        Engine::Log::Warning("Wrong format. Tryinig to parse a BigInt from {0}.", number);
        return;
    }
    SetupFromIntWithMagnitude(*value, magnitude);
}

std::ostream& operator<<(std::ostream& stream, const BigInt& value)
{
    return stream << value.ToDecimalString();
}

} // namespace ZembraClicker
