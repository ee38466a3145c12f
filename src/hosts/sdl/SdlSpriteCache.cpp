#include "hosts/sdl/SdlSpriteCache.h"

#include "engine/base/Log.h"
#include "hosts/sdl/SpriteRasteriser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace ZembraHost
{

SdlSpriteCache::SdlSpriteCache(SDL_Renderer* renderer, std::filesystem::path diskCacheFolder,
                               int workerThreads)
    : _renderer(renderer)
{
    if (!diskCacheFolder.empty())
        _diskCache = std::make_unique<SpriteRasterDiskCache>(std::move(diskCacheFolder));
    const SpriteRasteriser rasteriser(_diskCache.get());
    _workers = std::make_unique<SpriteRasterWorkers>(workerThreads,
                                                     [rasteriser](const SpriteRasterWorkers::Job& job)
                                                     {
                                                         SpriteRasterWorkers::Result result;
                                                         result.raster = rasteriser.Make(
                                                             job.path, job.width, job.height, result.error);
                                                         return result;
                                                     });
}

SdlSpriteCache::~SdlSpriteCache()
{
    // The workers go first: nothing may finish into a cache that is being torn down.
    _workers.reset();
    if (_pruner.joinable())
        _pruner.join();
    Clear();
}

void SdlSpriteCache::PruneDiskCache()
{
    if (!_diskCache || _pruner.joinable())
        return;
    _pruner =
        std::thread([cache = _diskCache.get(), since = _launched] { cache->Prune(DiskCacheBytes, since); });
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
    // Whatever the last frames drew from stays untouched from now on.
    for (Page& page : _pages)
        page.drawnFrom = true;
}

void SdlSpriteCache::Clear()
{
    for (auto& page : _pages)
    {
        // Packed but never shown: asked again when next drawn.
        for (const Page::Staged& staged : page.staged)
            _pending.erase(staged.key);
        SDL_DestroyTexture(page.texture);
    }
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

SdlSpriteCache::Page* SdlSpriteCache::PlaceOnPage(const SpriteRasterDiskCache::Raster& raster,
                                                  SDL_FRect& source)
{
    const int pad = 2;
    int w = raster.width + pad, h = raster.height + pad;
    if (w > PageSize / 2 || h > PageSize / 2)
        return nullptr;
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
            {
                page.full = true;
                continue;
            }
            const std::size_t pageRow = std::size_t(PageSize) * 4;
            const int bottom = page.shelfY + raster.height;
            // Rows the page never used are clear, so the padding stays transparent.
            const std::size_t rowsNeeded = std::size_t(std::min(PageSize, page.shelfY + h));
            if (page.pixels.size() < pageRow * rowsNeeded)
                page.pixels.resize(pageRow * rowsNeeded, 0);
            const std::size_t rowBytes = std::size_t(raster.width) * 4;
            for (int row = 0; row < raster.height; ++row)
                std::memcpy(page.pixels.data() + pageRow * std::size_t(page.shelfY + row) +
                                std::size_t(page.cursorX) * 4,
                            raster.pixels.data() + rowBytes * std::size_t(row), rowBytes);
            if (page.dirtyBottom <= page.dirtyTop)
            {
                page.dirtyTop = page.shelfY;
                page.dirtyBottom = bottom;
            }
            else
            {
                page.dirtyTop = std::min(page.dirtyTop, page.shelfY);
                page.dirtyBottom = std::max(page.dirtyBottom, bottom);
            }
            source = {float(page.cursorX), float(page.shelfY), float(raster.width), float(raster.height)};
            page.cursorX += w;
            page.shelfHeight = std::max(page.shelfHeight, h);
            return &page;
        }
        if (int(_pages.size()) >= MaxPages)
        {
            // Every page is full: start over next frame (this frame's batches still use them).
            _resetRequested = true;
            return nullptr;
        }
        Page page;
        page.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                         PageSize, PageSize);
        if (!page.texture)
            return nullptr;
        SDL_SetTextureBlendMode(page.texture, SDL_BLENDMODE_BLEND);
        _pages.push_back(std::move(page));
    }
    return nullptr;
}

void SdlSpriteCache::Publish(Page& page)
{
    for (Page::Staged& staged : page.staged)
    {
        _entries[staged.path][staged.size] =
            Entry{page.texture, staged.source, staged.source.w, staged.source.h};
        _pending.erase(staged.key);
    }
    page.staged.clear();
    page.dirtyTop = page.dirtyBottom = 0;
}

void SdlSpriteCache::UploadPages(bool mayDefer)
{
    const int pitch = PageSize * 4;
    const bool moreComing = !_finished.empty() || _workers->Outstanding() > 0;
    bool uploadedWhole = false;
    for (Page& page : _pages)
    {
        if (page.dirtyBottom <= page.dirtyTop)
            continue;
        if (!page.drawnFrom)
        {
            SDL_Rect rows{0, page.dirtyTop, PageSize, page.dirtyBottom - page.dirtyTop};
            SDL_UpdateTexture(page.texture, &rows,
                              page.pixels.data() + std::size_t(pitch) * std::size_t(page.dirtyTop), pitch);
            Publish(page);
            continue;
        }
        if (mayDefer && (uploadedWhole || (moreComing && !page.full)))
            continue;
        // Writing into a texture queued draws still read makes the renderer finish them first;
        // a fresh texture with the whole page costs one upload and no wait.
        SDL_Texture* fresh = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                               PageSize, PageSize);
        if (!fresh)
            continue;
        SDL_SetTextureBlendMode(fresh, SDL_BLENDMODE_BLEND);
        SDL_Rect used{0, 0, PageSize, int(page.pixels.size() / std::size_t(pitch))};
        SDL_UpdateTexture(fresh, &used, page.pixels.data(), pitch);
        for (auto& [path, sizes] : _entries)
            for (auto& [size, entry] : sizes)
                if (entry.texture == page.texture)
                    entry.texture = fresh;
        SDL_DestroyTexture(page.texture);
        page.texture = fresh;
        page.drawnFrom = false;
        Publish(page);
        uploadedWhole = mayDefer;
    }
}

void SdlSpriteCache::Accept(SpriteRasterWorkers::Result& result)
{
    const SpriteRasterWorkers::Job& job = result.job;
    if (!result.raster)
    {
        _pending.erase(job.key);
        if (_failed.insert(job.path).second)
            Engine::Log::Error("Cannot rasterise sprite {0} ({1}): {2}", job.name, job.path, result.error);
        return;
    }
    const SpriteRasterDiskCache::Raster& raster = *result.raster;
    SDL_FRect source{};
    if (Page* page = PlaceOnPage(raster, source))
    {
        page->staged.push_back({job.key, job.path, {job.width, job.height}, source});
        return;
    }
    _pending.erase(job.key);
    // Too large for a page (or every page full): a texture of its own, new, so no draw waits.
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             raster.width, raster.height);
    if (!texture)
        return;
    SDL_UpdateTexture(texture, nullptr, raster.pixels.data(), raster.width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    _ownTextures.push_back(texture);
    _entries[job.path][{job.width, job.height}] =
        Entry{texture, SDL_FRect{0, 0, float(raster.width), float(raster.height)}, float(raster.width),
              float(raster.height)};
}

void SdlSpriteCache::UploadFinished()
{
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    for (auto& result : _workers->TakeFinished(!_uploadBudget && !_pending.empty()))
        _finished.push_back(std::move(result));
    // Packing is a copy per sprite; the page uploads after it cost about as much again.
    const auto packBudget = _uploadBudget ? *_uploadBudget / 2 : Clock::duration::max();
    bool packedOne = false;
    while (!_finished.empty() && (!packedOne || Clock::now() - started < packBudget))
    {
        Accept(_finished.front());
        _finished.pop_front();
        packedOne = true;
    }
    UploadPages(_uploadBudget.has_value());
}

const SdlSpriteCache::Entry* SdlSpriteCache::ClosestReady(const std::string& path, int width) const
{
    auto sizes = _entries.find(path);
    if (sizes == _entries.end())
        return nullptr;
    const Entry* closest = nullptr;
    int closestGap = 0;
    for (const auto& [size, entry] : sizes->second)
    {
        const int gap = std::abs(size.first - width);
        if (!closest || gap < closestGap)
        {
            closest = &entry;
            closestGap = gap;
        }
    }
    return closest;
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
    if (auto sizes = _entries.find(sprite.sourcePath); sizes != _entries.end())
        if (auto it = sizes->second.find({width, height}); it != sizes->second.end())
            return &it->second;
    std::string key = sprite.sourcePath + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (_pending.insert(key).second)
        _workers->Submit({std::move(key), sprite.sourcePath, sprite.name, width, height});
    return ClosestReady(sprite.sourcePath, width);
}

} // namespace ZembraHost
