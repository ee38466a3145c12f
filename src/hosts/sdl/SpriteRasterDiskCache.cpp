/*
 * Each raster is one file: a fixed header, then packed RGBA rows. Store packs and hashes the
 * pixels before writing them; Load accepts a file only when its header repeats the request and the
 * pixel hash matches. Both find the file through EntryPath, so the source hash and the requested
 * size must agree on both sides. The object holds only the folder path, so what threads and
 * processes share is the files themselves, and Prune judges age by the write times that Load
 * renews.
 */
#include "hosts/sdl/SpriteRasterDiskCache.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fmt/format.h>
#include <fstream>
#include <random>

namespace ZembraHost
{

namespace
{

// Load compares this and the version before using an entry, so a change to EntryHeader or to the
// pixel layout needs a new FormatVersion; older entries then fail the check and are deleted when
// next loaded.
constexpr std::array<char, 4> Magic = {'Z', 'S', 'P', 'R'};
constexpr std::uint32_t FormatVersion = 1;
// Bounds what a header can make Load allocate: 8192 * 8192 * 4 bytes, or 256 MiB.
constexpr int LargestSide = 8192;

// Written and read as raw memory, so the order and width of the fields are the file format. They
// add up to 40 bytes (4 + 4 + 8 + 16 + 8), and both 64-bit fields fall on multiples of 8.
struct EntryHeader
{
    std::array<char, 4> magic{};
    std::uint32_t version = 0;
    std::uint64_t sourceHash = 0;
    std::uint32_t width = 0, height = 0;             // as asked for
    std::uint32_t rasterWidth = 0, rasterHeight = 0; // as made
    std::uint64_t pixelHash = 0;
};

bool SizeIsSane(int width, int height)
{
    return width > 0 && height > 0 && width <= LargestSide && height <= LargestSide;
}

} // namespace

SpriteRasterDiskCache::SpriteRasterDiskCache(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::uint64_t SpriteRasterDiskCache::ContentHash(std::string_view bytes, std::uint64_t seed)
{
    // FNV-1a over 8-byte words: the pixel checks hash megabytes on every warm start.
    constexpr std::uint64_t Prime = 1099511628211ull;
    // A seed of 0 keeps the plain starting value; another seed gives the same bytes a different
    // hash.
    std::uint64_t hash = 14695981039346656037ull ^ seed;
    std::size_t index = 0;
    for (; index + 8 <= bytes.size(); index += 8)
    {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + index, 8);
        hash = (hash ^ word) * Prime;
        // A multiplication carries changes only towards higher bits; folding the top bits back
        // lets them reach the low ones.
        hash ^= hash >> 29;
    }
    // The last bytes, seven at most, go in singly: 19 bytes make two words and three single steps.
    for (; index < bytes.size(); ++index)
        hash = (hash ^ std::uint8_t(bytes[index])) * Prime;
    return (hash ^ bytes.size()) * Prime;
}

std::filesystem::path SpriteRasterDiskCache::EntryPath(std::uint64_t sourceHash, int width, int height) const
{
    // The hash is padded to 16 hex digits: 0xab at 64x32 gives 00000000000000ab-64x32.raster.
    // Prune recognises entries by this ending.
    return _folder / fmt::format("{:016x}-{}x{}.raster", sourceHash, width, height);
}

std::optional<SpriteRasterDiskCache::Raster> SpriteRasterDiskCache::Load(std::uint64_t sourceHash, int width,
                                                                         int height) const
{
    if (!SizeIsSane(width, height))
        return std::nullopt;
    const std::filesystem::path path = EntryPath(sourceHash, width, height);
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    EntryHeader header;
    Raster raster;
    // The chain stops at the first failure, so the fields of a header cut short are not compared.
    // A raster side too large for int turns negative in the cast, and SizeIsSane refuses it.
    bool valid = bool(in.read(reinterpret_cast<char*>(&header), sizeof header)) && header.magic == Magic &&
                 header.version == FormatVersion && header.sourceHash == sourceHash &&
                 header.width == std::uint32_t(width) && header.height == std::uint32_t(height) &&
                 SizeIsSane(int(header.rasterWidth), int(header.rasterHeight));
    if (valid)
    {
        raster.width = int(header.rasterWidth);
        raster.height = int(header.rasterHeight);
        const std::size_t pixelBytes = std::size_t(raster.width) * std::size_t(raster.height) * 4;
        raster.pixels.resize(pixelBytes);
        // The file must end right after the pixels: a short one fails the read, and one extra byte
        // fails the peek.
        valid = bool(in.read(reinterpret_cast<char*>(raster.pixels.data()), std::streamsize(pixelBytes))) &&
                in.peek() == std::char_traits<char>::eof() &&
                header.pixelHash == ContentHash(std::string_view(
                                        reinterpret_cast<const char*>(raster.pixels.data()), pixelBytes));
    }
    // Closed before the removal below, because some platforms refuse to delete an open file.
    in.close();
    std::error_code ignored;
    if (!valid)
    {
        std::filesystem::remove(path, ignored);
        return std::nullopt;
    }
    // Marks the entry as used, so pruning drops entries nobody has drawn for longest.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
    return raster;
}

bool SpriteRasterDiskCache::Store(std::uint64_t sourceHash, int width, int height, int rasterWidth,
                                  int rasterHeight, const std::uint8_t* pixels, std::size_t pitch) const
{
    const std::size_t rowBytes = std::size_t(rasterWidth) * 4;
    if (!SizeIsSane(width, height) || !SizeIsSane(rasterWidth, rasterHeight) || !pixels || pitch < rowBytes)
        return false;
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error)
        return false;
    std::vector<std::uint8_t> packed(rowBytes * std::size_t(rasterHeight));
    for (int row = 0; row < rasterHeight; ++row)
        std::memcpy(packed.data() + rowBytes * std::size_t(row), pixels + pitch * std::size_t(row), rowBytes);
    EntryHeader header;
    header.magic = Magic;
    header.version = FormatVersion;
    header.sourceHash = sourceHash;
    header.width = std::uint32_t(width);
    header.height = std::uint32_t(height);
    header.rasterWidth = std::uint32_t(rasterWidth);
    header.rasterHeight = std::uint32_t(rasterHeight);
    header.pixelHash =
        ContentHash(std::string_view(reinterpret_cast<const char*>(packed.data()), packed.size()));

    const std::filesystem::path path = EntryPath(sourceHash, width, height);
    // A name of its own per writer: two games starting at once never write into one temporary.
    std::filesystem::path temporary = path;
    temporary += fmt::format(".{:08x}.tmp", std::random_device{}());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(packed.data()), std::streamsize(packed.size()));
        out.close();
        // A failed open, write or final flush in close leaves the stream in a failed state, so one
        // test covers them.
        if (!out)
        {
            std::filesystem::remove(temporary, error);
            return false;
        }
    }
    // The rename replaces an entry already there, so when two writers make the same one, the later
    // rename stays.
    std::filesystem::rename(temporary, path, error);
    if (error)
    {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

std::uintmax_t SpriteRasterDiskCache::Prune(std::uintmax_t maxBytes,
                                            std::filesystem::file_time_type keepUsedSince) const
{
    struct Found
    {
        std::filesystem::path path;
        std::filesystem::file_time_type used;
        std::uintmax_t bytes = 0;
    };
    std::vector<Found> entries;
    std::uintmax_t total = 0;
    std::error_code error;
    // Only this folder's own files, never below it: whatever else lives there is not ours.
    for (auto it = std::filesystem::directory_iterator(_folder, error);
         !error && it != std::filesystem::end(it); it.increment(error))
    {
        std::error_code entryError;
        if (!it->is_regular_file(entryError) || entryError)
            continue;
        const std::filesystem::path& path = it->path();
        const std::string name = path.filename().string();
        const bool isEntry = name.size() > 7 && name.compare(name.size() - 7, 7, ".raster") == 0;
        const bool isTemporary = name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0 &&
                                 name.find(".raster.") != std::string::npos;
        if (!isEntry && !isTemporary)
            continue;
        const auto used = it->last_write_time(entryError);
        const auto bytes = it->file_size(entryError);
        if (entryError)
            continue;
        if (isTemporary)
        {
            // A newer temporary may belong to a writer still at work. Temporaries do not count
            // towards total either way.
            if (used < keepUsedSince)
                std::filesystem::remove(path, entryError);
            continue;
        }
        entries.push_back({path, used, bytes});
        total += bytes;
    }
    std::sort(entries.begin(), entries.end(), [](const Found& a, const Found& b) { return a.used < b.used; });
    for (const Found& entry : entries)
    {
        // With entries of 40, 30 and 50 bytes, oldest first, and a cap of 90, total falls from 120
        // to 80 and the loop ends. The sort means that everything after an entry used since
        // keepUsedSince is at least as recent, so the answer can stay above maxBytes.
        if (total <= maxBytes || entry.used >= keepUsedSince)
            break;
        std::error_code removeError;
        if (std::filesystem::remove(entry.path, removeError))
            total -= entry.bytes;
    }
    return total;
}

} // namespace ZembraHost
