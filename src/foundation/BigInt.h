#pragma once
// Unbounded non-negative integer for money, prices, incomes and rewards. The value is held as
// base-1000 groups, least significant first, so it reads straight into the "12,345K" text form the
// player sees. Copies are explicit (Clone): callers must decide whether they change a shared value
// in place (Add, Multiply) or take a new one (TrySubstract, MultiplyBigInt, Lerp).
#include <cstdint>
#include <fmt/format.h>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ZembraClicker
{

class BigInt
{
public:
    using Group = std::int32_t;

    // Zero.
    BigInt() = default;
    // A negative number is outside the type: it logs an error and gives zero.
    explicit BigInt(int number);
    // Reads the text form ("1,234K", "12aa", "999") or a plain decimal integer of any length.
    // Anything else logs the "Wrong format" warning and gives zero.
    explicit BigInt(std::string_view number);

    BigInt(const BigInt&) = delete;
    BigInt& operator=(const BigInt&) = delete;
    BigInt(BigInt&&) noexcept = default;
    BigInt& operator=(BigInt&&) noexcept = default;
    ~BigInt() = default;

    // Same as the text constructor.
    static BigInt Parse(std::string_view number);

    // Replaces the value with number × 1000^magnitude (a magnitude of 0 or less gives number).
    void SetupFromIntWithMagnitude(int number, int magnitude);

    // Groups, least significant first; empty for zero; the top group is never 0.
    std::span<const Group> Value() const { return _ints; }

    void Add(const BigInt& input);
    void Multiply(int input);
    // Fractions of a group are carried into the group below; the fraction of the lowest group is lost.
    void Multiply(float input);
    // Keeps the float rounding rule: pass a float (1.5f), not a double.
    void Multiply(double input) = delete;
    void Devide(float devider);

    // receiver − input, or nothing when input is larger: the value never goes below zero.
    std::optional<BigInt> TrySubstract(const BigInt& input) const;
    static BigInt MultiplyBigInt(const BigInt& input1, float input2);
    BigInt Clone() const;
    // a + (b − a) × t with t clamped to 0..1; throws std::out_of_range when b < a.
    static BigInt Lerp(const BigInt& a, const BigInt& b, float t);

    // −1, 0 or 1. Never allocates.
    int CompareTo(const BigInt& y) const;
    bool Equals(const BigInt& other) const;

    // Two leading groups and a magnitude suffix: "0", "999", "1,000", "12,345K", "1,000aa".
    std::string ToString() const;
    // Every digit, for storage: "0" for zero, otherwise no leading zeros and no separators.
    std::string ToDecimalString() const;

    friend bool operator==(const BigInt& x, const BigInt& y) { return x.Equals(y); }
    friend bool operator<(const BigInt& x, const BigInt& y) { return x.CompareTo(y) < 0; }
    friend bool operator>(const BigInt& x, const BigInt& y) { return x.CompareTo(y) > 0; }
    friend bool operator<=(const BigInt& x, const BigInt& y) { return x.CompareTo(y) <= 0; }
    friend bool operator>=(const BigInt& x, const BigInt& y) { return x.CompareTo(y) >= 0; }

    // Suffix of a magnitude index (number of groups below): "", "K", "M", "B", "T", then "aa", "ab"...
    static std::string GetAbbreviationFromMagnituteIndex(int magnitude);
    // Inverse for two-letter suffixes; 0 when the text is not two characters or holds no a-z letter.
    static int GetMagnituteIndexFromAbbreviation(std::string_view abbreviation);

private:
    void RecalculateValue();
    void ParseFrom(std::string_view number);
    bool TryParsePlainDecimal(std::string_view digits);

    std::vector<Group> _ints;
};

// Decimal digits, so test failures and logs show the exact value.
std::ostream& operator<<(std::ostream& stream, const BigInt& value);

} // namespace ZembraClicker

// Formats as the on-screen text form.
template <> struct fmt::formatter<ZembraClicker::BigInt> : fmt::formatter<std::string_view>
{
    template <typename FormatContext>
    auto format(const ZembraClicker::BigInt& value, FormatContext& context) const
    {
        return fmt::formatter<std::string_view>::format(value.ToString(), context);
    }
};
