/*
 * Blends two colours channel by channel, with rounding, and formats a colour as hex text.
 */
#include "Color.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ZembraClicker::UiGen
{

namespace
{
std::uint8_t Lerp(std::uint8_t a, std::uint8_t b, double t)
{
    // The clamp on t holds out-of-range amounts at an endpoint; 0 to 255 at t = 0.5 gives 127.5,
    // rounded to 128.
    const double value = std::round(a + (static_cast<double>(b) - a) * std::clamp(t, 0.0, 1.0));
    return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
}
} // namespace

Color Color::Mix(Color other, double t) const
{
    return Color(Lerp(R, other.R, t), Lerp(G, other.G, t), Lerp(B, other.B, t));
}

std::string Color::Text() const
{
    return fmt::format("#{:02x}{:02x}{:02x}", R, G, B);
}

} // namespace ZembraClicker::UiGen
