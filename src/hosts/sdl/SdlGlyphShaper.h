#pragma once
// Pen positions for a line of text, shaped by HarfBuzz over FreeType exactly as SDL_ttf shapes it
// when it measures (same face, size, hinting and shaping defaults), so glyphs placed one by one keep
// the kerning the measurer counted. A glyph the shaper replaced (a ligature, a decomposed letter)
// is marked, so the caller can draw that line whole.
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZembraHost
{

class SdlGlyphShaper
{
public:
    struct Shaped
    {
        std::uint32_t codepoint = 0;
        int pen26 = 0; // pen position with the shaper's offset, 26.6 fixed point
    };
    struct Line
    {
        std::vector<Shaped> glyphs;
        int endPen26 = 0;
        // False when a glyph is not the plain glyph of one code point.
        bool oneGlyphPerCodepoint = true;
    };

    SdlGlyphShaper();
    ~SdlGlyphShaper();
    SdlGlyphShaper(const SdlGlyphShaper&) = delete;
    SdlGlyphShaper& operator=(const SdlGlyphShaper&) = delete;

    // Shapes UTF-8 text with the font file at pixelSize (SDL_ttf's point size at 72 dpi); an empty
    // line with oneGlyphPerCodepoint false when the font cannot be opened.
    Line Shape(const std::filesystem::path& fontFile, int pixelSize, const std::string& text);

private:
    struct Font;
    Font* Open(const std::filesystem::path& fontFile, int pixelSize);

    struct Library;
    std::unique_ptr<Library> _library;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> _fonts;
};

} // namespace ZembraHost
