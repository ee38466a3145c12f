#include "foundation/AmountNotation.h"

#include <fmt/format.h>

namespace ZembraClicker
{

namespace
{
// Under this many base-1000 groups (a million and up has three) every notation writes the
// plain text form.
constexpr std::size_t FirstPowerNotationGroups = 3;

// The leading digits of the value (at least four of them) and the power of ten of the first.
struct LeadingDigits
{
    std::string digits;
    int exponent = 0;
};

LeadingDigits Leading(std::span<const BigInt::Group> groups)
{
    const std::size_t top = groups.size() - 1;
    LeadingDigits leading;
    leading.digits = fmt::format("{}{:03}{:03}", groups[top], groups[top - 1], groups[top - 2]);
    leading.exponent =
        static_cast<int>(fmt::formatted_size("{}", groups[top])) - 1 + 3 * static_cast<int>(top);
    return leading;
}
} // namespace

std::string AmountNotationFormat::Format(const BigInt& value, AmountNotation notation)
{
    std::span<const BigInt::Group> groups = value.Value();
    if (notation == AmountNotation::Letters || groups.size() < FirstPowerNotationGroups)
        return value.ToString();
    const LeadingDigits leading = Leading(groups);
    const std::string& d = leading.digits;
    if (notation == AmountNotation::Scientific)
        return fmt::format("{}.{}e{}", d[0], d.substr(1, 2), leading.exponent);
    const int wholeDigits = leading.exponent % 3 + 1;
    return fmt::format("{}.{}e{}", d.substr(0, static_cast<std::size_t>(wholeDigits)),
                       d[static_cast<std::size_t>(wholeDigits)], leading.exponent - wholeDigits + 1);
}

std::string_view AmountNotationFormat::Name(AmountNotation notation)
{
    switch (notation)
    {
    case AmountNotation::Letters:
        return "Letters";
    case AmountNotation::Scientific:
        return "Scientific";
    case AmountNotation::Engineering:
        return "Engineering";
    }
    return "Letters";
}

std::optional<AmountNotation> AmountNotationFormat::Parse(std::string_view name)
{
    for (AmountNotation notation : AllAmountNotations)
        if (Name(notation) == name)
            return notation;
    return std::nullopt;
}

} // namespace ZembraClicker
