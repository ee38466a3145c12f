#pragma once
// Rasterises sprites (SVG or PNG) at the size they are shown and packs them into atlas pages,
// so a frame's quads from one page go to the GPU in one call. Sizes are bucketed in steps of
// about 19% so a sprite that pulses or tweens is not rasterised again every frame. Rasterised SVGs
// are kept on disk between launches when a cache folder is given.
//
// The pixels are made on worker threads; the main thread only packs and uploads them. A page the
// renderer has drawn from is never written again (under software GL that waits for every queued
// draw): its pixels are kept here too, and a page that gains sprites after it was drawn is
// uploaded whole into a fresh texture instead.
//
// Pages are shared: the glyph atlas and the white square of plain-colour quads borrow blocks of
// them, so sprites, texts and flat panels of a layer go out in one geometry batch. A block written
// after its page was drawn from follows the sprites' rule: it is drawn from a small texture of its
// own until the page, uploaded again through staging, is swapped in with it.
#include "engine/render/Sprite.h"
#include "hosts/sdl/SpriteRasterDiskCache.h"
#include "hosts/sdl/SpriteRasterWorkers.h"

#include <SDL.h>
#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace ZembraHost
{

class SdlSpriteCache
{
public:
    struct Entry
    {
        SDL_Texture* texture = nullptr;
        SDL_FRect source{}; // pixel rect inside the texture
        float width = 0.0f, height = 0.0f;
    };

    // An empty cache folder keeps nothing between launches.
    SdlSpriteCache(SDL_Renderer* renderer, std::filesystem::path diskCacheFolder = {},
                   int workerThreads = SpriteRasterWorkers::DefaultThreadCount());
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    // The texture region for the sprite shown at about rasterSize pixels, asked of the workers when
    // it is new. Until it is uploaded: the same sprite at another size when one is ready, else
    // nullptr. Also nullptr when the source cannot be read (logged once per file).
    const Entry* Get(const Engine::SpriteData& sprite, Engine::Vec2 rasterSize);
    // A small white square, for quads drawn in a plain colour (on a page once one has room).
    const Entry* White();

    // A rectangle of a page lent to another atlas (the glyphs).
    struct Block
    {
        int page = 0;
        int x = 0, y = 0;
    };
    // Room for width x height pixels on a page, opening a page when needed; nothing when it is
    // larger than a page or every page is full (the pages then start over next frame).
    std::optional<Block> ReserveBlock(int width, int height);
    // Writes a rectangle of a page (RGBA bytes, rows packed) that a block reserved: kept with the
    // page's pixels, and drawable at once (see BlockSource).
    void WriteBlock(int page, const SDL_Rect& rect, const std::uint8_t* rgba);
    // Where to draw a rectangle of a page from now: the page's texture, or the texture of a
    // write still on its way to it (source then counts from that texture's corner). False when
    // the page has no texture yet.
    bool BlockSource(int page, const SDL_Rect& rect, SDL_Texture*& texture, SDL_Rect& source) const;
    // The texture draws of a page read now (it changes when a page is swapped), or nullptr.
    SDL_Texture* PageTexture(int page) const;
    // Counts the times every page was dropped: blocks reserved before the change are gone.
    unsigned PagesGeneration() const { return _generation; }
    static constexpr int PageSize = 2048;
    // Clear pixels kept around a block, as around a sprite.
    static constexpr int BlockPad = 2;

    // Call before drawing a frame; applies a pending reset of full pages.
    void BeginFrame();
    // Call after asking for the frame's sprites and before its first draw: uploads what the
    // workers finished. Without a budget it first waits for everything asked, so the frame is
    // complete; with one it stops uploading once the budget is spent and leaves the rest for the
    // next frames.
    void UploadFinished();
    void SetUploadBudget(std::optional<std::chrono::microseconds> budget) { _uploadBudget = budget; }
    // The budget counts from the frame's start when given, so a frame whose step already took long
    // uploads only the least (one sprite and one chunk of rows, so loading still moves on).
    void SetFrameStart(std::chrono::steady_clock::time_point start) { _frameStart = start; }
    // Sprites asked for and not uploaded yet.
    bool HasPending() const { return !_pending.empty(); }
    // True when every page's texture holds all its sprites and blocks (nothing drawn from a texture
    // of its own on the way to a page).
    bool PagesSettled() const;
    // Trims the disk cache to its size cap in the background, least recently used first, keeping
    // whatever this launch has used; call once the first screen is complete.
    void PruneDiskCache();
    void Clear();

    static constexpr std::uintmax_t DiskCacheBytes = std::uintmax_t(160) << 20;

    static int BucketSize(float pixels);

private:
    struct Page
    {
        // What draws read. Never written once drawn from: under software GL that waits for every
        // queued draw.
        SDL_Texture* texture = nullptr;
        // The page's next texture, filled a few rows a frame and swapped in whole; no draw reads it.
        SDL_Texture* staging = nullptr;
        // What was packed here (sprites and blocks, with their padding), in order: the only parts
        // of a page with pixels worth uploading. A shelf packer leaves most of a page's width and
        // height empty, so whole rows cost three to four times the bytes.
        std::vector<SDL_Rect> regions;
        std::size_t stagedRegions = 0; // regions already in staging
        // Writes into regions staging already has (glyphs into the glyph atlas's block): only
        // they go up again, not the whole block.
        std::vector<SDL_Rect> restage;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
        // The page's pixels (PageSize wide, as many rows as are used).
        std::vector<std::uint8_t> pixels;
        bool full = false; // a sprite had to go to another page
        // Packed here, drawn from the page once it is swapped in; until then not at all, or from
        // a small texture of its own when a frame cannot wait.
        struct Staged
        {
            std::string key, path;
            std::pair<int, int> size;
            SDL_FRect source;
            SDL_Texture* interim = nullptr;
        };
        std::vector<Staged> staged;
        // Block writes made after the page was drawn from, drawn from their own textures (newest
        // last) until the page is uploaded again with them.
        struct Written
        {
            SDL_Rect rect;
            SDL_Texture* texture = nullptr;
        };
        std::vector<Written> written;
    };
    void Accept(SpriteRasterWorkers::Result& result);
    // Finds room for a w x h rectangle on a page (opening one when needed); nothing when all are full.
    Page* Pack(int w, int h, int& x, int& y);
    SDL_Texture* CreatePageTexture();
    // Copies tightly packed RGBA pixels into the page's own at the rectangle (its rows already there).
    static void CopyIntoPixels(Page& page, const SDL_Rect& rect, const std::uint8_t* rgba);
    // Sends one rectangle of the page's pixels to its staging texture; the bytes it sent.
    static std::size_t Stage(Page& page, const SDL_Rect& rect);
    // The page the raster was packed into, or nothing.
    Page* PlaceOnPage(const SpriteRasterDiskCache::Raster& raster, SDL_FRect& source);
    // Fills staging textures until the deadline (at least one chunk a frame) and swaps in the
    // complete ones; while the loading screen is up, a page is swapped in once it is full or
    // nothing more is on its way, so each is uploaded about once.
    void UploadPages(bool loading, std::chrono::steady_clock::time_point deadline);
    void SwapIn(Page& page);
    const Entry* ClosestReady(const std::string& path, int width) const;

    SDL_Renderer* _renderer;
    std::unique_ptr<SpriteRasterDiskCache> _diskCache;
    std::map<std::string, std::map<std::pair<int, int>, Entry>> _entries; // by path, then size
    std::set<std::string> _pending;                                       // path@WxH asked of the workers
    std::deque<SpriteRasterWorkers::Result> _finished;                    // made, not yet uploaded
    std::optional<std::chrono::microseconds> _uploadBudget;
    std::optional<std::chrono::steady_clock::time_point> _frameStart;
    std::vector<Page> _pages;
    std::vector<SDL_Texture*> _ownTextures;
    std::set<std::string> _failed;
    bool _resetRequested = false;
    Entry _white;
    std::optional<Block> _whiteBlock;
    unsigned _generation = 0;

    static constexpr int MaxPages = 6;
    // A frame that has no time left still uploads this much, so loading moves on.
    static constexpr std::size_t MinimumUploadBytes = std::size_t(128) * PageSize * 4;
    // After loading, sprites show at once from their own textures; the pages catch up this fast.
    static constexpr std::chrono::microseconds LaterUploadBudget{4000};
    const std::filesystem::file_time_type _launched = std::filesystem::file_time_type::clock::now();
    // Last, so the threads are joined before anything they could reach goes.
    std::thread _pruner;
    std::unique_ptr<SpriteRasterWorkers> _workers;
};

} // namespace ZembraHost
