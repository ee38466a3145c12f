/*
 * Turns sprite requests into textures and gathers small images onto shared pages. Get answers from
 * finished entries or hands a job to the workers; UploadFinished takes their results, copies them
 * into a page's pixels in memory and sends those to a staging texture, which SwapIn makes the one
 * drawn from. Blocks share the pages through ReserveBlock and WriteBlock, and BlockSource finds
 * where to draw them from. With _uploadBudget set, as while loading, sprites wait for their page;
 * without it they get a texture at once. BeginFrame carries out the reset Pack asks for when the
 * pages run out.
 */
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
    // The job function copies a rasteriser built on the disk cache's raw pointer (null without a
    // folder), so _diskCache has to outlive the workers.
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
    // The prune thread uses _diskCache through a raw pointer, and destroying a std::thread that is
    // still joinable ends the process, so this waits for the prune to finish.
    if (_pruner.joinable())
        _pruner.join();
    Clear();
}

// A thread that has ended stays joinable until it is joined, so a second call does nothing even
// when the first prune is long done.
void SdlSpriteCache::PruneDiskCache()
{
    if (!_diskCache || _pruner.joinable())
        return;
    _pruner =
        std::thread([cache = _diskCache.get(), since = _launched] { cache->Prune(DiskCacheBytes, since); });
}

// Tries a 4x4 block on a page first, then a texture of its own if no block can be had. The result
// points at _white, which the next call may overwrite.
const SdlSpriteCache::Entry* SdlSpriteCache::White()
{
    // Wherever the block is drawn from at the moment (a swap moves it onto the page), at its
    // middle, so filtering never reaches the block's edge.
    const auto fromBlock = [this]
    {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        if (!BlockSource(_whiteBlock->page, SDL_Rect{_whiteBlock->x, _whiteBlock->y, 4, 4}, texture, source))
            return false;
        // One white texel is left on each side: a block found at (10, 20) is sampled from (11, 21)
        // to (13, 23).
        _white = Entry{texture, SDL_FRect{float(source.x + 1), float(source.y + 1), 2, 2}, 4, 4};
        return true;
    };
    if (_whiteBlock && fromBlock())
        return &_white;
    // Reached without a usable block: the texture of its own made by an earlier call serves until
    // Clear.
    if (_white.texture)
        return &_white;
    if ((_whiteBlock = ReserveBlock(4, 4)))
    {
        const std::vector<std::uint8_t> white(std::size_t(4 * 4 * 4), 0xff);
        WriteBlock(_whiteBlock->page, SDL_Rect{_whiteBlock->x, _whiteBlock->y, 4, 4}, white.data());
        if (fromBlock())
            return &_white;
        _whiteBlock.reset();
    }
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

// Call before anything is drawn in the frame: a requested reset destroys the textures that earlier
// entries and batches refer to.
void SdlSpriteCache::BeginFrame()
{
    if (_resetRequested)
        Clear();
    _resetRequested = false;
}

// Voids every entry pointer and block handed out so far. Results still in _finished or with the
// workers survive, as do their _pending keys, so they are packed onto new pages later.
void SdlSpriteCache::Clear()
{
    for (auto& page : _pages)
    {
        // Packed but never shown: asked again when next drawn.
        for (const Page::Staged& staged : page.staged)
        {
            _pending.erase(staged.key);
            if (staged.interim)
                SDL_DestroyTexture(staged.interim);
        }
        if (page.texture)
            SDL_DestroyTexture(page.texture);
        if (page.staging)
            SDL_DestroyTexture(page.staging);
        for (const Page::Written& written : page.written)
            SDL_DestroyTexture(written.texture);
    }
    for (SDL_Texture* texture : _ownTextures)
        SDL_DestroyTexture(texture);
    // Page indices held in blocks mean nothing once the pages go, so the generation moves on only
    // when there were pages to lose.
    if (!_pages.empty())
        ++_generation;
    _pages.clear();
    _ownTextures.clear();
    _entries.clear();
    _white = Entry{};
    _whiteBlock.reset();
}

// Rounds up, so a raster is never smaller than asked, and nearby sizes share one raster: 100 gives
// log2 6.64, 26.6 quarter steps, rounded to 27, and 2^6.75 becomes 108.
int SdlSpriteCache::BucketSize(float pixels)
{
    // Written as a negation so that NaN also ends up at 16 instead of reaching the logarithm.
    if (!(pixels > 16.0f))
        return 16;
    // Quarter-octave steps.
    double steps = std::ceil(std::log2(double(pixels)) * 4.0);
    return int(std::ceil(std::exp2(steps / 4.0)));
}

// Fills shelves from left to right and opens the next one below the tallest region so far. Callers
// must keep w within PageSize, since only the height is refused here. The returned pointer holds
// only until another page is added.
SdlSpriteCache::Page* SdlSpriteCache::Pack(int w, int h, int& x, int& y)
{
    // The second attempt finds the page the first one added.
    for (int attempt = 0; attempt < 2; ++attempt)
    {
        for (auto& page : _pages)
        {
            // While loading, a full page takes nothing more, so it goes up once.
            if (page.full && _uploadBudget)
                continue;
            if (page.cursorX + w > PageSize)
            {
                page.shelfY += page.shelfHeight;
                page.cursorX = 0;
                page.shelfHeight = 0;
            }
            if (page.shelfY + h > PageSize)
            {
                // Only a hint once loading is over: the page is then tried again, as a lower
                // region may still fit.
                page.full = true;
                continue;
            }
            const std::size_t pageRow = std::size_t(PageSize) * 4;
            // Rows the page never used are clear, so the padding stays transparent.
            const std::size_t rowsNeeded = std::size_t(std::min(PageSize, page.shelfY + h));
            // Pixels grow in whole rows, so their size divided by the row size tells WriteBlock
            // and UploadPages how many rows exist.
            if (page.pixels.size() < pageRow * rowsNeeded)
                page.pixels.resize(pageRow * rowsNeeded, 0);
            x = page.cursorX;
            y = page.shelfY;
            page.regions.push_back(SDL_Rect{x, y, w, h});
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
        // Address space only: rows take memory as they are written.
        page.pixels.reserve(std::size_t(PageSize) * PageSize * 4);
        _pages.push_back(std::move(page));
    }
    return nullptr;
}

// The source is tightly packed while the page has full-width rows, hence a copy per row. The
// page's pixels must already reach down to the rectangle's last row.
void SdlSpriteCache::CopyIntoPixels(Page& page, const SDL_Rect& rect, const std::uint8_t* rgba)
{
    const std::size_t pageRow = std::size_t(PageSize) * 4;
    const std::size_t rowBytes = std::size_t(rect.w) * 4;
    for (int row = 0; row < rect.h; ++row)
        std::memcpy(page.pixels.data() + pageRow * std::size_t(rect.y + row) + std::size_t(rect.x) * 4,
                    rgba + rowBytes * std::size_t(row), rowBytes);
}

// Passing the whole page's pitch lets SDL pick the rectangle out of the wide rows. Returns the
// bytes sent, for the caller's budget: 100 by 50 pixels count as 20000.
std::size_t SdlSpriteCache::Stage(Page& page, const SDL_Rect& rect)
{
    const int pitch = PageSize * 4;
    SDL_UpdateTexture(page.staging, &rect,
                      page.pixels.data() + std::size_t(pitch) * std::size_t(rect.y) + std::size_t(rect.x) * 4,
                      pitch);
    return std::size_t(rect.w) * std::size_t(rect.h) * 4;
}

// Writes only to the page's pixels in memory; no texture changes yet. Null means the sprite is
// over half a page in a direction or no page has room, and Accept then gives it a texture for
// good.
SdlSpriteCache::Page* SdlSpriteCache::PlaceOnPage(const SpriteRasterDiskCache::Raster& raster,
                                                  SDL_FRect& source)
{
    const int pad = 2;
    int w = raster.width + pad, h = raster.height + pad;
    if (w > PageSize / 2 || h > PageSize / 2)
        return nullptr;
    int x = 0, y = 0;
    Page* page = Pack(w, h, x, y);
    if (!page)
        return nullptr;
    CopyIntoPixels(*page, SDL_Rect{x, y, raster.width, raster.height}, raster.pixels.data());
    // A new region is the page's last: staging reaches it in turn.
    source = {float(x), float(y), float(raster.width), float(raster.height)};
    return page;
}

// Only sets the space aside; WriteBlock fills it. The page is named by index because a pointer
// would not survive _pages growing.
std::optional<SdlSpriteCache::Block> SdlSpriteCache::ReserveBlock(int width, int height)
{
    if (width <= 0 || height <= 0 || width + BlockPad > PageSize || height + BlockPad > PageSize)
        return std::nullopt;
    int x = 0, y = 0;
    Page* page = Pack(width + BlockPad, height + BlockPad, x, y);
    if (!page)
        return std::nullopt;
    return Block{int(page - _pages.data()), x, y};
}

SDL_Texture* SdlSpriteCache::CreatePageTexture()
{
    // ABGR8888 names a packed 32-bit value, so on little-endian machines its bytes lie in memory
    // as red, green, blue, alpha.
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, PageSize, PageSize);
    if (texture)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

// Null until the page is first written to or swapped in. SwapIn replaces the texture, so ask again
// rather than keep it.
SDL_Texture* SdlSpriteCache::PageTexture(int page) const
{
    return page >= 0 && page < int(_pages.size()) ? _pages[std::size_t(page)].texture : nullptr;
}

// Keeps three things in step: the pixels in memory, which later uploads read, a staging texture
// that already has the old content, and what is drawn now. A rectangle that leaves the page is
// ignored.
void SdlSpriteCache::WriteBlock(int pageIndex, const SDL_Rect& rect, const std::uint8_t* rgba)
{
    if (pageIndex < 0 || pageIndex >= int(_pages.size()) || rect.w <= 0 || rect.h <= 0 || rect.x < 0 ||
        rect.y < 0 || rect.x + rect.w > PageSize || rect.y + rect.h > PageSize)
        return;
    Page& page = _pages[std::size_t(pageIndex)];
    const std::size_t pageRow = std::size_t(PageSize) * 4;
    if (page.pixels.size() < pageRow * std::size_t(rect.y + rect.h))
        page.pixels.resize(pageRow * std::size_t(rect.y + rect.h), 0);
    CopyIntoPixels(page, rect, rgba);
    // A staging texture that already has this rectangle's region takes the rectangle again.
    for (std::size_t region = 0; region < page.stagedRegions; ++region)
        if (SDL_HasIntersection(&page.regions[region], &rect))
        {
            page.restage.push_back(rect);
            break;
        }
    if (!page.texture)
    {
        // A page nothing has drawn from yet: its texture is filled as the page stands.
        page.texture = CreatePageTexture();
        const SDL_Rect used{0, 0, PageSize, int(page.pixels.size() / pageRow)};
        if (page.texture)
            SDL_UpdateTexture(page.texture, &used, page.pixels.data(), int(pageRow));
        return;
    }
    // Drawn from a texture of its own (new, so nothing waits) until the page goes up again.
    SDL_Texture* texture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, rect.w, rect.h);
    if (!texture)
        return;
    SDL_UpdateTexture(texture, nullptr, rgba, rect.w * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    page.written.push_back({rect, texture});
}

// Looks at the pages only: results waiting in _finished and jobs with the workers do not count,
// and no pages at all counts as settled.
bool SdlSpriteCache::PagesSettled() const
{
    return std::all_of(_pages.begin(), _pages.end(),
                       [](const Page& page) { return page.staged.empty() && page.written.empty(); });
}

bool SdlSpriteCache::BlockSource(int pageIndex, const SDL_Rect& rect, SDL_Texture*& texture,
                                 SDL_Rect& source) const
{
    if (pageIndex < 0 || pageIndex >= int(_pages.size()) || !_pages[std::size_t(pageIndex)].texture)
        return false;
    const Page& page = _pages[std::size_t(pageIndex)];
    // Newest first, so the latest of several writes to one place wins. A write must cover the
    // whole rectangle: with one at (100, 40) sized 20 by 20, a 4 by 4 request at (105, 45) reads
    // (5, 5) of its texture.
    for (auto written = page.written.rbegin(); written != page.written.rend(); ++written)
    {
        const SDL_Rect& w = written->rect;
        if (rect.x >= w.x && rect.y >= w.y && rect.x + rect.w <= w.x + w.w && rect.y + rect.h <= w.y + w.h)
        {
            texture = written->texture;
            source = {rect.x - w.x, rect.y - w.y, rect.w, rect.h};
            return true;
        }
    }
    texture = page.texture;
    source = rect;
    return true;
}

// Call only when staging holds all regions and rewrites. Entries move to the new texture before
// the old one and the interim ones are destroyed, so none is left pointing at a dead texture.
void SdlSpriteCache::SwapIn(Page& page)
{
    SDL_Texture* old = page.texture;
    // Both textures share one layout, so only the texture changes and the source rectangles stay
    // valid.
    if (old)
        for (auto& [path, sizes] : _entries)
            for (auto& [size, entry] : sizes)
                if (entry.texture == old)
                    entry.texture = page.staging;
    for (Page::Staged& staged : page.staged)
    {
        _entries[staged.path][staged.size] =
            Entry{page.staging, staged.source, staged.source.w, staged.source.h};
        _pending.erase(staged.key);
        if (staged.interim)
            SDL_DestroyTexture(staged.interim);
    }
    page.staged.clear();
    // The page now holds what was drawn from the writes' own textures.
    for (const Page::Written& written : page.written)
        SDL_DestroyTexture(written.texture);
    page.written.clear();
    // Queued draws may still read the old texture; the renderer keeps it until they are done.
    if (old)
        SDL_DestroyTexture(old);
    page.texture = page.staging;
    page.staging = nullptr;
}

// Spreads a page's upload over as many calls as it needs, with stagedRegions keeping the place.
// The deadline counts only after MinimumUploadBytes have gone up in this call, so even a late
// frame makes progress.
void SdlSpriteCache::UploadPages(bool loading, std::chrono::steady_clock::time_point deadline)
{
    const int pitch = PageSize * 4;
    const bool moreComing = !_finished.empty() || _workers->Outstanding() > 0;
    std::size_t uploadedBytes = 0;
    // Pages with sprites waiting for them go first: a page that only took glyphs shows them from
    // their own textures meanwhile, so it can wait.
    std::vector<Page*> order;
    for (Page& page : _pages)
        if (!page.staged.empty())
            order.push_back(&page);
    for (Page& page : _pages)
        if (page.staged.empty() && !page.written.empty())
            order.push_back(&page);
    for (Page* waiting : order)
    {
        Page& page = *waiting;
        const int usedRows = int(page.pixels.size() / std::size_t(pitch));
        if (!page.staging)
        {
            page.staging = CreatePageTexture();
            if (!page.staging)
                continue;
            // The count and rewrites left over belong to the previous staging texture. The new one
            // is empty and takes every region from the current pixels.
            page.stagedRegions = 0;
            page.restage.clear();
        }
        while (page.stagedRegions < page.regions.size() &&
               (uploadedBytes < MinimumUploadBytes || std::chrono::steady_clock::now() < deadline))
        {
            // With the clear pixels above and left of it too, so filtering at the region's edge
            // never reads a part of the texture nothing was written to.
            SDL_Rect region = page.regions[page.stagedRegions++];
            const int left = std::max(0, region.x - BlockPad), top = std::max(0, region.y - BlockPad);
            region = {left, top, region.x + region.w - left, std::min(region.y + region.h, usedRows) - top};
            if (region.h <= 0)
                continue;
            uploadedBytes += Stage(page, region);
        }
        // Rewrites wait until all regions are up. Taking them from the back is fine, since each
        // sends the pixels as they are now, not as they were at the write.
        while (page.stagedRegions == page.regions.size() && !page.restage.empty() &&
               (uploadedBytes < MinimumUploadBytes || std::chrono::steady_clock::now() < deadline))
        {
            const SDL_Rect rect = page.restage.back();
            page.restage.pop_back();
            uploadedBytes += Stage(page, rect);
        }
        // While loading, a page with room left is held back as long as more sprites may come, so
        // it is not swapped once per handful. The last, partly filled page goes in when none are
        // outstanding.
        if (page.stagedRegions < page.regions.size() || !page.restage.empty() ||
            (loading && moreComing && !page.full))
            continue;
        SwapIn(page);
    }
}

// Ends one job in one of four ways: failed, waiting on a page, waiting there with an interim
// texture, or in a texture of its own.
void SdlSpriteCache::Accept(SpriteRasterWorkers::Result& result)
{
    const SpriteRasterWorkers::Job& job = result.job;
    if (!result.raster)
    {
        _pending.erase(job.key);
        // Failure is kept per path, not per size, so Get stops asking for the sprite at any size
        // and the error is logged once.
        if (_failed.insert(job.path).second)
            Engine::Log::Error("Cannot rasterise sprite {0} ({1}): {2}", job.name, job.path, result.error);
        return;
    }
    const SpriteRasterDiskCache::Raster& raster = *result.raster;
    SDL_FRect source{};
    Page* page = PlaceOnPage(raster, source);
    // While loading, a sprite waits for its page. Later a frame cannot wait, so the sprite gets a
    // new texture of its own (too large for a page, or every page full: for good).
    if (page && _uploadBudget)
    {
        // The key stays in _pending until SwapIn, which keeps Get from ordering the same raster
        // again meanwhile.
        page->staged.push_back({job.key, job.path, {job.width, job.height}, source});
        return;
    }
    _pending.erase(job.key);
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                             raster.width, raster.height);
    if (texture)
    {
        SDL_UpdateTexture(texture, nullptr, raster.pixels.data(), raster.width * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        _entries[job.path][{job.width, job.height}] =
            Entry{texture, SDL_FRect{0, 0, float(raster.width), float(raster.height)}, float(raster.width),
                  float(raster.height)};
    }
    // Decides who frees the texture: with a page it is interim and goes at SwapIn or Clear,
    // otherwise it lasts until Clear.
    if (page)
        page->staged.push_back({job.key, job.path, {job.width, job.height}, source, texture});
    else if (texture)
        _ownTextures.push_back(texture);
}

void SdlSpriteCache::UploadFinished()
{
    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    for (auto& result : _workers->TakeFinished(!_uploadBudget && !_pending.empty()))
        _finished.push_back(std::move(result));
    // Packing is a copy per sprite; the page uploads after it cost about as much again.
    const auto from = _uploadBudget && _frameStart ? std::min(*_frameStart, started) : started;
    // With a budget of 8 ms, packing stops starting new sprites 4 ms after from, and uploads may
    // run until 8 ms. Without a budget every finished sprite is packed.
    const auto packBudget = _uploadBudget ? *_uploadBudget / 2 : Clock::duration::max();
    bool packedOne = false;
    // One sprite is packed even when the time is already gone, so slow frames cannot stall
    // loading.
    while (!_finished.empty() && (!packedOne || Clock::now() - from < packBudget))
    {
        Accept(_finished.front());
        _finished.pop_front();
        packedOne = true;
    }
    UploadPages(_uploadBudget.has_value(),
                _uploadBudget ? from + *_uploadBudget : started + LaterUploadBudget);
}

// Compares widths only, which is enough as the sizes of one sprite share its aspect. With 64 and
// 128 ready, a request for 90 gets 64, the gaps being 26 and 38.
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

// Returns the exact size if ready; otherwise orders it once and returns the closest size at hand,
// or null if there is none. Callers must therefore cope with null and with a raster of another
// size.
const SdlSpriteCache::Entry* SdlSpriteCache::Get(const Engine::SpriteData& sprite, Engine::Vec2 rasterSize)
{
    if (sprite.sourcePath.empty() || _failed.count(sprite.sourcePath))
        return nullptr;
    float aspect = sprite.size.y > 0 ? sprite.size.x / sprite.size.y : 1.0f;
    float longest = std::max(std::fabs(rasterSize.x), std::fabs(rasterSize.y));
    int bucket = std::min(BucketSize(longest), 4096);
    // The longer side takes the bucket and the other follows the sprite's aspect: a 200 by 100
    // sprite wanted at 100 by 50 gets bucket 108, so 108 by 54. Very thin sprites keep at least
    // one pixel.
    int width = aspect >= 1.0f ? bucket : std::max(1, int(std::lround(float(bucket) * aspect)));
    int height = aspect >= 1.0f ? std::max(1, int(std::lround(float(bucket) / aspect))) : bucket;
    if (auto sizes = _entries.find(sprite.sourcePath); sizes != _entries.end())
        if (auto it = sizes->second.find({width, height}); it != sizes->second.end())
            return &it->second;
    std::string key = sprite.sourcePath + "@" + std::to_string(width) + "x" + std::to_string(height);
    // Only the first request for a size inserts its key, so asking every frame submits one job.
    // The set has its own copy, which leaves the key free to be moved.
    if (_pending.insert(key).second)
        _workers->Submit({std::move(key), sprite.sourcePath, sprite.name, width, height});
    return ClosestReady(sprite.sourcePath, width);
}

} // namespace ZembraHost
