// Draws the engine showcase in the SDL host with no display and checks that a real picture
// came out: the right size, many colours, and the parts of the scene where they belong.
#include <SDL.h>
#include <SDL_image.h>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>

namespace fs = std::filesystem;

namespace
{
struct Picture
{
    SDL_Surface* surface = nullptr;
    ~Picture()
    {
        if (surface)
            SDL_FreeSurface(surface);
    }
    Uint32 At(int x, int y) const
    {
        const auto* row = static_cast<const Uint8*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
        return reinterpret_cast<const Uint32*>(row)[x];
    }
    // Distinct colours inside a rectangle, sampled every other pixel.
    std::size_t Colours(int x0, int y0, int x1, int y1) const
    {
        std::set<Uint32> seen;
        for (int y = y0; y < y1; y += 2)
            for (int x = x0; x < x1; x += 2)
                seen.insert(At(x, y));
        return seen.size();
    }
};

fs::path TempFolder(const std::string& name)
{
    fs::path folder = fs::temp_directory_path() / ("zembra-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}
} // namespace

TEST(ShowcaseScreenshot, DrawsTheShowcaseOffscreen)
{
    fs::path folder = TempFolder("showcase");
    fs::path shot = folder / "showcase.png";
    {
        std::ofstream scenario(folder / "scenario.jsonl");
        scenario << "{\"op\":\"frames\",\"count\":20}\n"
                 << "{\"op\":\"drag\",\"from\":\"DraggableStar\",\"to\":\"TargetLeft\"}\n"
                 << "{\"op\":\"frames\",\"count\":30}\n"
                 << "{\"op\":\"screenshot\",\"path\":\"" << shot.string() << "\"}\n";
    }
    // Leak checking is off for the child only: the video and font libraries SDL loads keep
    // allocations past exit in modules they unload, which the checker cannot attribute.
    std::string command =
        "ASAN_OPTIONS=detect_leaks=0 SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \"" ZEMBRA_SDL_PATH
        "\" --showcase --size 540x960 --data-dir \"" +
        (folder / "data").string() + "\" --scenario \"" + (folder / "scenario.jsonl").string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    ASSERT_TRUE(fs::exists(shot));

    Picture picture;
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    picture.surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(picture.surface, nullptr);
    EXPECT_EQ(picture.surface->w, 540);
    EXPECT_EQ(picture.surface->h, 960);

    // The whole frame is far from one flat colour…
    EXPECT_GT(picture.Colours(0, 0, 540, 960), 200u);
    // …the title is drawn at the top, the creature and the buttons below it…
    EXPECT_GT(picture.Colours(100, 20, 440, 80), 8u) << "no title";
    EXPECT_GT(picture.Colours(320, 120, 460, 260), 40u) << "no creature";
    EXPECT_GT(picture.Colours(40, 280, 500, 350), 20u) << "no buttons";
    // …and the star was dropped on the left platform, not left where it started.
    EXPECT_GT(picture.Colours(60, 730, 180, 820), picture.Colours(230, 700, 310, 780))
        << "star not on the left target";
    fs::remove_all(folder);
}
