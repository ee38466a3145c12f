#pragma once
// Draws and measures text with SDL_ttf. Fonts are opened per weight, size and outline. Text is
// drawn glyph by glyph from a glyph atlas: each glyph rasterised once per font, size and outline
// onto blocks the sprite cache lends on its own pages, laid out with the measurer's own rules, and
// handed to the draw-list renderer as quads for the same geometry batches as the sprites. The older way, one
// white texture per run (tinted at draw time), stays behind a switch as the yardstick the draw benchmark
// compares with. Layouts and runs are dropped after they have not been drawn for a while, so a label that
// changes every second does not grow the cache.
#include "engine/render/DrawList.h"
#include "hosts/sdl/GlyphAtlas.h"
#include "hosts/sdl/SdlGlyphShaper.h"
#include "hosts/sdl/SdlSpriteCache.h"
#include "hosts/sdl/TextLineLayout.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace ZembraHost
{

class SdlTextRenderer
{
public:
    // The atlas holds up to atlasPages pages, each a block of one of the sprite cache's pages; a
    // full atlas starts over. A page is a band as wide as a sprite page, so the sprites packed in
    // shelves above and below it lose no room beside it, and tall enough for a fading paragraph
    // drawn as one picture.
    SdlTextRenderer(SDL_Renderer* renderer, SdlSpriteCache& pages, std::filesystem::path fontFolder,
                    int atlasPageWidth = SdlSpriteCache::PageSize - SdlSpriteCache::BlockPad,
                    int atlasPageHeight = 640, int atlasPages = 8);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    bool Ready() const { return _ready; }
    Engine::Vec2 Measure(const std::string& text, Engine::FontWeight weight, float pixelSize, float maxWidth);

    // One glyph of a text, ready for the geometry stream: a rectangle of a sprite cache page.
    struct GlyphQuad
    {
        int page = 0; // the sprite cache's page
        SDL_Rect source{};
        SDL_FRect target{};
        Engine::Color color{};
    };
    // True: texts become glyph quads; false: each text is its own texture copy (the old way).
    void UseGlyphAtlas(bool use) { _useAtlas = use; }
    bool UsesGlyphAtlas() const { return _useAtlas; }
    // Lays out every text of the frame and uploads the glyphs they add, before the first draw (an
    // upload between draws makes the renderer finish the queued ones first).
    void PrepareFrame(const Engine::DrawList& list);
    // Appends the quads that draw the text (shadow, outline, body, in that order).
    void AppendQuads(const Engine::TextCommand& command, std::vector<GlyphQuad>& quads);
    // The old way: copies the text's runs to the screen; returns the number of texture copies.
    int Draw(const Engine::TextCommand& command);
    // Drops layouts and runs not drawn for a number of frames.
    void EndFrame();
    const GlyphAtlas& Atlas() const { return _atlas; }

    // Breaks text into lines no wider than maxWidth (0: only at newlines).
    std::vector<std::string> WrapLines(TTF_Font* font, const std::string& text, float maxWidth);

private:
    struct RunKey
    {
        std::string text;
        int weight;
        int size;
        int outline;
        int wrapWidth;
        int align;
        // Laid out as one picture of the whole run (see AppendQuads), not glyph by glyph.
        bool whole = false;
        bool operator<(const RunKey& o) const
        {
            return std::tie(text, weight, size, outline, wrapWidth, align, whole) <
                   std::tie(o.text, o.weight, o.size, o.outline, o.wrapWidth, o.align, o.whole);
        }
    };
    struct Run
    {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long long lastUsed = 0;
    };
    // A run laid out for the atlas: the picture's size and each glyph's place in it.
    struct LaidGlyph
    {
        std::string key;
        std::uint32_t codepoint = 0;
        std::string wholeLine; // set when the line is drawn as one picture
        bool wholeRun = false; // the picture is the whole run, its lines joined by newlines
        int x = 0, y = 0;      // the glyph picture's top-left in the run's picture
    };
    struct Layout
    {
        int width = 0, height = 0;
        std::vector<LaidGlyph> glyphs;
        long long lastUsed = 0;
    };
    // A glyph picture cropped to its ink: where the crop sits in the uncropped picture.
    struct Crop
    {
        int x = 0, y = 0;
    };
    TTF_Font* Font(Engine::FontWeight weight, int size, int outline);
    // The first step of both ways: the entry already made for key (now used this frame), or the
    // font and the lines to make it from; false when there is nothing to draw.
    template <typename Made>
    bool FindOrWrap(std::map<RunKey, Made>& made, const RunKey& key, const Made*& found, TTF_Font*& font,
                    std::vector<std::string>& lines);
    const Run* GetRun(const RunKey& key);
    const Layout* GetLayout(const RunKey& key);
    // Rasterises and stores a glyph (or a whole line the shaper changed); false when the atlas is full.
    bool EnsureGlyph(const LaidGlyph& glyph, const RunKey& run);
    void UploadPages();
    // Copies a part of an atlas page onto its block, white with the glyphs' coverage as alpha.
    void WriteRegion(const GlyphAtlas::DirtyRegion& region);

    RunKey KeyFor(const Engine::TextCommand& command, int outline) const;

    SDL_Renderer* _renderer;
    std::filesystem::path _fontFolder;
    bool _ready = false;
    std::map<std::tuple<int, int, int>, TTF_Font*> _fonts;
    std::map<RunKey, Run> _runs;
    long long _frame = 0;
    bool _useAtlas = true;
    SdlGlyphShaper _shaper;
    GlyphAtlas _atlas;
    std::map<RunKey, Layout> _layouts;
    std::map<std::string, Crop> _crops;
    // Each atlas page is a block of a sprite page; new glyphs reach it through the sprite cache,
    // which never makes the renderer wait for draws that read the page.
    SdlSpriteCache& _pages;
    std::vector<SdlSpriteCache::Block> _blocks;
    unsigned _pagesGeneration = 0;
    std::vector<std::uint8_t> _uploadPixels;
};

// The measurer a session installs: forwards to the long-lived text renderer.
class SdlTextMeasurer final : public Engine::ITextMeasurer
{
public:
    explicit SdlTextMeasurer(SdlTextRenderer& renderer) : _renderer(renderer) {}
    Engine::Vec2 Measure(const std::string& text, Engine::FontWeight weight, float pixelSize,
                         float maxWidth) const override
    {
        return _renderer.Measure(text, weight, pixelSize, maxWidth);
    }

private:
    SdlTextRenderer& _renderer;
};

} // namespace ZembraHost
