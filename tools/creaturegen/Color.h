#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ZembraClicker::CreatureGen
{

// An sRGB colour with the few blends the painters need to derive shades, outlines and glows
// from a handful of palette entries.
class Color
{
public:
    Color() = default;
    Color(double r, double g, double b) : _r(r), _g(g), _b(b) {}

    // "#rrggbb"; anything malformed reads as magenta so a typo in a palette shows on the sheet.
    static Color FromHex(std::string_view hex);

    std::string Hex() const;
    Color Mix(const Color& other, double t) const;
    Color Lighter(double t) const { return Mix(Color(1, 1, 1), t); }
    // Shades lean towards a deep violet rather than black: darker tones stay rich.
    Color Shaded(double t) const { return Mix(Color(0.16, 0.06, 0.22), t); }
    // The thick outline: a very dark tone of the colour itself.
    Color Outline() const { return Mix(Color(0.10, 0.04, 0.12), 0.82); }
    // Rotates the hue by the given degrees, keeping lightness and saturation.
    Color HueShifted(double degrees) const;

private:
    double _r = 0;
    double _g = 0;
    double _b = 0;
};

} // namespace ZembraClicker::CreatureGen
