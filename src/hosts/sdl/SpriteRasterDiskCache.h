#pragma once
// Keeps rasterised sprites between launches, so a warm start reads pixels instead of running the
// SVG rasteriser again. An entry is named by the source's content hash and the pixel size; it is
// written to a temporary file and renamed, so a kill mid-write leaves no half entry under the real
// name, and an entry that fails any check on reading (size, header, pixel checksum) is deleted and
// rebuilt by the caller, never drawn. Plain files and bytes: no SDL here.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace ZembraHost
{

class SpriteRasterDiskCache
{
public:
    // The folder is created on the first store; an unwritable folder only costs the cache.
    explicit SpriteRasterDiskCache(std::filesystem::path folder);

    // A 64-bit hash of the source's bytes (and of anything else that changes the pixels, such as
    // the rasteriser's version, when the caller folds it in).
    static std::uint64_t ContentHash(std::string_view bytes, std::uint64_t seed = 0);

    // What the rasteriser made for a requested size (it may round the other side differently).
    struct Raster
    {
        int width = 0, height = 0;
        std::vector<std::uint8_t> pixels; // RGBA, width * height * 4 bytes, rows packed
    };

    // The entry asked for at width x height, or nothing when it is missing or damaged; a damaged
    // entry is removed.
    std::optional<Raster> Load(std::uint64_t sourceHash, int width, int height) const;
    // Stores the raster made for a request of width x height: rows of raster width * 4 bytes, pitch
    // bytes apart; false when the entry could not be written.
    bool Store(std::uint64_t sourceHash, int width, int height, int rasterWidth, int rasterHeight,
               const std::uint8_t* pixels, std::size_t pitch) const;

    std::filesystem::path EntryPath(std::uint64_t sourceHash, int width, int height) const;

private:
    std::filesystem::path _folder;
};

} // namespace ZembraHost
