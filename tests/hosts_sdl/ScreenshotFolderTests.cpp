// A scripted session names where its pictures go; on a fresh machine that folder does not exist
// yet, and the screenshot must create it rather than fail the run.
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// The system's video and sound drivers keep a few allocations for the life of the process, which
// the leak checker of a sanitizer build would report as the game's.
const std::string HostEnvironment = "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy";
} // namespace

TEST(ScreenshotOp, CreatesTheFolderOfItsPath)
{
    const fs::path folder = fs::temp_directory_path() / ("zembra-shot-folder-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string scenario = std::string(ZEMBRA_SCENARIO_DIR) + "/sdl/screenshot-into-a-new-folder.jsonl";
    const std::string command = "cd \"" + folder.string() + "\" && " + HostEnvironment +
                                " SDL_VIDEODRIVER=offscreen " + ZEMBRA_SDL_PATH +
                                " --data-dir data --scenario \"" + scenario + "\" >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_TRUE(fs::is_regular_file(folder / "pictures/of/today/board.png"));
    fs::remove_all(folder);
}
