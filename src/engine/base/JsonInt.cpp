/*
 * Narrows JSON numbers to int by checking the range in the widest matching type before casting,
 * and returns nothing when the value does not fit.
 */
#include "engine/base/JsonInt.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace Engine
{

namespace
{
constexpr auto SmallestInt = std::numeric_limits<int>::min();
constexpr auto LargestInt = std::numeric_limits<int>::max();
} // namespace

std::optional<int> JsonInt::Of(const nlohmann::json& value)
{
    // Unsigned first: a number above 2^63 read as signed would wrap into range.
    if (value.is_number_unsigned())
    {
        const auto number = value.get<std::uint64_t>();
        if (number <= static_cast<std::uint64_t>(LargestInt))
            return static_cast<int>(number);
        return std::nullopt;
    }
    // The library counts unsigned numbers as integers too, but those have already returned above.
    if (value.is_number_integer())
    {
        const auto number = value.get<std::int64_t>();
        if (number >= SmallestInt && number <= LargestInt)
            return static_cast<int>(number);
    }
    return std::nullopt;
}

std::optional<int> JsonInt::OfWholeNumber(const nlohmann::json& value)
{
    if (!value.is_number_float())
        return Of(value);
    const double number = value.get<double>();
    // The range test must come before the cast, which is undefined for a double outside int. 5.0
    // gives 5; 5.5 and 1e300 give nothing.
    if (std::isfinite(number) && number == std::trunc(number) && number >= SmallestInt &&
        number <= LargestInt)
        return static_cast<int>(number);
    return std::nullopt;
}

} // namespace Engine
