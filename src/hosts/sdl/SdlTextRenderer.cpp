#include "hosts/sdl/SdlTextRenderer.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>

namespace ZembraHost
{
namespace
{
const char* FontFile(Engine::FontWeight weight)
{
    switch (weight)
    {
    case Engine::FontWeight::Regular:
        return "Quicksand-Regular.ttf";
    case Engine::FontWeight::Medium:
        return "Quicksand-Medium.ttf";
    case Engine::FontWeight::Bold:
        return "Quicksand-Bold.ttf";
    }
    return "Quicksand-Bold.ttf";
}

int Horizontal(Engine::TextAlignment alignment)
{
    switch (alignment)
    {
    case Engine::TextAlignment::UpperLeft:
    case Engine::TextAlignment::MiddleLeft:
    case Engine::TextAlignment::LowerLeft:
        return 0;
    case Engine::TextAlignment::UpperRight:
    case Engine::TextAlignment::MiddleRight:
    case Engine::TextAlignment::LowerRight:
        return 2;
    default:
        return 1;
    }
}

int Vertical(Engine::TextAlignment alignment)
{
    switch (alignment)
    {
    case Engine::TextAlignment::UpperLeft:
    case Engine::TextAlignment::UpperCenter:
    case Engine::TextAlignment::UpperRight:
        return 0;
    case Engine::TextAlignment::LowerLeft:
    case Engine::TextAlignment::LowerCenter:
    case Engine::TextAlignment::LowerRight:
        return 2;
    default:
        return 1;
    }
}

Uint8 TextChannel(float v)
{
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, std::filesystem::path fontFolder)
    : _renderer(renderer), _fontFolder(std::move(fontFolder))
{
    _ready = TTF_WasInit() || TTF_Init() == 0;
    if (!_ready)
        Engine::Log::Error("SDL_ttf could not start: {0}", TTF_GetError());
}

SdlTextRenderer::~SdlTextRenderer()
{
    for (auto& [key, run] : _runs)
        SDL_DestroyTexture(run.texture);
    for (auto& [key, font] : _fonts)
        if (font)
            TTF_CloseFont(font);
    if (_ready)
        TTF_Quit();
}

TTF_Font* SdlTextRenderer::Font(Engine::FontWeight weight, int size, int outline)
{
    auto key = std::make_tuple(int(weight), size, outline);
    if (auto it = _fonts.find(key); it != _fonts.end())
        return it->second;
    std::string path = (_fontFolder / FontFile(weight)).string();
    TTF_Font* font = TTF_OpenFont(path.c_str(), size);
    if (!font)
        Engine::Log::Error("Cannot open font {0}: {1}", path, TTF_GetError());
    else
    {
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (outline > 0)
            TTF_SetFontOutline(font, outline);
    }
    _fonts[key] = font;
    return font;
}

std::vector<std::string> SdlTextRenderer::WrapLines(TTF_Font* font, const std::string& text, float maxWidth)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text.size())
    {
        std::size_t end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (maxWidth <= 0.0f)
            lines.push_back(paragraph);
        else
        {
            std::string line;
            std::size_t pos = 0;
            while (pos <= paragraph.size())
            {
                std::size_t space = paragraph.find(' ', pos);
                std::string word =
                    paragraph.substr(pos, space == std::string::npos ? std::string::npos : space - pos);
                std::string candidate = line.empty() ? word : line + " " + word;
                int w = 0, h = 0;
                TTF_SizeUTF8(font, candidate.c_str(), &w, &h);
                if (float(w) > maxWidth && !line.empty())
                {
                    lines.push_back(line);
                    line = word;
                }
                else
                    line = candidate;
                if (space == std::string::npos)
                    break;
                pos = space + 1;
            }
            lines.push_back(line);
        }
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

Engine::Vec2 SdlTextRenderer::Measure(const std::string& text, Engine::FontWeight weight, float pixelSize,
                                      float maxWidth)
{
    int size = std::max(1, int(std::lround(pixelSize)));
    TTF_Font* font = _ready ? Font(weight, size, 0) : nullptr;
    if (!font)
        return {float(text.size()) * pixelSize * 0.55f, pixelSize * 1.25f};
    auto lines = WrapLines(font, text, maxWidth);
    int widest = 0;
    for (const auto& line : lines)
    {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, line.c_str(), &w, &h);
        widest = std::max(widest, w);
    }
    return {float(widest), float(TTF_FontLineSkip(font) * int(lines.size()))};
}

const SdlTextRenderer::Run* SdlTextRenderer::GetRun(const RunKey& key)
{
    if (auto it = _runs.find(key); it != _runs.end())
    {
        it->second.lastUsed = _frame;
        return &it->second;
    }
    TTF_Font* font = Font(Engine::FontWeight(key.weight), key.size, key.outline);
    if (!font || key.text.empty())
        return nullptr;
    TTF_Font* plain = Font(Engine::FontWeight(key.weight), key.size, 0);
    auto lines = WrapLines(plain ? plain : font, key.text, float(key.wrapWidth));
    std::string joined;
    for (std::size_t i = 0; i < lines.size(); ++i)
        joined += (i ? "\n" : "") + lines[i];
    TTF_SetFontWrappedAlign(font, key.align == 0   ? TTF_WRAPPED_ALIGN_LEFT
                                  : key.align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, joined.c_str(), SDL_Color{255, 255, 255, 255}, 0);
    if (!surface)
        return nullptr;
    Run run;
    run.texture = SDL_CreateTextureFromSurface(_renderer, surface);
    run.width = surface->w;
    run.height = surface->h;
    run.lastUsed = _frame;
    SDL_FreeSurface(surface);
    if (!run.texture)
        return nullptr;
    SDL_SetTextureBlendMode(run.texture, SDL_BLENDMODE_BLEND);
    return &(_runs[key] = run);
}

void SdlTextRenderer::Draw(const Engine::TextCommand& command)
{
    if (!_ready || command.text.empty() || command.color.a <= 0.0f)
        return;
    int size = std::max(1, int(std::lround(command.pixelSize)));
    int outline = int(std::lround(command.outlineWidth));
    int align = Horizontal(command.alignment);
    int wrapWidth = command.wrap ? int(command.box.width) : 0;
    const Run* body = GetRun({command.text, int(command.weight), size, 0, wrapWidth, align});
    if (!body)
        return;

    auto place = [&](const Run& run, float dx, float dy)
    {
        float x = command.box.x, y = command.box.y;
        int h = Horizontal(command.alignment), v = Vertical(command.alignment);
        if (h == 1)
            x += (command.box.width - float(run.width)) * 0.5f;
        else if (h == 2)
            x += command.box.width - float(run.width);
        if (v == 1)
            y += (command.box.height - float(run.height)) * 0.5f;
        else if (v == 2)
            y += command.box.height - float(run.height);
        return SDL_FRect{std::round(x + dx), std::round(y + dy), float(run.width), float(run.height)};
    };
    auto blit = [&](const Run& run, Engine::Color color, float dx, float dy)
    {
        SDL_SetTextureColorMod(run.texture, TextChannel(color.r), TextChannel(color.g), TextChannel(color.b));
        SDL_SetTextureAlphaMod(run.texture, TextChannel(color.a));
        SDL_FRect target = place(run, dx, dy);
        SDL_RenderCopyF(_renderer, run.texture, nullptr, &target);
    };

    if (command.shadowOffset.x != 0.0f || command.shadowOffset.y != 0.0f)
        blit(*body, command.shadowColor.WithAlpha(command.shadowColor.a * command.color.a),
             command.shadowOffset.x, command.shadowOffset.y);
    if (outline > 0)
        if (const Run* rim = GetRun({command.text, int(command.weight), size, outline, wrapWidth, align}))
        {
            // The outlined run is larger by the outline on every side; keep it centred on the body.
            auto shift = [outline](int side) {
                return side == 0 ? -float(outline) : side == 2 ? float(outline) : 0.0f;
            };
            blit(*rim, command.outlineColor.WithAlpha(command.outlineColor.a * command.color.a),
                 shift(Horizontal(command.alignment)), shift(Vertical(command.alignment)));
        }
    blit(*body, command.color, 0.0f, 0.0f);
}

void SdlTextRenderer::EndFrame()
{
    ++_frame;
    for (auto it = _runs.begin(); it != _runs.end();)
    {
        if (_frame - it->second.lastUsed > 180)
        {
            SDL_DestroyTexture(it->second.texture);
            it = _runs.erase(it);
        }
        else
            ++it;
    }
}

} // namespace ZembraHost
