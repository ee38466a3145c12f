#pragma once
// A tiny stroke font: each glyph is a few polylines in a box 0.62 wide and 1 high (y downwards), drawn
// as round-capped strokes. Sprites may carry no text elements, so every letter is drawn as a path.
#include <string>
#include <string_view>

namespace ZembraClicker::UiGen
{

class StrokeFont
{
public:
    static constexpr double GlyphWidth = 0.62;
    static constexpr double Advance = 0.82;

    static bool Has(char glyph);
    // Path data of the text with its top-left corner at (x, y) and glyphs `height` high.
    static std::string PathData(std::string_view text, double x, double y, double height);
    static double TextWidth(std::string_view text, double height);
};

} // namespace ZembraClicker::UiGen
