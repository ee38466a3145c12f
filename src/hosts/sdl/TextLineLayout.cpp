#include "hosts/sdl/TextLineLayout.h"

#include <algorithm>

namespace ZembraHost
{
namespace
{
// 26.6 fixed point to whole pixels, rounding down.
int Floor26(int value)
{
    return int((value & -64) / 64);
}
} // namespace

TextLineLayout::Line TextLineLayout::LayOutLine(const std::vector<Glyph>& glyphs, int endPen26,
                                                const FontMetrics& font)
{
    Line line;
    int minX = 0, maxX = 0, minY = 0, maxY = font.height;
    std::vector<PlacedGlyph> raw;
    raw.reserve(glyphs.size());
    for (const Glyph& glyph : glyphs)
    {
        int x = Floor26(glyph.pen26) + glyph.left;
        int y = font.ascent - glyph.top;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x + glyph.width);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y + glyph.rows);
        raw.push_back({glyph.codepoint, x, y});
    }
    maxX = std::max(maxX, Floor26(endPen26));
    // The whole line moves right (down) when a glyph would start left of (above) the picture.
    const int xStart = -minX + font.outline;
    const int yStart = -minY + font.outline;
    for (PlacedGlyph& glyph : raw)
    {
        glyph.inkX += xStart;
        glyph.inkY += yStart;
    }
    line.width = maxX - minX;
    if (line.width != 0)
        line.width += 2 * font.outline;
    line.height = maxY - minY + 2 * font.outline;
    line.minY = minY;
    line.maxY = maxY;
    line.glyphs = std::move(raw);
    return line;
}

TextLineLayout::Block TextLineLayout::StackLines(const std::vector<Line>& lines, const FontMetrics& font,
                                                 Align align)
{
    Block block;
    if (lines.empty())
        return block;
    int minY = 0, maxY = font.height;
    for (const Line& line : lines)
    {
        block.width = std::max(block.width, line.width);
        minY = std::min(minY, line.minY);
        maxY = std::max(maxY, line.maxY);
    }
    // Measured as one run, the whole text is as tall as its tallest ink; each further line adds a
    // line skip.
    const int wholeHeight = maxY - minY + 2 * font.outline;
    block.height = std::max(wholeHeight, font.lineSkip) + font.lineSkip * (int(lines.size()) - 1);
    for (std::size_t index = 0; index < lines.size(); ++index)
    {
        const Line& line = lines[index];
        int x = 0;
        if (align == Align::Right)
            x = block.width - line.width;
        else if (align == Align::Center)
            x = block.width / 2 - line.width / 2;
        block.lineX.push_back(x);
        // Every line's own ink offset is in its picture; lines of one block share the block's top.
        block.lineY.push_back(int(index) * font.lineSkip);
    }
    return block;
}

int TextLineLayout::AloneInkX(const Glyph& glyph, const FontMetrics& font)
{
    return std::max(0, -glyph.left) + font.outline + glyph.left;
}

int TextLineLayout::AloneInkY(const Glyph& glyph, const FontMetrics& font)
{
    return std::max(0, glyph.top - font.ascent) + font.outline + font.ascent - glyph.top;
}

} // namespace ZembraHost
