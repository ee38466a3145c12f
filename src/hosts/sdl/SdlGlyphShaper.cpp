/*
 * Shapes a line of UTF-8 text into code points with pen positions, and tells the caller whether
 * those glyphs can be drawn one by one. Shape gets a font from Open, which keeps one per path and
 * size, runs HarfBuzz over it, then walks the glyphs, adding up advances and matching each against
 * the text's bytes. Failures to start FreeType or open a font are held as null pointers and end as
 * a line marked unfit for single glyphs.
 */
#include "hosts/sdl/SdlGlyphShaper.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb-ft.h>
#include <hb.h>

namespace ZembraHost
{

struct SdlGlyphShaper::Library
{
    FT_Library library = nullptr;
    Library()
    {
        if (FT_Init_FreeType(&library) != 0)
            library = nullptr;
    }
    ~Library()
    {
        if (library)
            FT_Done_FreeType(library);
    }
};

struct SdlGlyphShaper::Font
{
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
    ~Font()
    {
        // The HarfBuzz font does not own the face: it goes after it.
        if (shaper)
            hb_font_destroy(shaper);
        if (face)
            FT_Done_Face(face);
    }
};

namespace
{
// The code point starting at byte offset, and its length in bytes (1 for a broken sequence).
std::uint32_t CodepointAt(const std::string& text, std::size_t offset, std::size_t& length)
{
    // Goes through uint8_t because char may be signed: 0xC3 would widen to 0xFFFFFFC3 and pass for
    // a four-byte lead.
    auto byte = [&](std::size_t i) { return i < text.size() ? std::uint32_t(std::uint8_t(text[i])) : 0u; };
    std::uint32_t lead = byte(offset);
    if (lead >= 0xF0 && offset + 3 < text.size())
    {
        length = 4;
        return ((lead & 0x07u) << 18) | ((byte(offset + 1) & 0x3Fu) << 12) |
               ((byte(offset + 2) & 0x3Fu) << 6) | (byte(offset + 3) & 0x3Fu);
    }
    if (lead >= 0xE0 && offset + 2 < text.size())
    {
        length = 3;
        return ((lead & 0x0Fu) << 12) | ((byte(offset + 1) & 0x3Fu) << 6) | (byte(offset + 2) & 0x3Fu);
    }
    if (lead >= 0xC0 && offset + 1 < text.size())
    {
        length = 2;
        // For C3 A9 the lead gives 3 << 6 = 0xC0 and the second byte 0x29, together U+00E9.
        return ((lead & 0x1Fu) << 6) | (byte(offset + 1) & 0x3Fu);
    }
    length = 1;
    return lead;
}
} // namespace

SdlGlyphShaper::SdlGlyphShaper() : _library(std::make_unique<Library>()) {}

SdlGlyphShaper::~SdlGlyphShaper()
{
    // Faces must be closed while the FreeType library that made them is still alive.
    _fonts.clear();
}

SdlGlyphShaper::Font* SdlGlyphShaper::Open(const std::filesystem::path& fontFile, int pixelSize)
{
    auto key = std::make_pair(fontFile.string(), pixelSize);
    if (auto it = _fonts.find(key); it != _fonts.end())
        return it->second.get();
    auto font = std::make_unique<Font>();
    if (!_library->library || FT_New_Face(_library->library, key.first.c_str(), 0, &font->face) != 0)
        font->face = nullptr;
    // SDL_ttf sizes a font in points at 72 dpi and shapes with light hinting's advances.
    else if (FT_Set_Char_Size(font->face, 0, FT_F26Dot6(pixelSize) * 64, 0, 0) == 0)
    {
        font->shaper = hb_ft_font_create(font->face, nullptr);
        hb_ft_font_set_load_flags(font->shaper, FT_LOAD_DEFAULT | FT_LOAD_TARGET_LIGHT);
    }
    // A font that failed is stored too, with a null shaper, so later calls don't try the file
    // again.
    return (_fonts[key] = std::move(font)).get();
}

SdlGlyphShaper::Line SdlGlyphShaper::Shape(const std::filesystem::path& fontFile, int pixelSize,
                                           const std::string& text)
{
    Line line;
    Font* font = Open(fontFile, pixelSize);
    if (!font->shaper)
    {
        line.oneGlyphPerCodepoint = false;
        return line;
    }
    hb_buffer_t* buffer = hb_buffer_create();
    // Left to right also keeps the clusters ascending, which the expectedCluster check below
    // relies on.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_UNKNOWN);
    hb_buffer_add_utf8(buffer, text.c_str(), int(text.size()), 0, int(text.size()));
    hb_shape(font->shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    int x = 0;
    // Byte offset where the next glyph's cluster must start: two-byte é followed by a expects 0,
    // then 2, and ends at 3.
    std::size_t expectedCluster = 0;
    line.glyphs.reserve(count);
    for (unsigned index = 0; index < count; ++index)
    {
        std::size_t length = 1;
        std::uint32_t codepoint = CodepointAt(text, infos[index].cluster, length);
        hb_codepoint_t plain = 0;
        bool known = hb_font_get_nominal_glyph(font->shaper, codepoint, &plain);
        // One glyph per code point, in order, each the font's own glyph for it (or the missing
        // glyph's box for a code point the font lacks).
        if (infos[index].cluster != expectedCluster ||
            (known ? plain != infos[index].codepoint : infos[index].codepoint != 0))
            line.oneGlyphPerCodepoint = false;
        expectedCluster = infos[index].cluster + length;
        // The offset shifts this glyph alone; only the advance, kerning included, moves the pen
        // for the next.
        line.glyphs.push_back({codepoint, x + positions[index].x_offset});
        x += positions[index].x_advance;
    }
    // Catches bytes merged into the last glyph, which no later cluster would reveal. Empty text
    // passes, as 0 equals 0.
    if (expectedCluster != text.size())
        line.oneGlyphPerCodepoint = false;
    line.endPen26 = x;
    hb_buffer_destroy(buffer);
    return line;
}

} // namespace ZembraHost
