#pragma once
// Keeps rasterised sprites between launches, so a warm start reads pixels instead of running the
// SVG rasteriser again. An entry is named by the source's content hash and the pixel size; it is
// written to a temporary file and renamed, so a kill mid-write leaves no half entry under the real
// name, and an entry that fails any check on reading (size, header, pixel checksum) is deleted and
// rebuilt by the caller, never drawn. Old entries are pruned by a size cap, least recently used
// first. Plain files and bytes: no SDL here; safe to use from several threads at once.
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

    // Keeps the folder's entries under maxBytes, dropping the least recently used first (a load
    // renews an entry's time, as a store sets it). An entry used since keepUsedSince (this
    // launch) is never dropped, nor is any file that is not an entry; a temporary left from before
    // keepUsedSince (a writer killed mid-write) is. Answers the bytes of entries left.
    std::uintmax_t Prune(std::uintmax_t maxBytes, std::filesystem::file_time_type keepUsedSince) const;

private:
    std::filesystem::path _folder;
};

} // namespace ZembraHost
