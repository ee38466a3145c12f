/*
 * Keeps glyph bitmaps on shared alpha pages and remembers where each one lies. Add looks the key
 * up, asks the packer for a place, copies the rows in and widens the page's dirty region;
 * TakeDirty then hands those regions over once, for upload. Clear empties slots, packer and pixels
 * together, since a slot means nothing once the packer gives its place away again.
 */
#include "hosts/sdl/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace ZembraHost
{

GlyphAtlas::GlyphAtlas(int pageWidth, int pageHeight, int maxPages) : _packer(pageWidth, pageHeight, maxPages)
{
}

const GlyphAtlas::Slot* GlyphAtlas::Find(const std::string& key) const
{
    auto it = _slots.find(key);
    return it == _slots.end() ? nullptr : &it->second;
}

const GlyphAtlas::Slot* GlyphAtlas::Add(const std::string& key, const Bitmap& bitmap)
{
    if (const Slot* known = Find(key))
        return known;
    // The row copies below read width * height bytes, so a shorter buffer is refused.
    if (bitmap.width < 0 || bitmap.height < 0 ||
        bitmap.alpha.size() < std::size_t(bitmap.width) * std::size_t(bitmap.height))
        return nullptr;
    auto placement = _packer.Place(bitmap.width, bitmap.height);
    if (!placement)
        return nullptr;
    const int width = _packer.PageWidth();
    while (int(_pages.size()) <= placement->page)
        _pages.emplace_back(std::size_t(width) * std::size_t(_packer.PageHeight()), std::uint8_t(0));
    auto& page = _pages[std::size_t(placement->page)];
    for (int row = 0; row < bitmap.height; ++row)
        std::memcpy(&page[std::size_t(placement->y + row) * std::size_t(width) + std::size_t(placement->x)],
                    &bitmap.alpha[std::size_t(row) * std::size_t(bitmap.width)], std::size_t(bitmap.width));
    Slot slot{placement->page, placement->x, placement->y, bitmap.width, bitmap.height};
    if (slot.width > 0 && slot.height > 0)
    {
        auto dirty = std::find_if(_dirty.begin(), _dirty.end(),
                                  [&](const DirtyRegion& region) { return region.page == slot.page; });
        if (dirty == _dirty.end())
            _dirty.push_back({slot.page, slot.x, slot.y, slot.width, slot.height});
        else
        {
            // The far edges are worked out before x and y move: 4x5 at (2,3) joined with 3x4 at
            // (10,1) gives right 13 and bottom 8, so 11x7 at (2,1).
            int right = std::max(dirty->x + dirty->width, slot.x + slot.width);
            int bottom = std::max(dirty->y + dirty->height, slot.y + slot.height);
            dirty->x = std::min(dirty->x, slot.x);
            dirty->y = std::min(dirty->y, slot.y);
            dirty->width = right - dirty->x;
            dirty->height = bottom - dirty->y;
        }
    }
    // The map leaves its elements in place as it grows, so the pointer holds until Clear.
    return &(_slots[key] = slot);
}

void GlyphAtlas::Clear()
{
    _slots.clear();
    _packer.Reset();
    // Wiped, so a filtered edge never picks up a forgotten glyph's pixels.
    _dirty.clear();
    // Pages stay allocated for reuse; each is marked dirty as a whole so the wiped bytes are
    // uploaded too.
    for (std::size_t page = 0; page < _pages.size(); ++page)
    {
        std::fill(_pages[page].begin(), _pages[page].end(), std::uint8_t(0));
        _dirty.push_back({int(page), 0, 0, _packer.PageWidth(), _packer.PageHeight()});
    }
}

std::vector<GlyphAtlas::DirtyRegion> GlyphAtlas::TakeDirty()
{
    std::vector<DirtyRegion> taken;
    taken.swap(_dirty);
    return taken;
}

} // namespace ZembraHost
