#pragma once
// How amounts of money are written on screen. Letters is the game's own text form ("12,345K");
// scientific and engineering are for players who think in powers of ten. Below a million all
// three read the same plain digits, so small sums never look odd. Digits are cut, never rounded,
// as the letters are: a label must never show more than the player has.
#include "foundation/BigInt.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ZembraClicker
{

enum class AmountNotation
{
    Letters,
    Scientific,
    Engineering
};

inline constexpr std::array<AmountNotation, 3> AllAmountNotations = {
    AmountNotation::Letters, AmountNotation::Scientific, AmountNotation::Engineering};

class AmountNotationFormat
{
public:
    // "1,234K" (letters), "1.23e6" (scientific), "1.2e6" / "12.3e6" / "123.4e6" (engineering).
    static std::string Format(const BigInt& value, AmountNotation notation);

    // The name kept in the save ("Letters", "Scientific", "Engineering").
    static std::string_view Name(AmountNotation notation);
    static std::optional<AmountNotation> Parse(std::string_view name);
};

} // namespace ZembraClicker
