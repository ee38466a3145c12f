#pragma once
// Draws the engine's draw list with SDL's renderer: sprite quads and the text renderer's glyph
// quads batched per texture page into SDL_RenderGeometry calls, clip rectangles as a stack. Counts
// what a frame submitted, for the draw benchmark.
#include "engine/render/DrawList.h"
#include "hosts/sdl/GeometryBatcher.h"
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

    // What the last Draw submitted.
    struct FrameStats
    {
        int commands = 0;
        int geometryBatches = 0;
        int textureCopies = 0;
        // The geometry batches these textures allow at best (see GeometryBatcher); -1 uncounted.
        int fewestBatches = -1;
    };
    const FrameStats& LastFrameStats() const { return _stats; }
    // Counts FrameStats::fewestBatches too (costs a walk over the frame's batches).
    void CountFewestBatches(bool count)
    {
        _batcher.CountFewest(count);
        _countFewest = count;
    }
    // Reads back what was drawn last (call before presenting) and writes it as a PNG.
    bool SavePng(const std::string& path, std::string& error);

private:
    void Submit(const void* texture, const std::vector<GeometryBatcher::Vertex>& vertices,
                const std::vector<int>& indices);
    void ApplyClip();

    SDL_Renderer* _renderer;
    SdlSpriteCache& _sprites;
    SdlTextRenderer& _texts;
    GeometryBatcher _batcher;
    std::vector<SDL_Vertex> _vertices;
    std::vector<SdlTextRenderer::GlyphQuad> _glyphQuads;
    std::vector<SDL_Rect> _clips;
    FrameStats _stats;
    bool _countFewest = false;
};

} // namespace ZembraHost
