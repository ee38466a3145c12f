#include "hosts/sdl/SdlSpriteCache.h"

#include "engine/base/Log.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>

namespace ZembraHost
{

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer) : _renderer(renderer) {}

SdlSpriteCache::~SdlSpriteCache()
{
    Clear();
}

const SdlSpriteCache::Entry* SdlSpriteCache::White()
{
    if (_white.texture)
        return &_white;
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    if (!texture)
        return nullptr;
    std::vector<Uint32> pixels(16, 0xffffffffu);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 4 * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _ownTextures.push_back(texture);
    // Sample the middle so filtering never reaches an edge.
    _white = Entry{texture, SDL_FRect{1, 1, 2, 2}, 4, 4};
    return &_white;
}

void SdlSpriteCache::BeginFrame()
{
    if (_resetRequested)
        Clear();
    _resetRequested = false;
}

void SdlSpriteCache::Clear()
{
    for (auto& page : _pages)
        SDL_DestroyTexture(page.texture);
    for (SDL_Texture* texture : _ownTextures)
        SDL_DestroyTexture(texture);
    _pages.clear();
    _ownTextures.clear();
    _entries.clear();
    _white = Entry{};
}

int SdlSpriteCache::BucketSize(float pixels)
{
    if (!(pixels > 16.0f))
        return 16;
    // Quarter-octave steps.
    double steps = std::ceil(std::log2(double(pixels)) * 4.0);
    return int(std::ceil(std::exp2(steps / 4.0)));
}

SDL_Surface* SdlSpriteCache::Rasterise(const std::string& path, int width, int height)
{
    bool isSvg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    SDL_Surface* loaded = nullptr;
    if (isSvg)
    {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (rw)
        {
            loaded = IMG_LoadSizedSVG_RW(rw, width, height);
            SDL_RWclose(rw);
        }
    }
    else
        loaded = IMG_Load(path.c_str());
    if (!loaded)
        return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

bool SdlSpriteCache::PlaceOnPage(SDL_Surface* surface, Entry& entry)
{
    const int pad = 2;
    int w = surface->w + pad, h = surface->h + pad;
    if (w > PageSize / 2 || h > PageSize / 2)
        return false;
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        for (auto& page : _pages)
        {
            if (page.cursorX + w > PageSize)
            {
                page.shelfY += page.shelfHeight;
                page.cursorX = 0;
                page.shelfHeight = 0;
            }
            if (page.shelfY + h > PageSize)
                continue;
            SDL_Rect target{page.cursorX, page.shelfY, surface->w, surface->h};
            SDL_UpdateTexture(page.texture, &target, surface->pixels, surface->pitch);
            entry.texture = page.texture;
            entry.source = {float(target.x), float(target.y), float(target.w), float(target.h)};
            page.cursorX += w;
            page.shelfHeight = std::max(page.shelfHeight, h);
            return true;
        }
        if (int(_pages.size()) >= MaxPages)
        {
            // Every page is full: start over next frame (this frame's batches still use them).
            _resetRequested = true;
            return false;
        }
        Page page;
        page.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                         PageSize, PageSize);
        if (!page.texture)
            return false;
        SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
        std::vector<Uint32> clear(std::size_t(PageSize) * 16, 0);
        for (int y = 0; y < PageSize; y += 16)
        {
            SDL_Rect band{0, y, PageSize, 16};
            SDL_UpdateTexture(page.texture, &band, clear.data(), PageSize * 4);
        }
        _pages.push_back(page);
    }
    return false;
}

const SdlSpriteCache::Entry* SdlSpriteCache::Get(const Engine::SpriteData& sprite, Engine::Vec2 rasterSize)
{
    if (sprite.sourcePath.empty() || _failed.count(sprite.sourcePath))
        return nullptr;
    float aspect = sprite.size.y > 0 ? sprite.size.x / sprite.size.y : 1.0f;
    float longest = std::max(std::fabs(rasterSize.x), std::fabs(rasterSize.y));
    int bucket = std::min(BucketSize(longest), 4096);
    int width = aspect >= 1.0f ? bucket : std::max(1, int(std::lround(float(bucket) * aspect)));
    int height = aspect >= 1.0f ? std::max(1, int(std::lround(float(bucket) / aspect))) : bucket;
    std::string key = sprite.sourcePath + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (auto it = _entries.find(key); it != _entries.end())
        return &it->second;

    SDL_Surface* surface = Rasterise(sprite.sourcePath, width, height);
    if (!surface)
    {
        _failed[sprite.sourcePath] = true;
        Engine::Log::Error("Cannot rasterise sprite {0} ({1}): {2}", sprite.name, sprite.sourcePath,
                           IMG_GetError());
        return nullptr;
    }
    Entry entry;
    entry.width = float(surface->w);
    entry.height = float(surface->h);
    if (!PlaceOnPage(surface, entry))
    {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(_renderer, surface);
        if (texture)
        {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            _ownTextures.push_back(texture);
            entry.texture = texture;
            entry.source = {0, 0, float(surface->w), float(surface->h)};
        }
    }
    SDL_FreeSurface(surface);
    if (!entry.texture)
        return nullptr;
    return &(_entries[key] = entry);
}

} // namespace ZembraHost
