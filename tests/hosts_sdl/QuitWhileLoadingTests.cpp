// A player who closes the game on its first launch, while the loading screen is up and the art is
// still being rasterised on worker threads, must get a clean exit: the threads joined, no half
// written cache entry, nothing reported by the sanitizers of a sanitizer build.
#include "SignalWhenSeen.h"

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>

TEST(QuitWhileLoading, AFirstLaunchClosedMidLoadExitsCleanlyAndLeavesOnlyWholeCacheEntries)
{
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                          ("zembra-quit-loading-" + std::to_string(std::random_device{}()));
    // Moments of the first launch: the loading screen's first frame, and the board being built
    // under it (the most sprites in flight).
    for (const std::string line : {"Game version:", "Savefile load ended."})
    {
        SCOPED_TRACE(line);
        std::filesystem::remove_all(dataDir);
        // SIGTERM is what closing the window sends.
        const ZembraSdlTests::LaunchRun run = ZembraSdlTests::SignalWhenSeen(dataDir, line, SIGTERM);
        ASSERT_TRUE(run.sawLine) << run.output;
        EXPECT_EQ(run.exitCode, 0) << run.output;
        for (const char* report : {"AddressSanitizer", "ThreadSanitizer", "runtime error", "LeakSanitizer"})
            EXPECT_EQ(run.output.find(report), std::string::npos) << run.output;
        std::error_code ec;
        for (const auto& file : std::filesystem::directory_iterator(dataDir / "Cache" / "Sprites", ec))
            EXPECT_EQ(file.path().extension(), ".raster") << file.path() << " was left half written";
    }
    std::filesystem::remove_all(dataDir);
}
