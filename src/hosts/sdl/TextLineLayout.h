#pragma once
// Where SDL_ttf puts each glyph when it draws a line and a block of lines, worked out from the
// glyphs' boxes and shaped pen positions, so text drawn glyph by glyph from an atlas lands on the
// very pixels the measurer counted: a line's picture is as wide as SDL_ttf measures it, starts
// where SDL_ttf starts it (shifted right by a glyph that reaches left of the pen, down by one that
// reaches above the ascent, and by the outline), and a block stacks lines one line skip apart,
// each aligned in the widest line's width. Plain arithmetic: no SDL here.
#include <cstdint>
#include <vector>

namespace ZembraHost
{

class TextLineLayout
{
public:
    struct FontMetrics
    {
        int ascent = 0;
        int height = 0; // the font's height without the outline
        int lineSkip = 0;
        int outline = 0;
    };
    // A shaped glyph: its pen position (26.6 fixed point, with the shaper's offset) and its
    // bitmap's box without the outline, as the font reports them.
    struct Glyph
    {
        std::uint32_t codepoint = 0;
        int pen26 = 0;
        int left = 0, top = 0, width = 0, rows = 0;
    };
    // A glyph's ink, top-left, in its line's picture.
    struct PlacedGlyph
    {
        std::uint32_t codepoint = 0;
        int inkX = 0, inkY = 0;
    };
    struct Line
    {
        int width = 0, height = 0;
        int minY = 0, maxY = 0; // the ink's vertical extent around the line's top, outline aside
        std::vector<PlacedGlyph> glyphs;
    };
    enum class Align
    {
        Left,
        Center,
        Right
    };
    // A block of lines: its picture's size and each line's picture's top-left in it.
    struct Block
    {
        int width = 0, height = 0;
        std::vector<int> lineX, lineY;
    };

    // One line; endPen26 is the pen after the last glyph.
    static Line LayOutLine(const std::vector<Glyph>& glyphs, int endPen26, const FontMetrics& font);
    // Lines broken at newlines and drawn as one picture.
    static Block StackLines(const std::vector<Line>& lines, const FontMetrics& font, Align align);
    // Where the pixels of a glyph drawn alone start, relative to its ink (the glyph's own picture
    // has the same margins as a one-glyph line).
    static int AloneInkX(const Glyph& glyph, const FontMetrics& font);
    static int AloneInkY(const Glyph& glyph, const FontMetrics& font);
};

} // namespace ZembraHost
