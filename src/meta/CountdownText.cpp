/*
 * Formats seconds as clock text after cutting them to whole, non-negative seconds.
 */
#include "meta/CountdownText.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ZembraClicker
{

namespace
{
// 59.9 gives 59; negative values and NaN fail the comparison and give 0.
long long WholeSeconds(double seconds)
{
    return seconds > 0.0 ? static_cast<long long>(std::floor(seconds)) : 0;
}
} // namespace

std::string CountdownText::MinutesSeconds(double seconds)
{
    const long long whole = WholeSeconds(seconds);
    // 3725 seconds are 62 minutes and 5 seconds, shown as "02:05".
    return fmt::format("{:02}:{:02}", (whole / 60) % 60, whole % 60);
}

std::string CountdownText::HoursMinutesSeconds(double seconds)
{
    const long long whole = WholeSeconds(seconds);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, (whole / 60) % 60, whole % 60);
}

} // namespace ZembraClicker
