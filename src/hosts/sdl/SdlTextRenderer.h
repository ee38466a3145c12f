#pragma once
// Draws and measures text with SDL_ttf. Fonts are opened per weight, size and outline; each
// rendered run is cached as a white texture (tinted at draw time) and dropped after it has not
// been drawn for a while, so a label that changes every second does not grow the cache.
#include "engine/render/DrawList.h"

#include <SDL.h>
#include <SDL_ttf.h>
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
    SdlTextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFolder);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    bool Ready() const { return _ready; }
    Engine::Vec2 Measure(const std::string& text, Engine::FontWeight weight, float pixelSize, float maxWidth);
    void Draw(const Engine::TextCommand& command);
    // Drops runs not drawn for a number of frames.
    void EndFrame();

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
        bool operator<(const RunKey& o) const
        {
            return std::tie(text, weight, size, outline, wrapWidth, align) <
                   std::tie(o.text, o.weight, o.size, o.outline, o.wrapWidth, o.align);
        }
    };
    struct Run
    {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        long long lastUsed = 0;
    };
    TTF_Font* Font(Engine::FontWeight weight, int size, int outline);
    const Run* GetRun(const RunKey& key);

    SDL_Renderer* _renderer;
    std::filesystem::path _fontFolder;
    bool _ready = false;
    std::map<std::tuple<int, int, int>, TTF_Font*> _fonts;
    std::map<RunKey, Run> _runs;
    long long _frame = 0;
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
