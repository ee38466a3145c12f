/*
 * Converts palette colours between hex text and channels from 0 to 1, and derives new tones from
 * them. Mix is the plain blend behind the lighter, shaded and outline tones in the header, while
 * HueShifted goes through hue, saturation and lightness and back. Channels are not limited while
 * blending; only Hex clamps them.
 */
#include "Color.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace ZembraClicker::CreatureGen
{
namespace
{
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Gives one channel from a hue position t: it rises from p to q over the first sixth, stays at q
// up to a half, falls back to p by two thirds and stays there. One wrap each way is enough,
// because the caller passes a hue from 0 to 1 shifted by a third at most.
double HueToChannel(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}
} // namespace

Color Color::FromHex(std::string_view hex)
{
    if (hex.size() == 7 && hex[0] == '#')
    {
        int channels[3] = {0, 0, 0};
        bool valid = true;
        for (int i = 0; i < 3; ++i)
        {
            const int hi = HexDigit(hex[1 + 2 * static_cast<size_t>(i)]);
            const int lo = HexDigit(hex[2 + 2 * static_cast<size_t>(i)]);
            // A bad digit reads as -1 and clears the flag, so the channel computed from it is
            // never used. "#fff6e6" gives 255, 246 and 230.
            valid = valid && hi >= 0 && lo >= 0;
            channels[i] = hi * 16 + lo;
        }
        if (valid)
            return Color(channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0);
    }
    return Color(1, 0, 1);
}

std::string Color::Hex() const
{
    auto channel = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255.0)); };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(_r), channel(_g), channel(_b));
}

Color Color::Mix(const Color& other, double t) const
{
    return Color(_r + (other._r - _r) * t, _g + (other._g - _g) * t, _b + (other._b - _b) * t);
}

Color Color::HueShifted(double degrees) const
{
    const double mx = std::max({_r, _g, _b});
    const double mn = std::min({_r, _g, _b});
    const double l = (mx + mn) / 2;
    // Greys have no hue to turn, and returning here also avoids dividing by a zero spread below.
    if (mx - mn < 1e-9)
        return *this;
    const double d = mx - mn;
    const double s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    double h = 0;
    if (mx == _r)
        h = (_g - _b) / d + (_g < _b ? 6 : 0);
    else if (mx == _g)
        h = (_b - _r) / d + 2;
    else
        h = (_r - _g) / d + 4;
    // The added 1.0 keeps the fmod argument from going negative for shifts down to -360 degrees.
    // Pure red turned by 120 has h = 0 and becomes 1/3, which is pure green.
    h = std::fmod(h / 6 + degrees / 360.0 + 1.0, 1.0);
    const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double p = 2 * l - q;
    return Color(HueToChannel(p, q, h + 1.0 / 3), HueToChannel(p, q, h), HueToChannel(p, q, h - 1.0 / 3));
}

} // namespace ZembraClicker::CreatureGen
