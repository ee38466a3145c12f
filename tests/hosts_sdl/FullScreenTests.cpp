// F11 in the desktop host, played by a scenario with no display: full screen keeps the game
// portrait between bars and draws all of it there, and F11 again gives the window its own size
// back (a display-sized window around a portrait game would be a landscape window).
#include <SDL.h>
#include <SDL_image.h>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// The offscreen driver's GL surface keeps the size the window was created with, so only the
// software renderer follows a resize there; the leak checker stays off for the child as in the
// other host tests.
const std::string HostEnvironment =
    "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=offscreen "
    "SDL_RENDER_DRIVER=software";
constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;

struct FreeSurface
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Picture = std::unique_ptr<SDL_Surface, FreeSurface>;

Picture Load(const fs::path& path)
{
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    if (!loaded)
        return nullptr;
    Picture converted(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
    return converted;
}

const Uint8* Pixel(const SDL_Surface& picture, int x, int y)
{
    return static_cast<const Uint8*>(picture.pixels) + std::ptrdiff_t(y) * picture.pitch +
           std::ptrdiff_t(x) * 4;
}

// The mean difference of the colour channels (0 to 255) of two pictures of the same scene drawn
// at different sizes, sampled on a grid at the same relative places.
double MeanDifference(const SDL_Surface& a, const SDL_Surface& b)
{
    constexpr int Columns = 27;
    constexpr int Rows = 48;
    double total = 0.0;
    for (int row = 0; row < Rows; ++row)
        for (int column = 0; column < Columns; ++column)
        {
            const double u = (column + 0.5) / Columns;
            const double v = (row + 0.5) / Rows;
            const Uint8* pa = Pixel(a, int(u * a.w), int(v * a.h));
            const Uint8* pb = Pixel(b, int(u * b.w), int(v * b.h));
            for (int channel = 0; channel < 3; ++channel)
                total += std::abs(int(pa[channel]) - int(pb[channel]));
        }
    return total / (Columns * Rows * 3);
}

class FullScreen : public ::testing::Test
{
protected:
    FullScreen() : _folder(fs::temp_directory_path() / ("zembra-full-screen-" + std::to_string(::getpid())))
    {
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }
    ~FullScreen() override
    {
        std::error_code ignored;
        fs::remove_all(_folder, ignored);
    }

    int Play()
    {
        const std::string scenario = std::string(ZEMBRA_SCENARIO_DIR) + "/sdl/full-screen-and-back.jsonl";
        const std::string command = "cd \"" + _folder.string() + "\" && " + HostEnvironment + " " +
                                    ZEMBRA_SDL_PATH + " --size " + std::to_string(WindowWidth) + "x" +
                                    std::to_string(WindowHeight) + " --data-dir data --scenario \"" +
                                    scenario + "\" >/dev/null 2>&1";
        return std::system(command.c_str());
    }

    fs::path _folder;
};

TEST_F(FullScreen, F11LetterboxesTheWholeGameInPortraitAndF11AgainRestoresTheWindow)
{
    ASSERT_EQ(Play(), 0);
    const Picture windowed = Load(_folder / "windowed.png");
    const Picture full = Load(_folder / "full-screen.png");
    const Picture again = Load(_folder / "windowed-again.png");
    ASSERT_TRUE(windowed && full && again) << IMG_GetError();

    EXPECT_EQ(windowed->w, WindowWidth);
    EXPECT_EQ(windowed->h, WindowHeight);
    // The display is not the window's size, so full screen is another picture size, still 9:16.
    EXPECT_NE(full->h, WindowHeight);
    EXPECT_LT(full->w, full->h);
    EXPECT_EQ(full->w, full->h * 9 / 16);
    EXPECT_EQ(again->w, WindowWidth);
    EXPECT_EQ(again->h, WindowHeight);

    // The same screen, whole, at each size: only the idle animations differ between the pictures.
    constexpr double MostDifference = 20.0;
    EXPECT_LT(MeanDifference(*windowed, *full), MostDifference);
    EXPECT_LT(MeanDifference(*windowed, *again), MostDifference);
}

} // namespace
