#pragma once
// The glyphs the desktop host has rasterised, each kept once per font, size and outline on shared
// alpha pages, so every text of a frame draws from a few page textures in the same geometry
// stream as the sprites. A glyph is added the first time a text needs it; the pixels changed since
// the last upload are reported per page, so the host copies only those. Plain bytes: no SDL here.
#include "hosts/sdl/GlyphAtlasPacker.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace ZembraHost
{

class GlyphAtlas
{
public:
    struct Bitmap
    {
        int width = 0, height = 0;
        std::vector<std::uint8_t> alpha; // width * height bytes, rows packed
    };
    struct Slot
    {
        int page = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };
    // The part of a page written since the last upload.
    struct DirtyRegion
    {
        int page = 0;
        int x = 0, y = 0, width = 0, height = 0;
    };

    GlyphAtlas(int pageWidth, int pageHeight, int maxPages);
    GlyphAtlas(int pageSize, int maxPages) : GlyphAtlas(pageSize, pageSize, maxPages) {}

    // The glyph stored under key, or nullptr.
    const Slot* Find(const std::string& key) const;
    // Stores a glyph under a new key and returns its place; nullptr when it is larger than a page
    // or every page is full (Clear, then add again). A key already stored keeps its first pixels.
    const Slot* Add(const std::string& key, const Bitmap& bitmap);
    // Forgets every glyph and wipes the pages, which are written again from the top.
    void Clear();

    int PageCount() const { return _packer.PageCount(); }
    int PageWidth() const { return _packer.PageWidth(); }
    int PageHeight() const { return _packer.PageHeight(); }
    std::size_t GlyphCount() const { return _slots.size(); }
    // A page's alpha bytes, PageWidth() by PageHeight(), rows packed.
    const std::vector<std::uint8_t>& PagePixels(int page) const { return _pages.at(std::size_t(page)); }
    // The regions written since the last call, one per page at most, and forgets them.
    std::vector<DirtyRegion> TakeDirty();

private:
    GlyphAtlasPacker _packer;
    std::unordered_map<std::string, Slot> _slots;
    std::vector<std::vector<std::uint8_t>> _pages;
    std::vector<DirtyRegion> _dirty;
};

} // namespace ZembraHost
