#pragma once
// Draws the engine's draw list with SDL's renderer: quads batched per texture page into
// SDL_RenderGeometry calls, text through the text renderer, clip rectangles as a stack.
#include "engine/render/DrawList.h"
#include "hosts/sdl/SdlSpriteCache.h"
#include "hosts/sdl/SdlTextRenderer.h"

#include <SDL.h>
#include <string>
#include <vector>

namespace ZembraHost
{

class SdlDrawListRenderer
{
public:
    SdlDrawListRenderer(SDL_Renderer* renderer, SdlSpriteCache& sprites, SdlTextRenderer& texts);

    void Draw(const Engine::DrawList& list, Engine::Color clearColor);
    // Reads back what was drawn last (call before presenting) and writes it as a PNG.
    bool SavePng(const std::string& path, std::string& error);

private:
    void Flush();
    void ApplyClip();

    SDL_Renderer* _renderer;
    SdlSpriteCache& _sprites;
    SdlTextRenderer& _texts;
    SDL_Texture* _batchTexture = nullptr;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<SDL_Rect> _clips;
};

} // namespace ZembraHost
