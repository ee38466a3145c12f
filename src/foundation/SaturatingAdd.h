#pragma once
// Counters kept in an int (gems, experience) add through this: at the ends of the range they
// stop there instead of wrapping round.
#include <algorithm>
#include <cstdint>
#include <limits>

namespace ZembraClicker
{

inline int SaturatingAdd(int value, int amount)
{
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace ZembraClicker
