/*
 * Make sends SVG files through the disk cache and decodes other files directly. Freshly decoded
 * surfaces go through TakePixels, so callers get the same packed RGBA layout whether the pixels
 * were cached or just made. Failures come back as an empty optional with the reason in error.
 */
#include "hosts/sdl/SpriteRasteriser.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>

namespace ZembraHost
{
namespace
{

// Converts to RGBA and packs the rows; frees the surface.
std::optional<SpriteRasterDiskCache::Raster> TakePixels(SDL_Surface* loaded, std::string& error)
{
    // Null is accepted so that callers can pass a loader's result straight in.
    if (!loaded)
    {
        error = IMG_GetError();
        return std::nullopt;
    }
    // On little-endian machines this format lies in memory as the bytes R, G, B, A.
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted)
    {
        error = SDL_GetError();
        return std::nullopt;
    }
    SpriteRasterDiskCache::Raster raster;
    raster.width = converted->w;
    raster.height = converted->h;
    const std::size_t rowBytes = std::size_t(raster.width) * 4;
    raster.pixels.resize(rowBytes * std::size_t(raster.height));
    for (int row = 0; row < raster.height; ++row)
        std::memcpy(raster.pixels.data() + rowBytes * std::size_t(row),
                    static_cast<const std::uint8_t*>(converted->pixels) + std::size_t(converted->pitch) * row,
                    rowBytes);
    SDL_FreeSurface(converted);
    return raster;
}

} // namespace

std::optional<SpriteRasterDiskCache::Raster> SpriteRasteriser::Make(const std::string& path, int width,
                                                                    int height, std::string& error) const
{
    const bool isSvg = path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0;
    if (isSvg)
        return MakeSvg(path, width, height, error);
    // The requested size is not used here: the raster has the file's own dimensions.
    return TakePixels(IMG_Load(path.c_str()), error);
}

std::optional<SpriteRasterDiskCache::Raster> SpriteRasteriser::MakeSvg(const std::string& path, int width,
                                                                       int height, std::string& error) const
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        error = "cannot read " + path;
        return std::nullopt;
    }
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The rasteriser's version is part of the key: a newer SDL_image may draw the same file
    // differently.
    const SDL_version* image = IMG_Linked_Version();
    // The version is packed into the seed: 2.6.3 becomes 131072 + 1536 + 3 = 132611.
    const std::uint64_t hash = SpriteRasterDiskCache::ContentHash(
        bytes, (std::uint64_t(image->major) << 16) | (std::uint64_t(image->minor) << 8) | image->patch);
    if (_diskCache)
        if (auto raster = _diskCache->Load(hash, width, height))
            return raster;

    // The stream reads from bytes without copying, so bytes must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw)
    {
        error = SDL_GetError();
        return std::nullopt;
    }
    SDL_Surface* loaded = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    auto raster = TakePixels(loaded, error);
    // The entry is filed under the requested size, which the next Load will ask for, with the real
    // size beside it. Store's answer is ignored, since a failed write only means rasterising again
    // later.
    if (raster && _diskCache)
        _diskCache->Store(hash, width, height, raster->width, raster->height, raster->pixels.data(),
                          std::size_t(raster->width) * 4);
    return raster;
}

} // namespace ZembraHost
