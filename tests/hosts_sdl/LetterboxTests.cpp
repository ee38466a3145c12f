// A window wider than a phone shows the portrait game in a 9:16 column between bars; the
// screenshot is that column, so its size says what the game was given.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// These assignments stand before the host's path in the shell command, so they reach that child
// process only, not the test itself.
const std::string HostEnvironment =
    "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen";

struct WindowCase
{
    // Becomes both the test's name and part of its folder's name, so it must be unique and made of
    // letters and digits.
    const char* name;
    const char* size;
    // The expected picture size in pixels, which is the game's column rather than the window given
    // in size.
    int width;
    int height;
};

void PrintTo(const WindowCase& c, std::ostream* out)
{
    *out << c.size;
}

// The width and height of a PNG, from its header.
std::pair<int, int> PngSize(const fs::path& path)
{
    // A PNG opens with an 8-byte signature, then the IHDR chunk's length and type, which puts the
    // width at byte 16 and the height at byte 20. A file that cannot be opened leaves the zeros,
    // so the size comes back as 0 by 0.
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    auto word = [&](int at)
    {
        // PNG numbers are big-endian: bytes 0, 0, 2, 28 give 2 * 256 + 28 = 540.
        return int(header[at]) << 24 | int(header[at + 1]) << 16 | int(header[at + 2]) << 8 |
               int(header[at + 3]);
    };
    return {word(16), word(20)};
}

class Letterbox : public ::testing::TestWithParam<WindowCase>
{
};

TEST_P(Letterbox, TheGameGetsAPortraitColumn)
{
    const WindowCase c = GetParam();
    const fs::path folder = fs::temp_directory_path() /
                            ("zembra-letterbox-" + std::string(c.name) + "-" + std::to_string(::getpid()));
    // A picture left from an earlier run must not be measured as this one's.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string scenario = std::string(ZEMBRA_SCENARIO_DIR) + "/sdl/screenshot-into-a-new-folder.jsonl";
    const std::string command = "cd \"" + folder.string() + "\" && " + HostEnvironment + " " +
                                ZEMBRA_SDL_PATH + " --data-dir data --size " + c.size + " --scenario \"" +
                                scenario + "\" >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const auto [width, height] = PngSize(folder / "pictures/of/today/board.png");
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    fs::remove_all(folder);
}

// At 800x600 the column is 600 * 9 / 16 = 337.5, cut to 337; 540x1260 is narrower than 9:16 and
// keeps its full size.
INSTANTIATE_TEST_SUITE_P(WindowShapes, Letterbox,
                         ::testing::Values(WindowCase{"Landscape", "800x600", 337, 600},
                                           WindowCase{"Square34", "600x800", 450, 800},
                                           WindowCase{"Phone916", "540x960", 540, 960},
                                           WindowCase{"Tall921", "540x1260", 540, 1260}),
                         [](const ::testing::TestParamInfo<WindowCase>& c)
                         { return std::string(c.param.name); });

} // namespace
