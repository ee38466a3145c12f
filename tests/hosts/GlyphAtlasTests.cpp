/*
 * Checks the shelf packer on its own, then the atlas that stores glyph pixels under string keys on
 * a limited number of square pages. The packer tests pin down exact positions, so the atlas tests
 * can rely on the same arithmetic when they work out which page a glyph lands on. Glyphs are
 * filled with one distinct byte value, and reading that value back shows which glyph owns a pixel.
 * The last tests follow the upload cycle, in which adding or clearing marks a region and taking
 * the regions empties the list.
 */
#include "hosts/sdl/GlyphAtlas.h"
#include "hosts/sdl/GlyphAtlasPacker.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using ZembraHost::GlyphAtlas;
using ZembraHost::GlyphAtlasPacker;

namespace
{
// A glyph whose every pixel carries the given value, so a page shows whose pixels it holds.
GlyphAtlas::Bitmap Filled(int width, int height, std::uint8_t value)
{
    return {width, height, std::vector<std::uint8_t>(std::size_t(width) * std::size_t(height), value)};
}

// Pages hold one byte per pixel, row after row, so the offset is y * page width + x. Nothing is
// bounds-checked here: x and y must lie inside the page.
std::uint8_t PixelAt(const GlyphAtlas& atlas, int page, int x, int y)
{
    return atlas.PagePixels(page)[std::size_t(y) * std::size_t(atlas.PageWidth()) + std::size_t(x)];
}
} // namespace

TEST(GlyphAtlasPacker, FillsShelvesThenPagesThenRefuses)
{
    // 16x16 pages, two of them; 7x5 rectangles: two a shelf (7 + gap + 7 = 15), three shelves a
    // page (5 + 1 + 5 + 1 + 5 = 17 > 16: only two fit), so four a page.
    GlyphAtlasPacker packer(16, 2);
    struct Expected
    {
        int page, x, y;
    };
    // The second column starts at 7 + 1 = 8 and the second shelf at 5 + 1 = 6. A third shelf would
    // start at 12 and end at 17, past the page, so the fifth rectangle opens page 1.
    const std::vector<Expected> expected = {{0, 0, 0}, {0, 8, 0}, {0, 0, 6}, {0, 8, 6},
                                            {1, 0, 0}, {1, 8, 0}, {1, 0, 6}, {1, 8, 6}};
    for (std::size_t index = 0; index < expected.size(); ++index)
    {
        auto placement = packer.Place(7, 5);
        ASSERT_TRUE(placement) << "rectangle " << index;
        EXPECT_EQ(placement->page, expected[index].page) << "rectangle " << index;
        EXPECT_EQ(placement->x, expected[index].x) << "rectangle " << index;
        EXPECT_EQ(placement->y, expected[index].y) << "rectangle " << index;
    }
    EXPECT_EQ(packer.PageCount(), 2);
    EXPECT_FALSE(packer.Place(7, 5)) << "every page allowed is full";
    // After a reset the packer starts again from page 0, so the size refused a moment ago fits at
    // the origin.
    packer.Reset();
    auto again = packer.Place(7, 5);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->page, 0);
    EXPECT_EQ(again->x, 0);
    EXPECT_EQ(again->y, 0);
}

TEST(GlyphAtlasPacker, RefusesWhatNoPageCanHold)
{
    struct Case
    {
        int width, height;
        bool fits;
    };
    for (const Case& c :
         std::vector<Case>{{16, 16, true}, {17, 1, false}, {1, 17, false}, {-1, 3, false}, {0, 0, true}})
    {
        // A new packer for each row, because the 16x16 rectangle takes the whole of the only page.
        // It fits exactly: the gap is needed between rectangles, not at the page edge. An empty
        // rectangle is accepted, a negative width is not.
        GlyphAtlasPacker packer(16, 1);
        EXPECT_EQ(packer.Place(c.width, c.height).has_value(), c.fits) << c.width << "x" << c.height;
    }
}

TEST(GlyphAtlas, KeepsEachGlyphOnceAndReusesIt)
{
    GlyphAtlas atlas(32, 2);
    const GlyphAtlas::Slot* first = atlas.Add("g/a", Filled(4, 6, 11));
    ASSERT_NE(first, nullptr);
    // Copied by value, because the second Add may hand back the very same slot, and comparing that
    // with itself would prove nothing.
    const GlyphAtlas::Slot copy = *first;
    // The same key again keeps the first pixels and the first place.
    const GlyphAtlas::Slot* second = atlas.Add("g/a", Filled(9, 9, 99));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->x, copy.x);
    EXPECT_EQ(second->y, copy.y);
    EXPECT_EQ(second->width, 4);
    EXPECT_EQ(second->height, 6);
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    // The last pixel of the 4x6 glyph, at offset 3,5, still reads 11, so the 99s of the second
    // call were not written.
    EXPECT_EQ(PixelAt(atlas, copy.page, copy.x + 3, copy.y + 5), 11);
    ASSERT_NE(atlas.Find("g/a"), nullptr);
    EXPECT_EQ(atlas.Find("g/b"), nullptr) << "a glyph never added is missing";
}

TEST(GlyphAtlas, AddsMissingGlyphsOnANewPageWhenOneIsFull)
{
    GlyphAtlas atlas(16, 2);
    // Four 7x5 glyphs fill a 16x16 page; the fifth opens the second page.
    for (int index = 0; index < 5; ++index)
        ASSERT_NE(atlas.Add("g/" + std::to_string(index), Filled(7, 5, std::uint8_t(index + 1))), nullptr);
    EXPECT_EQ(atlas.PageCount(), 2);
    const GlyphAtlas::Slot* fifth = atlas.Find("g/4");
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->page, 1);
    // Glyph g/4 was filled with index + 1 = 5.
    EXPECT_EQ(PixelAt(atlas, 1, fifth->x, fifth->y), 5);
    // Glyphs do not touch: the gap between two on a shelf stays empty.
    const GlyphAtlas::Slot* firstOnPage = atlas.Find("g/0");
    ASSERT_NE(firstOnPage, nullptr);
    // Column 7 is the first one after the 7 wide glyph, and the next glyph starts at column 8.
    EXPECT_EQ(PixelAt(atlas, 0, firstOnPage->x + 7, firstOnPage->y), 0);
}

TEST(GlyphAtlas, RefusesWhenFullAndStartsOverAfterClear)
{
    GlyphAtlas atlas(16, 1);
    for (int index = 0; index < 4; ++index)
        ASSERT_NE(atlas.Add("g/" + std::to_string(index), Filled(7, 5, 200)), nullptr);
    EXPECT_EQ(atlas.Add("g/full", Filled(7, 5, 1)), nullptr);
    EXPECT_EQ(atlas.Add("g/large", Filled(17, 2, 1)), nullptr) << "larger than a page";
    // Nine bytes are needed for 3x3 and only four are given. Three rows would still fit below the
    // two shelves, from 12 to 15, so lack of room is not the reason for this refusal.
    EXPECT_EQ(atlas.Add("g/short", GlyphAtlas::Bitmap{3, 3, std::vector<std::uint8_t>(4, 1)}), nullptr)
        << "fewer pixels than its size says";
    // Drops the regions left by the four glyphs, so that what is taken later can only come from
    // Clear.
    atlas.TakeDirty();
    atlas.Clear();
    EXPECT_EQ(atlas.GlyphCount(), 0u);
    EXPECT_EQ(atlas.Find("g/0"), nullptr);
    EXPECT_EQ(PixelAt(atlas, 0, 0, 0), 0) << "cleared pages are wiped";
    // The wiped page is uploaded again whole.
    auto dirty = atlas.TakeDirty();
    ASSERT_EQ(dirty.size(), 1u);
    EXPECT_EQ(dirty[0].width, 16);
    EXPECT_EQ(dirty[0].height, 16);
    ASSERT_NE(atlas.Add("g/full", Filled(7, 5, 1)), nullptr);
}

TEST(GlyphAtlas, ReportsTheRegionWrittenSinceTheLastUpload)
{
    GlyphAtlas atlas(32, 2);
    EXPECT_TRUE(atlas.TakeDirty().empty());
    atlas.Add("g/a", Filled(4, 3, 1));          // at 0,0
    atlas.Add("g/b", Filled(5, 8, 1));          // at 5,0
    atlas.Add("g/space", GlyphAtlas::Bitmap{}); // no ink: no pixels, no region
    auto dirty = atlas.TakeDirty();
    ASSERT_EQ(dirty.size(), 1u);
    EXPECT_EQ(dirty[0].page, 0);
    EXPECT_EQ(dirty[0].x, 0);
    EXPECT_EQ(dirty[0].y, 0);
    // One box covers both glyphs: the second starts at 4 + 1 = 5 and is 5 wide, which gives 10,
    // and the taller one gives the height of 8.
    EXPECT_EQ(dirty[0].width, 10);
    EXPECT_EQ(dirty[0].height, 8);
    EXPECT_TRUE(atlas.TakeDirty().empty()) << "taken regions are forgotten";
    EXPECT_NE(atlas.Find("g/space"), nullptr)
        << "an empty glyph is remembered, so it is not rasterised again";
}
