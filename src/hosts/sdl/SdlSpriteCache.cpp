#include "hosts/sdl/SdlSpriteCache.h"

#include "engine/base/Log.h"

#include <SDL_image.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace ZembraHost
{

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, std::filesystem::path diskCacheFolder)
    : _renderer(renderer)
{
    if (!diskCacheFolder.empty())
        _diskCache.emplace(std::move(diskCacheFolder));
}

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
    if (isSvg)
        return RasteriseSvg(path, width, height);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded)
        return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    return converted;
}

SDL_Surface* SdlSpriteCache::RasteriseSvg(const std::string& path, int width, int height)
{
    // Each source is read once a run; its hash names its entries in the disk cache.
    auto [source, inserted] = _svgSources.try_emplace(path);
    if (inserted)
    {
        std::ifstream in(path, std::ios::binary);
        if (in)
            source->second = std::string(std::istreambuf_iterator<char>(in), {});
    }
    if (!source->second)
    {
        IMG_SetError("cannot read %s", path.c_str());
        return nullptr;
    }
    const std::string& bytes = *source->second;
    // The rasteriser's version is part of the key: a newer SDL_image may draw the same file
    // differently.
    const SDL_version* image = IMG_Linked_Version();
    const std::uint64_t hash = SpriteRasterDiskCache::ContentHash(
        bytes, (std::uint64_t(image->major) << 16) | (std::uint64_t(image->minor) << 8) | image->patch);
    if (_diskCache)
        if (auto raster = _diskCache->Load(hash, width, height))
            if (SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, raster->width, raster->height, 32,
                                                                      SDL_PIXELFORMAT_ABGR8888))
            {
                const std::size_t rowBytes = std::size_t(raster->width) * 4;
                for (int row = 0; row < raster->height; ++row)
                    std::memcpy(static_cast<std::uint8_t*>(surface->pixels) +
                                    std::size_t(surface->pitch) * row,
                                raster->pixels.data() + rowBytes * std::size_t(row), rowBytes);
                return surface;
            }

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw)
        return nullptr;
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!loaded)
        return nullptr;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (converted && _diskCache)
        _diskCache->Store(hash, width, height, converted->w, converted->h,
                          static_cast<const std::uint8_t*>(converted->pixels), std::size_t(converted->pitch));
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
