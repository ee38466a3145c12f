#pragma once
// Places rectangles on atlas pages (square, or wide bands) in shelves: left to right along the current shelf,
// a new shelf below when a row is full, a new page when a page is full, and nothing once the last page
// allowed is full (the owner then starts over). Glyphs of one font and size are about one height,
// so shelves waste little. A gap of one pixel keeps neighbours from bleeding into each other when
// the renderer filters. Plain arithmetic: no SDL here.
#include <optional>

namespace ZembraHost
{

class GlyphAtlasPacker
{
public:
    struct Placement
    {
        int page = 0;
        int x = 0, y = 0;
    };

    GlyphAtlasPacker(int pageWidth, int pageHeight, int maxPages);
    GlyphAtlasPacker(int pageSize, int maxPages) : GlyphAtlasPacker(pageSize, pageSize, maxPages) {}

    // Where a width x height rectangle goes; nothing when it is larger than a page or every page
    // allowed is full. An empty rectangle takes no room.
    std::optional<Placement> Place(int width, int height);
    // Forgets every placement; the pages are reused from the first.
    void Reset();
    // Pages opened so far.
    int PageCount() const { return _pages; }
    int PageWidth() const { return _pageWidth; }
    int PageHeight() const { return _pageHeight; }

    static constexpr int Gap = 1;

private:
    int _pageWidth, _pageHeight;
    int _maxPages;
    int _pages = 0;
    int _cursorX = 0, _shelfY = 0, _shelfHeight = 0;
};

} // namespace ZembraHost
