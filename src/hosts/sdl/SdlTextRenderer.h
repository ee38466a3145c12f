#pragma once
// Draws and measures text with SDL_ttf. Fonts are opened per weight, size and outline. Text is
// drawn glyph by glyph from a glyph atlas: each glyph rasterised once per font, size and outline
// onto shared pages, laid out with the measurer's own rules, and handed to the draw-list renderer
// as quads for the same geometry stream as the sprites. The older way, one white texture per run
// (tinted at draw time), stays behind a switch as the yardstick the draw benchmark compares with.
// Layouts and runs are dropped after they have not been drawn for a while, so a label that changes
// every second does not grow the cache.
#include "engine/render/DrawList.h"
#include "hosts/sdl/GlyphAtlas.h"
#include "hosts/sdl/SdlGlyphShaper.h"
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
    // The atlas holds up to atlasPages pages of atlasPageSize pixels square; a full atlas starts over.
    SdlTextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFolder, int atlasPageSize = 1024,
                    int atlasPages = 8);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    bool Ready() const { return _ready; }
    Engine::Vec2 Measure(const std::string& text, Engine::FontWeight weight, float pixelSize, float maxWidth);

    // One glyph of a text, ready for the geometry stream: a rectangle of an atlas page.
    struct GlyphQuad
    {
        int page = 0;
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
    SDL_Texture* PageTexture(int page) const;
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
    const Run* GetRun(const RunKey& key);
    const Layout* GetLayout(const RunKey& key);
    // Rasterises and stores a glyph (or a whole line the shaper changed); false when the atlas is full.
    bool EnsureGlyph(const LaidGlyph& glyph, const RunKey& run);
    void UploadPages();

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
    // New glyphs reach a page that queued draws may still read through a small staging texture
    // copied onto it by the renderer, in draw order: writing the page's pixels from here would make
    // the renderer wait for those draws (a software GL stalled for seconds).
    struct Staging
    {
        SDL_Texture* texture = nullptr;
        long long frame = 0;
    };
    SDL_Texture* CreatePageTexture(int page);
    void FillTexture(SDL_Texture* texture, const GlyphAtlas::DirtyRegion& region);
    void CopyThroughStaging(SDL_Texture* page, const GlyphAtlas::DirtyRegion& region);
    std::vector<SDL_Texture*> _pageTextures;
    std::vector<Staging> _staging;
    std::vector<Uint32> _uploadPixels;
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
