/*
 * Draws a frame's command list through an SDL renderer and can save the result as a PNG. Draw
 * first walks the list to have its sprites and texts ready, then walks it again, turning quads and
 * glyphs into textured corners for the batcher, which calls back into Submit with each finished
 * batch. Whatever the batcher cannot reorder across, such as a clip change or text drawn without
 * the glyph atlas, is preceded by a Flush. The clip stack and the statistics start afresh with
 * each Draw.
 */
#include "hosts/sdl/SdlDrawListRenderer.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <filesystem>

namespace ZembraHost
{
namespace
{
// Clamps before scaling, so colours above 1 saturate instead of wrapping round: 0.5 gives 128, and
// 1.2 gives 255.
Uint8 Channel(float v)
{
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
} // namespace

// The batcher's sink holds this object's address, so the renderer must stay where it was built for
// as long as the batcher is used.
SdlDrawListRenderer::SdlDrawListRenderer(SDL_Renderer* renderer, SdlSpriteCache& sprites,
                                         SdlTextRenderer& texts)
    : _renderer(renderer), _sprites(sprites), _texts(texts),
      _batcher([this](const void* texture, const std::vector<GeometryBatcher::Vertex>& vertices,
                      const std::vector<int>& indices) { Submit(texture, vertices, indices); })
{
}

void SdlDrawListRenderer::Submit(const void* texture, const std::vector<GeometryBatcher::Vertex>& vertices,
                                 const std::vector<int>& indices)
{
    // Copies the batcher's SDL-free vertices into SDL's own layout. The member vector keeps its
    // memory between batches, so a steady frame allocates little here.
    _vertices.clear();
    _vertices.reserve(vertices.size());
    for (const auto& vertex : vertices)
        _vertices.push_back(SDL_Vertex{
            {vertex.x, vertex.y}, SDL_Color{vertex.r, vertex.g, vertex.b, vertex.a}, {vertex.u, vertex.v}});
    // The batcher only ever holds textures this renderer gave it.
    SDL_RenderGeometry(_renderer, static_cast<SDL_Texture*>(const_cast<void*>(texture)), _vertices.data(),
                       int(_vertices.size()), indices.data(), int(indices.size()));
}

void SdlDrawListRenderer::ApplyClip()
{
    // The top of the stack is already cut to the clips beneath it, so it is enough on its own; an
    // empty stack lifts the clip.
    if (_clips.empty())
        SDL_RenderSetClipRect(_renderer, nullptr);
    else
        SDL_RenderSetClipRect(_renderer, &_clips.back());
}

void SdlDrawListRenderer::Draw(const Engine::DrawList& list, Engine::Color clearColor)
{
    _sprites.BeginFrame();
    // Every new sprite is uploaded before the first draw: an upload between draws makes the
    // renderer finish the queued ones first, and a frame of new art then stalls for seconds.
    for (const Engine::DrawCommand& command : list.Commands())
        if (command.kind == Engine::DrawCommand::Kind::Quad && command.quad.sprite &&
            command.quad.color.a > 0.0f)
            _sprites.Get(*command.quad.sprite, command.quad.rasterSize);
    _sprites.UploadFinished();
    // Plain-colour quads draw from a block of a sprite page, placed before the first draw too.
    _sprites.White();
    _texts.PrepareFrame(list);
    _stats = FrameStats{};
    _stats.commands = int(list.Size());
    _batcher.ResetCount();
    // Clips left open by an earlier list must not carry over into this one.
    _clips.clear();
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, Channel(clearColor.r), Channel(clearColor.g), Channel(clearColor.b),
                           255);
    SDL_RenderClear(_renderer);

    for (const Engine::DrawCommand& command : list.Commands())
    {
        switch (command.kind)
        {
        case Engine::DrawCommand::Kind::Quad:
        {
            const auto& quad = command.quad;
            // The same test as in the first pass, so a sprite passed over there is not asked for
            // here.
            if (quad.color.a <= 0.0f)
                break;
            // A quad without a sprite is a plain colour (dark overlays, flat panels).
            const SdlSpriteCache::Entry* entry =
                quad.sprite ? _sprites.Get(*quad.sprite, quad.rasterSize) : _sprites.White();
            if (!entry)
                break;
            int textureW = 0, textureH = 0;
            SDL_QueryTexture(entry->texture, nullptr, nullptr, &textureW, &textureH);
            // Maps the quad's 0..1 part of the sprite to the whole texture: with the sprite at x
            // 64 and 32 wide on a texture of 256, uv.x 0.5 and width 0.5 give u0 = 80/256 = 0.3125
            // and u1 = 96/256 = 0.375.
            float u0 = (entry->source.x + quad.uv.x * entry->source.w) / float(textureW);
            float v0 = (entry->source.y + quad.uv.y * entry->source.h) / float(textureH);
            float u1 = (entry->source.x + (quad.uv.x + quad.uv.width) * entry->source.w) / float(textureW);
            float v1 = (entry->source.y + (quad.uv.y + quad.uv.height) * entry->source.h) / float(textureH);
            SDL_Color color{Channel(quad.color.r), Channel(quad.color.g), Channel(quad.color.b),
                            Channel(quad.color.a)};
            SDL_FPoint uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            // Corner coordinates replace the rectangle's and are also relative to the sprite, so
            // they need the same mapping. Their order has to match quad.corners.
            if (quad.hasCornerUv)
                for (int i = 0; i < 4; ++i)
                    uvs[i] = {(entry->source.x + quad.cornerUv[i].x * entry->source.w) / float(textureW),
                              (entry->source.y + quad.cornerUv[i].y * entry->source.h) / float(textureH)};
            GeometryBatcher::Vertex corners[4];
            for (int i = 0; i < 4; ++i)
                corners[i] = {quad.corners[i].x, quad.corners[i].y, color.r,  color.g,
                              color.b,           color.a,           uvs[i].x, uvs[i].y};
            _batcher.AddQuad(entry->texture, corners);
            break;
        }
        case Engine::DrawCommand::Kind::Text:
            if (!_texts.UsesGlyphAtlas())
            {
                // Draw puts the text on screen directly, past the batcher, so quads gathered
                // earlier must go out first or they would cover it.
                _batcher.Flush();
                _stats.textureCopies += _texts.Draw(command.text);
                break;
            }
            _glyphQuads.clear();
            _texts.AppendQuads(command.text, _glyphQuads);
            for (const auto& glyph : _glyphQuads)
            {
                // The glyphs' page, or for glyphs written since it was last uploaded their own texture.
                SDL_Texture* page = nullptr;
                SDL_Rect source{};
                if (!_sprites.BlockSource(glyph.page, glyph.source, page, source))
                    continue;
                int pageW = 1, pageH = 1;
                SDL_QueryTexture(page, nullptr, nullptr, &pageW, &pageH);
                // The source is in pixels of the page: x 64 and width 16 on a page 512 wide give u
                // from 0.125 to 0.15625.
                const float u0 = float(source.x) / float(pageW), v0 = float(source.y) / float(pageH);
                const float u1 = float(source.x + source.w) / float(pageW);
                const float v1 = float(source.y + source.h) / float(pageH);
                const SDL_FRect& t = glyph.target;
                const Uint8 r = Channel(glyph.color.r), g = Channel(glyph.color.g),
                            b = Channel(glyph.color.b), a = Channel(glyph.color.a);
                GeometryBatcher::Vertex corners[4] = {{t.x, t.y, r, g, b, a, u0, v0},
                                                      {t.x + t.w, t.y, r, g, b, a, u1, v0},
                                                      {t.x + t.w, t.y + t.h, r, g, b, a, u1, v1},
                                                      {t.x, t.y + t.h, r, g, b, a, u0, v1}};
                _batcher.AddQuad(page, corners);
            }
            break;
        case Engine::DrawCommand::Kind::PushClip:
        {
            // Gathered quads belong to the old clip, but SDL applies the clip in force when they
            // are submitted, so they go out before it changes.
            _batcher.Flush();
            const auto& r = command.clip.rect;
            SDL_Rect rect{int(std::floor(r.x)), int(std::floor(r.y)), int(std::ceil(r.width)),
                          int(std::ceil(r.height))};
            if (!_clips.empty())
            {
                // A nested clip can only narrow its parent: 40x40 at (80,20) inside 100x50 at
                // (0,0) becomes 20x30 at (80,20). Without any overlap the size is set to zero, and
                // the entry is still pushed so that its PopClip finds it.
                SDL_Rect clipped{};
                if (!SDL_IntersectRect(&_clips.back(), &rect, &clipped))
                    clipped = SDL_Rect{rect.x, rect.y, 0, 0};
                rect = clipped;
            }
            _clips.push_back(rect);
            ApplyClip();
            break;
        }
        case Engine::DrawCommand::Kind::PopClip:
            _batcher.Flush();
            // A pop without a push is ignored.
            if (!_clips.empty())
                _clips.pop_back();
            ApplyClip();
            break;
        }
    }
    // The last batches are still gathered at this point; they have to be sent before the counts
    // are read and while the final clip still applies.
    _batcher.Flush();
    _stats.geometryBatches = _batcher.BatchCount();
    if (_countFewest)
        _stats.fewestBatches = _batcher.FewestBatches();
    // A list that ends with a clip open would otherwise limit what is drawn next.
    SDL_RenderSetClipRect(_renderer, nullptr);
    _texts.EndFrame();
}

// Call after Draw and before the frame is presented, since SDL does not promise the back buffer's
// content afterwards. On failure it returns false and puts the reason in error.
bool SdlDrawListRenderer::SavePng(const std::string& path, std::string& error)
{
    int width = 0, height = 0;
    if (SDL_GetRendererOutputSize(_renderer, &width, &height) != 0)
    {
        error = SDL_GetError();
        return false;
    }
    // The picture is the game's part of the window (without the bars of a full screen), which
    // is also what reading with no rectangle returns.
    SDL_Rect viewport{};
    SDL_RenderGetViewport(_renderer, &viewport);
    if (viewport.w > 0 && viewport.h > 0)
    {
        // The surface takes the size of what will be read: a smaller one would be written past its
        // end, and a larger one would keep an empty margin.
        width = viewport.w;
        height = viewport.h;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface)
    {
        error = SDL_GetError();
        return false;
    }
    // A scripted session names its pictures' folder; it need not exist yet on a fresh machine.
    std::error_code ignored;
    // A folder that cannot be made is not reported here; saving the file then fails and gives the
    // error.
    if (const auto folder = std::filesystem::path(path).parent_path(); !folder.empty())
        std::filesystem::create_directories(folder, ignored);
    // The surface and the read use the same pixel format, so rows land in it unconverted, spaced
    // by its pitch. When the read fails, the && keeps a blank picture from being saved.
    bool ok = SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                   surface->pitch) == 0 &&
              IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok)
        error = std::string("cannot write screenshot ") + path + ": " + SDL_GetError();
    // Reached on success and on failure alike, after the error text has been taken.
    SDL_FreeSurface(surface);
    return ok;
}

} // namespace ZembraHost
