#pragma once
// An sRGB colour with the few operations the art needs: mixing, shading and hex text for SVG.
#include <cstdint>
#include <string>

namespace ZembraClicker::UiGen
{

class Color
{
public:
    constexpr Color() = default;
    constexpr Color(std::uint8_t red, std::uint8_t green, std::uint8_t blue) : R(red), G(green), B(blue) {}
    // From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb)
    {
        return Color(static_cast<std::uint8_t>((rgb >> 16) & 0xff),
                     static_cast<std::uint8_t>((rgb >> 8) & 0xff), static_cast<std::uint8_t>(rgb & 0xff));
    }

    // t = 0 gives this colour, t = 1 gives other.
    Color Mix(Color other, double t) const;
    Color Darker(double amount) const { return Mix(Color(24, 12, 32), amount); }
    Color Lighter(double amount) const { return Mix(Color(255, 255, 255), amount); }
    std::string Text() const; // "#rrggbb"

    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
};

} // namespace ZembraClicker::UiGen
