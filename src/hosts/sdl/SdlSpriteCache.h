#pragma once
// Rasterises sprites (SVG or PNG) at the size they are shown and packs them into atlas pages,
// so a frame's quads from one page go to the GPU in one call. Sizes are bucketed in steps of
// about 19% so a sprite that pulses or tweens is not rasterised again every frame. Rasterised SVGs
// are kept on disk between launches when a cache folder is given.
#include "engine/render/Sprite.h"
#include "hosts/sdl/SpriteRasterDiskCache.h"

#include <SDL.h>
#include <map>
#include <memory>
#include <optional>
#include <string>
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
    SdlSpriteCache(SDL_Renderer* renderer, std::filesystem::path diskCacheFolder = {});
    ~SdlSpriteCache();
    SdlSpriteCache(const SdlSpriteCache&) = delete;
    SdlSpriteCache& operator=(const SdlSpriteCache&) = delete;

    // The texture region for the sprite shown at about rasterSize pixels; nullptr when the
    // source cannot be read (logged once per file).
    const Entry* Get(const Engine::SpriteData& sprite, Engine::Vec2 rasterSize);
    // A small white square, for quads drawn in a plain colour.
    const Entry* White();
    // Call before drawing a frame; applies a pending reset of full pages.
    void BeginFrame();
    void Clear();

    static int BucketSize(float pixels);

private:
    struct Page
    {
        SDL_Texture* texture = nullptr;
        int shelfY = 0, shelfHeight = 0, cursorX = 0;
    };
    SDL_Surface* Rasterise(const std::string& path, int width, int height);
    SDL_Surface* RasteriseSvg(const std::string& path, int width, int height);
    bool PlaceOnPage(SDL_Surface* surface, Entry& entry);

    SDL_Renderer* _renderer;
    std::optional<SpriteRasterDiskCache> _diskCache;
    std::map<std::string, std::optional<std::string>> _svgSources;
    std::map<std::string, Entry> _entries;
    std::vector<Page> _pages;
    std::vector<SDL_Texture*> _ownTextures;
    std::map<std::string, bool> _failed;
    bool _resetRequested = false;
    Entry _white;
    static constexpr int PageSize = 2048;
    static constexpr int MaxPages = 6;
};

} // namespace ZembraHost
