#include "hosts/sdl/TextLineLayout.h"

#include <gtest/gtest.h>
#include <vector>

using ZembraHost::TextLineLayout;

namespace
{
// A made-up font: ascent 20, height 25, line skip 27.
TextLineLayout::FontMetrics Font(int outline = 0)
{
    return {20, 25, 27, outline};
}

// Glyphs in a row, pen positions in whole pixels (converted to 26.6).
TextLineLayout::Glyph At(int pen, int left, int top, int width, int rows, std::uint32_t codepoint = 'a')
{
    return {codepoint, pen * 64, left, top, width, rows};
}
} // namespace

TEST(TextLineLayout, LinesAreAsWideAsTheirPenOrInkReaches)
{
    struct Case
    {
        const char* name;
        std::vector<TextLineLayout::Glyph> glyphs;
        int endPen; // pixels
        int outline;
        int width, height;
        std::vector<int> inkX, inkY;
    };
    const std::vector<Case> cases = {
        // Two glyphs inside their advances: the pen's end is the width.
        {"plain", {At(0, 1, 14, 10, 14), At(12, 0, 11, 9, 15)}, 21, 0, 21, 25, {1, 12}, {6, 9}},
        // The first glyph reaches left of the pen: the whole line moves right by that much.
        {"negative bearing", {At(0, -2, 14, 6, 18), At(5, 1, 14, 5, 14)}, 11, 0, 13, 25, {0, 8}, {6, 6}},
        // The last glyph's ink passes the pen's end.
        {"overhang", {At(0, 0, 14, 8, 14), At(8, 1, 14, 9, 14)}, 15, 0, 18, 25, {0, 9}, {6, 6}},
        // A glyph above the ascent pushes the line down and makes it taller.
        {"accent above", {At(0, 0, 23, 8, 23)}, 9, 0, 9, 28, {0}, {0}},
        // An outline widens and heightens by twice its width and shifts ink by it.
        {"outline", {At(0, 1, 14, 10, 14)}, 12, 2, 16, 29, {3}, {8}},
        // Fractional pens (kerning) round down, as SDL_ttf places them.
        {"fractional pen",
         {At(0, 0, 10, 5, 10), {'b', 6 * 64 + 40, 0, 10, 5, 10}},
         12,
         0,
         12,
         25,
         {0, 6},
         {10, 10}},
    };
    for (const Case& c : cases)
    {
        TextLineLayout::Line line = TextLineLayout::LayOutLine(c.glyphs, c.endPen * 64, Font(c.outline));
        EXPECT_EQ(line.width, c.width) << c.name;
        EXPECT_EQ(line.height, c.height) << c.name;
        ASSERT_EQ(line.glyphs.size(), c.glyphs.size()) << c.name;
        for (std::size_t index = 0; index < c.glyphs.size(); ++index)
        {
            EXPECT_EQ(line.glyphs[index].inkX, c.inkX[index]) << c.name << " glyph " << index;
            EXPECT_EQ(line.glyphs[index].inkY, c.inkY[index]) << c.name << " glyph " << index;
        }
    }
}

TEST(TextLineLayout, AnEmptyLineHasNoWidthEvenWithAnOutline)
{
    TextLineLayout::Line line = TextLineLayout::LayOutLine({}, 0, Font(3));
    EXPECT_EQ(line.width, 0);
    EXPECT_EQ(line.height, 31);
}

TEST(TextLineLayout, BlocksAlignLinesInTheWidestLine)
{
    TextLineLayout::Line wide, narrow;
    wide.width = 41;
    wide.maxY = 25;
    narrow.width = 20;
    narrow.maxY = 25;
    struct Case
    {
        TextLineLayout::Align align;
        int narrowX;
    };
    // Centring halves both widths first, as SDL_ttf does: 41 / 2 - 20 / 2 = 10.
    for (const Case& c : std::vector<Case>{{TextLineLayout::Align::Left, 0},
                                           {TextLineLayout::Align::Center, 10},
                                           {TextLineLayout::Align::Right, 21}})
    {
        TextLineLayout::Block block = TextLineLayout::StackLines({narrow, wide, narrow}, Font(), c.align);
        EXPECT_EQ(block.width, 41);
        // The first line takes the larger of the text's height and a line skip; each further one a skip.
        EXPECT_EQ(block.height, 27 + 27 * 2);
        EXPECT_EQ(block.lineX, (std::vector<int>{c.narrowX, 0, c.narrowX}));
        EXPECT_EQ(block.lineY, (std::vector<int>{0, 27, 54}));
    }
    EXPECT_EQ(TextLineLayout::StackLines({}, Font(), TextLineLayout::Align::Left).width, 0);
}

TEST(TextLineLayout, AGlyphAloneStartsWhereItsOwnPictureDoes)
{
    struct Case
    {
        TextLineLayout::Glyph glyph;
        int outline;
        int inkX, inkY;
    };
    for (const Case& c : std::vector<Case>{{At(0, 1, 14, 10, 14), 0, 1, 6},
                                           {At(0, -2, 14, 6, 18), 0, 0, 6},
                                           {At(0, 0, 23, 8, 23), 0, 0, 0},
                                           {At(0, 1, 14, 10, 14), 2, 3, 8}})
    {
        EXPECT_EQ(TextLineLayout::AloneInkX(c.glyph, Font(c.outline)), c.inkX);
        EXPECT_EQ(TextLineLayout::AloneInkY(c.glyph, Font(c.outline)), c.inkY);
    }
}
