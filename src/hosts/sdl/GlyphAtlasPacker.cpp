/*
 * Fills pages shelf by shelf with a cursor that never goes back, so the free end of a shelf left
 * behind stays unused until Reset.
 */
#include "hosts/sdl/GlyphAtlasPacker.h"

#include <algorithm>

namespace ZembraHost
{

GlyphAtlasPacker::GlyphAtlasPacker(int pageWidth, int pageHeight, int maxPages)
    : _pageWidth(std::max(1, pageWidth)), _pageHeight(std::max(1, pageHeight)),
      _maxPages(std::max(1, maxPages))
{
}

std::optional<GlyphAtlasPacker::Placement> GlyphAtlasPacker::Place(int width, int height)
{
    if (width < 0 || height < 0 || width > _pageWidth || height > _pageHeight)
        return std::nullopt;
    if (_pages == 0)
        _pages = 1;
    if (_cursorX + width > _pageWidth)
    {
        // On a page 100 wide, a first rectangle of 60x12 leaves the cursor at 61; one 40 wide
        // would then end at 101, so it opens a shelf at y 13.
        _shelfY += _shelfHeight + Gap;
        _cursorX = 0;
        _shelfHeight = 0;
    }
    if (_shelfY + height > _pageHeight)
    {
        if (_pages >= _maxPages)
            return std::nullopt;
        ++_pages;
        _cursorX = 0;
        _shelfY = 0;
        _shelfHeight = 0;
    }
    Placement placement{_pages - 1, _cursorX, _shelfY};
    if (width > 0 && height > 0)
    {
        _cursorX += width + Gap;
        _shelfHeight = std::max(_shelfHeight, height);
    }
    return placement;
}

void GlyphAtlasPacker::Reset()
{
    _pages = 0;
    _cursorX = 0;
    _shelfY = 0;
    _shelfHeight = 0;
}

} // namespace ZembraHost
