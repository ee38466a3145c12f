// A player who closes the game on its first launch, while the loading screen is up and the art is
// still being rasterised on worker threads, must get a clean exit: the threads joined, no half
// written cache entry, nothing reported by the sanitizers of a sanitizer build.
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
struct QuitRun
{
    bool sawLine = false;
    int exitCode = -1;
    std::string output;
};

// Starts the game on a fresh data folder, sends it a quit (what closing the window sends) as
// soon as its console shows `line`, and reads it to the end. A run that never shows the line is
// stopped after a minute, so a broken build fails instead of hanging.
QuitRun QuitWhenSeen(const std::filesystem::path& dataDir, const std::string& line)
{
    QuitRun run;
    int console[2];
    if (pipe(console) != 0)
        return run;
    const pid_t child = fork();
    if (child == 0)
    {
        close(console[0]);
        dup2(console[1], STDOUT_FILENO);
        dup2(console[1], STDERR_FILENO);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The system's video driver keeps a few allocations for the life of the process.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        const std::string dir = dataDir.string();
        execl(ZEMBRA_SDL_PATH, "zembra", "--data-dir", dir.c_str(), "--size", "540x960", nullptr);
        _exit(127);
    }
    close(console[1]);
    bool quitSent = false;
    char buffer[4096];
    for (;;)
    {
        pollfd readable{console[0], POLLIN, 0};
        if (poll(&readable, 1, 60000) <= 0)
        {
            kill(child, SIGKILL);
            break;
        }
        const ssize_t got = read(console[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        run.output.append(buffer, std::size_t(got));
        if (!quitSent && run.output.find(line) != std::string::npos)
        {
            run.sawLine = true;
            quitSent = true;
            kill(child, SIGTERM);
        }
    }
    close(console[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
} // namespace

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
        const QuitRun run = QuitWhenSeen(dataDir, line);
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
