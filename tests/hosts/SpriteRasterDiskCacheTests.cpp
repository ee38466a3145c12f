/*
 * Checks a disk cache of rasterised sprites, whose entries are found by a hash of the source and
 * the size that was asked for. The tests store a small raster, change or age the files behind the
 * cache's back, and look at what loading and pruning then do. A damaged entry must count as
 * missing and be deleted, so that it can be stored again. Pruning goes by file times compared with
 * the launch time, which is why its tests set those times by hand after storing.
 */
#include "hosts/sdl/SpriteRasterDiskCache.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <utility>
#include <vector>

using ZembraHost::SpriteRasterDiskCache;

namespace
{
// A fresh cache folder per test (not created: the cache makes it on its first store).
class SpriteRasterDiskCacheTest : public ::testing::Test
{
protected:
    // The random number keeps parallel or repeated runs apart. Members are initialised in the
    // order they are declared, so root must stay before folder and folder before cache.
    SpriteRasterDiskCacheTest()
        : root(std::filesystem::temp_directory_path() /
               ("zembra-raster-" + std::to_string(std::random_device{}()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())),
          folder(root / "Cache" / "Sprites"), cache(folder)
    {
    }
    ~SpriteRasterDiskCacheTest() override
    {
        // The error code keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    // A 3x2 raster whose every byte differs, in rows padded to 16 bytes as SDL surfaces may be.
    static std::vector<std::uint8_t> PaddedPixels()
    {
        // A row is 3 pixels of 4 bytes, 12 in all, followed by 4 bytes of 0xee. Any 0xee in a
        // loaded raster means that padding was stored.
        std::vector<std::uint8_t> rows(std::size_t{16} * 2, 0xee);
        for (int row = 0; row < 2; ++row)
            for (int byte = 0; byte < 12; ++byte)
                rows[std::size_t(row) * 16 + std::size_t(byte)] = std::uint8_t(row * 12 + byte + 1);
        return rows;
    }
    // The same pixels without padding: row 0 is 1 to 12 and row 1 is 13 to 24.
    static std::vector<std::uint8_t> PackedPixels()
    {
        std::vector<std::uint8_t> packed;
        for (int value = 1; value <= 24; ++value)
            packed.push_back(std::uint8_t(value));
        return packed;
    }

    // A missing folder sets the error code and counts as zero files.
    std::size_t FilesInFolder() const
    {
        std::error_code ec;
        std::size_t count = 0;
        for (auto it = std::filesystem::directory_iterator(folder, ec); !ec && it != std::filesystem::end(it);
             ++it)
            ++count;
        return count;
    }

    static constexpr std::uint64_t Source = 0x1234abcdull;
    std::filesystem::path root, folder;
    SpriteRasterDiskCache cache;
};

TEST_F(SpriteRasterDiskCacheTest, StoredRasterComesBackUnderItsSourceAndRequestedSize)
{
    const auto pixels = PaddedPixels();
    // Asked for 3x3, the rasteriser kept the aspect and made 3x2.
    ASSERT_TRUE(cache.Store(Source, 3, 3, 3, 2, pixels.data(), 16));
    auto loaded = cache.Load(Source, 3, 3);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->width, 3);
    EXPECT_EQ(loaded->height, 2);
    EXPECT_EQ(loaded->pixels, PackedPixels()) << "rows are stored without the surface's padding";
    EXPECT_EQ(FilesInFolder(), 1u) << "no temporary file is left behind";

    // Another source, or another size of the same source, is another entry.
    EXPECT_FALSE(cache.Load(Source + 1, 3, 3).has_value());
    EXPECT_FALSE(cache.Load(Source, 4, 3).has_value());
    // 3x2 is the size of the stored pixels, but nobody asked for it, so it finds nothing.
    EXPECT_FALSE(cache.Load(Source, 3, 2).has_value());
}

TEST_F(SpriteRasterDiskCacheTest, DamagedEntriesAreRemovedAndNeverReturned)
{
    struct Case
    {
        const char* name;
        // Edits the file's bytes in memory; the loop writes them back.
        std::function<void(std::string&)> damage;
    };
    // The flipped byte, the zeroed file, the changed magic and the changed size all keep the
    // file's length, so a check of the length alone would miss them.
    const std::vector<Case> cases = {
        {"cut short, as by a full disk", [](std::string& bytes) { bytes.resize(bytes.size() - 5); }},
        {"header only", [](std::string& bytes) { bytes.resize(40); }},
        {"empty", [](std::string& bytes) { bytes.clear(); }},
        {"one pixel byte flipped", [](std::string& bytes) { bytes[bytes.size() - 3] ^= 0x40; }},
        {"zeroed, as after a power cut", [](std::string& bytes) { bytes.assign(bytes.size(), '\0'); }},
        {"bytes after the pixels", [](std::string& bytes) { bytes += "junk"; }},
        {"another file's magic", [](std::string& bytes) { bytes[0] = 'P'; }},
        {"a size that does not match its name", [](std::string& bytes) { bytes[16] = 9; }},
    };
    const auto pixels = PaddedPixels();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(cache.Store(Source, 3, 3, 3, 2, pixels.data(), 16));
        const auto path = cache.EntryPath(Source, 3, 3);
        // The inner block closes the reader before the file is written again.
        std::string bytes;
        {
            std::ifstream in(path, std::ios::binary);
            bytes.assign(std::istreambuf_iterator<char>(in), {});
        }
        c.damage(bytes);
        // The temporary stream is flushed and closed at the end of this statement, so Load sees
        // all of the damage.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;

        EXPECT_FALSE(cache.Load(Source, 3, 3).has_value());
        EXPECT_FALSE(std::filesystem::exists(path)) << "a damaged entry is rebuilt, not kept";
        // Rebuilt, it reads back whole.
        ASSERT_TRUE(cache.Store(Source, 3, 3, 3, 2, pixels.data(), 16));
        auto rebuilt = cache.Load(Source, 3, 3);
        ASSERT_TRUE(rebuilt.has_value());
        EXPECT_EQ(rebuilt->pixels, PackedPixels());
        // Each case starts without an entry, so its Store has to write a new one.
        std::filesystem::remove(path);
    }
}

TEST_F(SpriteRasterDiskCacheTest, AWriteKilledHalfwayLeavesTheEntryMissingNotTorn)
{
    // A kill before the rename leaves only a partial temporary file beside the real name.
    std::filesystem::create_directories(folder);
    const auto path = cache.EntryPath(Source, 3, 3);
    // A temporary file is named after its entry, with a dot, some hex digits and .tmp added.
    std::ofstream(path.string() + ".0badf00d.tmp", std::ios::binary) << "ZSPR\x01";
    EXPECT_FALSE(cache.Load(Source, 3, 3).has_value());

    // An entry already there stays readable while another writer's temporary file sits beside it.
    const auto pixels = PaddedPixels();
    // Storing works although the leftover of the killed write is still in the folder.
    ASSERT_TRUE(cache.Store(Source, 3, 3, 3, 2, pixels.data(), 16));
    std::ofstream(path.string() + ".feedf00d.tmp", std::ios::binary) << "ZS";
    auto loaded = cache.Load(Source, 3, 3);
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->pixels, PackedPixels());
}

TEST_F(SpriteRasterDiskCacheTest, StoresThatCannotBeWrittenReportFailure)
{
    const auto pixels = PaddedPixels();
    // A file where the folder should be.
    std::filesystem::create_directories(root / "Cache");
    // Creating the cache folder cannot succeed while a plain file has its name.
    std::ofstream(folder) << "not a folder";
    EXPECT_FALSE(cache.Store(Source, 3, 3, 3, 2, pixels.data(), 16));
    // With the obstacle gone, the refusals below can only come from the arguments.
    std::filesystem::remove(folder);

    EXPECT_FALSE(cache.Store(Source, 3, 3, 3, 2, nullptr, 16)) << "no pixels";
    // A row needs 3 * 4 = 12 bytes, so a pitch of 8 would make rows overlap.
    EXPECT_FALSE(cache.Store(Source, 3, 3, 3, 2, pixels.data(), 8)) << "a pitch shorter than a row";
    EXPECT_FALSE(cache.Store(Source, 0, 3, 3, 2, pixels.data(), 16)) << "an empty request";
    EXPECT_FALSE(cache.Load(Source, 3, 3).has_value());
}

TEST(SpriteRasterDiskCacheHash, DiffersForEveryChangeThatChangesThePixels)
{
    const std::string svg = "<svg width='10' height='10'><rect width='10' height='10'/></svg>";
    std::string oneByteMore = svg + " ";
    std::string oneByteChanged = svg;
    // Replaces one byte in place, so the length stays the same and only the content can tell the
    // two apart.
    oneByteChanged[20] = '2';
    const auto base = SpriteRasterDiskCache::ContentHash(svg);
    EXPECT_EQ(base, SpriteRasterDiskCache::ContentHash(std::string(svg))) << "same bytes, same key";
    EXPECT_NE(base, SpriteRasterDiskCache::ContentHash(oneByteMore));
    EXPECT_NE(base, SpriteRasterDiskCache::ContentHash(oneByteChanged));
    // The version is part of the key, so rasters made by another rasteriser version are not found
    // again.
    EXPECT_NE(base, SpriteRasterDiskCache::ContentHash(svg, 0x020600)) << "another rasteriser version";
    // Both inputs are nothing but zero bytes, so the length has to influence the hash.
    EXPECT_NE(SpriteRasterDiskCache::ContentHash(std::string(8, '\0')),
              SpriteRasterDiskCache::ContentHash(std::string(16, '\0')))
        << "zeroed files of other lengths";
}

} // namespace

namespace
{
// Entries of one source at sizes 1x1 ... Nx1, each last used `hoursAgo[i]` hours before the launch.
struct PruneFixture
{
    // Refers to the cache of the running test, which must outlive this object.
    const SpriteRasterDiskCache& cache;
    std::filesystem::path folder;
    // Read once, so that all ages in a test are measured from the same moment.
    std::filesystem::file_time_type launch = std::filesystem::file_time_type::clock::now();

    std::filesystem::path Entry(int width) const { return cache.EntryPath(0xfeedull, width, 1); }
    // Stores a single row, so its byte count is also the pitch. The file time is set after
    // storing, since writing the file stamps it with the current time. A failed assertion leaves
    // only this helper, not the test that called it.
    void Add(int width, int hoursAgo) const
    {
        const std::vector<std::uint8_t> pixels(std::size_t(width) * 4, std::uint8_t(width));
        ASSERT_TRUE(cache.Store(0xfeedull, width, 1, width, 1, pixels.data(), pixels.size()));
        std::filesystem::last_write_time(Entry(width), launch - std::chrono::hours(hoursAgo));
    }
    // A negative age puts the file's time after the launch.
    void AddFile(const std::filesystem::path& path, int hoursAgo) const
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << std::string(4096, 'x');
        std::filesystem::last_write_time(path, launch - std::chrono::hours(hoursAgo));
    }
    std::uintmax_t Bytes(int width) const { return std::filesystem::file_size(Entry(width)); }
};
} // namespace

TEST_F(SpriteRasterDiskCacheTest, PruningDropsTheLeastRecentlyUsedEntriesUntilUnderTheCap)
{
    // From most to least recently used the widths are 3, 5, 1, 4, 2, so pruning must remove 2
    // first, then 4, 1 and 5.
    const PruneFixture fixture{cache, folder};
    // width -> hours since last use; widths 1..5, used in a shuffled order.
    const std::vector<std::pair<int, int>> ages = {{1, 30}, {2, 50}, {3, 10}, {4, 40}, {5, 20}};
    for (const auto& [width, hours] : ages)
        fixture.Add(width, hours);
    struct Case
    {
        const char* what;
        // Summing real file sizes keeps the caps right if the header changes. For 3, 5 and 1 the
        // cap is met exactly once 2 and 4 are gone, which shows that a total equal to the cap is
        // allowed.
        std::vector<int> capWidths; // the cap is these entries' bytes
        std::vector<int> kept;
    };
    const std::vector<Case> cases = {
        {"under the cap: nothing goes", {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}},
        {"room for the three most recent", {3, 5, 1}, {1, 3, 5}},
        {"room for the most recent only", {3}, {3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Puts back what the previous case pruned. This must come before the cap is added up,
        // because asking for the size of a missing file throws.
        for (const auto& [width, hours] : ages)
            if (!std::filesystem::exists(fixture.Entry(width)))
                fixture.Add(width, hours);
        std::uintmax_t cap = 0;
        for (int width : c.capWidths)
            cap += fixture.Bytes(width);
        const std::uintmax_t left = cache.Prune(cap, fixture.launch);
        std::uintmax_t keptBytes = 0;
        for (const auto& [width, hours] : ages)
        {
            const bool kept = std::find(c.kept.begin(), c.kept.end(), width) != c.kept.end();
            EXPECT_EQ(std::filesystem::exists(fixture.Entry(width)), kept) << "width " << width;
            if (kept)
                keptBytes += fixture.Bytes(width);
        }
        // Prune returns the bytes that remain, not the bytes it freed.
        EXPECT_EQ(left, keptBytes);
    }
}

TEST_F(SpriteRasterDiskCacheTest, PruningKeepsWhatThisLaunchUsedAndEverythingNotOurs)
{
    const PruneFixture fixture{cache, folder};
    fixture.Add(1, 100);
    // Its time equals the launch exactly, and that still counts as used by this launch.
    fixture.Add(2, 0); // stored this launch
    fixture.Add(3, 200);
    // Loading renews an old entry: this launch drew it.
    ASSERT_TRUE(cache.Load(0xfeedull, 3, 1));
    // A name of another kind, a .tmp that does not follow an entry's name, and an entry-like name
    // in a subfolder: pruning leaves all three alone, however old.
    const std::filesystem::path foreign[] = {folder / "notes.txt", folder / "other.tmp",
                                             folder / "Inner" / "0000000000000001-1x1.raster"};
    for (const auto& path : foreign)
        fixture.AddFile(path, 500);
    const std::filesystem::path oldTemporary = fixture.Entry(7).string() + ".0badf00d.tmp";
    const std::filesystem::path freshTemporary = fixture.Entry(8).string() + ".0badf00d.tmp";
    fixture.AddFile(oldTemporary, 5);
    fixture.AddFile(freshTemporary, -1); // another game writing right now

    // A cap of 0 asks for everything to go, so whatever survives was spared by a rule and not by
    // spare room.
    cache.Prune(0, fixture.launch);

    EXPECT_FALSE(std::filesystem::exists(fixture.Entry(1)));
    EXPECT_TRUE(std::filesystem::exists(fixture.Entry(2)));
    EXPECT_TRUE(std::filesystem::exists(fixture.Entry(3)));
    for (const auto& path : foreign)
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    // A temporary file from before the launch is a leftover; one newer than the launch may still
    // be in use.
    EXPECT_FALSE(std::filesystem::exists(oldTemporary));
    EXPECT_TRUE(std::filesystem::exists(freshTemporary));
}

// A missing folder counts as zero bytes, and pruning does not create it.
TEST_F(SpriteRasterDiskCacheTest, PruningAFolderThatIsNotThereMakesNothing)
{
    EXPECT_EQ(cache.Prune(0, std::filesystem::file_time_type::clock::now()), 0u);
    EXPECT_FALSE(std::filesystem::exists(folder));
}
