#pragma once
// Makes one sprite's pixels at a size: from the disk cache when it holds them, else with SDL_image
// (an SVG drawn at that size, a PNG decoded as it is), storing a rasterised SVG for next time.
// Safe to call from several threads at once: it keeps no state, and SDL keeps its error text per
// thread.
#include "hosts/sdl/SpriteRasterDiskCache.h"

#include <optional>
#include <string>

namespace ZembraHost
{

class SpriteRasteriser
{
public:
    // The disk cache may be null (nothing kept between launches).
    explicit SpriteRasteriser(const SpriteRasterDiskCache* diskCache) : _diskCache(diskCache) {}

    // RGBA pixels, rows packed; nothing (and the reason in error) when the file cannot be made.
    std::optional<SpriteRasterDiskCache::Raster> Make(const std::string& path, int width, int height,
                                                      std::string& error) const;

private:
    std::optional<SpriteRasterDiskCache::Raster> MakeSvg(const std::string& path, int width, int height,
                                                         std::string& error) const;

    const SpriteRasterDiskCache* _diskCache;
};

} // namespace ZembraHost
