// Cold start of the desktop host: how long from launching `zembra` on a full board until the board
// is usable (the game reports it loaded), with an empty SDL window's first frame measured in the
// same run as the yardstick, at 540x960 and 1080x2340. Each size runs twice: with no sprite cache
// (a first launch) and with the cache the first run left (every later launch). The host also
// reports its longest frame while loading (goal: 50 ms). Offscreen driver, software drawing, as the
// idle bench. The empty window is measured twice: forked from this process (SDL already loaded, the
// first yardstick) and launched as a program of its own, as the game is.
#include "FullBoardSave.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using Clock = std::chrono::steady_clock;

void UseOffscreenDrawing()
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // ZEMBRA_COLDSTART_AUDIO=system keeps the machine's own sound drivers, as a player has them
    // (with no sound card SDL probes each one before it gives up).
    const char* audio = std::getenv("ZEMBRA_COLDSTART_AUDIO");
    if (!audio || std::strcmp(audio, "system") != 0)
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LP_NUM_THREADS", "1", 1);
}

// Opens an empty window, presents one frame and says so on `readyFd`.
[[noreturn]] void ShowEmptyWindowAndExit(int width, int height, int readyFd)
{
    UseOffscreenDrawing();
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    if (window && !renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer)
    {
        SDL_SetRenderDrawColor(renderer, 20, 20, 40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    const char done = renderer ? '1' : '0';
    [[maybe_unused]] auto written = write(readyFd, &done, 1);
    _exit(0);
}

// A launched process runs no benchmark: it is the empty window, from exec on (dynamic linking
// and all, as the game's own process pays them).
[[maybe_unused]] const bool LaunchedAsEmptyWindow = []
{
    const char* asked = std::getenv("ZEMBRA_COLDSTART_EMPTY_WINDOW");
    int width = 0, height = 0, fd = -1;
    if (asked && std::sscanf(asked, "%dx%d:%d", &width, &height, &fd) == 3)
        ShowEmptyWindowAndExit(width, height, fd);
    return false;
}();

// Milliseconds from fork until an empty window's first frame is presented, in a child process.
// Forked, the child finds SDL already linked and loaded; launched (exec of this program), it starts
// from nothing, as the game's process does.
double EmptyWindowFirstFrameMs(int width, int height, bool launched)
{
    int ready[2];
    if (pipe(ready) != 0)
        return -1.0;
    const auto started = Clock::now();
    pid_t child = fork();
    if (child == 0)
    {
        close(ready[0]);
        if (launched)
        {
            const std::string asked =
                std::to_string(width) + "x" + std::to_string(height) + ":" + std::to_string(ready[1]);
            setenv("ZEMBRA_COLDSTART_EMPTY_WINDOW", asked.c_str(), 1);
            execl("/proc/self/exe", "bench_ColdStartBench", nullptr);
            _exit(127);
        }
        ShowEmptyWindowAndExit(width, height, ready[1]);
    }
    close(ready[1]);
    char done = '0';
    const bool presented = read(ready[0], &done, 1) == 1 && done == '1';
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
    close(ready[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return presented ? ms : -1.0;
}

struct HostStart
{
    double usableMs = -1.0;       // fork to the host's report, seen from here
    double longestFrameMs = -1.0; // the host's own longest frame before the board was usable
    double longestWaitMs = -1.0;  // the longest time the screen showed the same picture meanwhile
};

// Launches the game and reads its console until it reports a usable board.
HostStart LaunchGameUntilUsable(const std::filesystem::path& dataDir, int width, int height)
{
    int console[2];
    if (pipe(console) != 0)
        return {};
    const auto started = Clock::now();
    pid_t child = fork();
    if (child == 0)
    {
        close(console[0]);
        dup2(console[1], STDERR_FILENO);
        UseOffscreenDrawing();
        const std::string dir = dataDir.string();
        const std::string size = std::to_string(width) + "x" + std::to_string(height);
        // ZEMBRA_COLDSTART_HOST times another build of the host (an older one, side by side).
        const char* host = std::getenv("ZEMBRA_COLDSTART_HOST");
        execl(host && *host ? host : ZEMBRA_SDL_PATH, "zembra", "--data-dir", dir.c_str(), "--size",
              size.c_str(), nullptr);
        _exit(127);
    }
    close(console[1]);
    HostStart result;
    FILE* lines = fdopen(console[0], "r");
    char line[1024];
    while (lines && std::fgets(line, sizeof line, lines))
    {
        double usable = 0.0, longest = 0.0, wait = -1.0;
        const char* report = std::strstr(line, "Cold start: board usable after ");
        // Older builds of the host report no wait for a picture.
        if (report &&
            std::sscanf(report,
                        "Cold start: board usable after %lf ms, longest frame while loading %lf ms, "
                        "longest wait for a new picture %lf ms",
                        &usable, &longest, &wait) >= 2)
        {
            result.usableMs = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            result.longestFrameMs = longest;
            result.longestWaitMs = wait;
            break;
        }
    }
    kill(child, SIGTERM);
    if (lines)
        std::fclose(lines);
    int status = 0;
    waitpid(child, &status, 0);
    return result;
}

void BM_ColdStart(benchmark::State& state)
{
    const int width = int(state.range(0)), height = int(state.range(1));
    const auto folder = ZembraBench::MakeFullBoardDataFolder("zembra-coldstart");
    if (!folder)
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path& dataDir = *folder;
    double emptyWindow = 0.0, launchedEmptyWindow = 0.0;
    HostStart cold, warm, coldSprites;
    for (auto _ : state)
    {
        emptyWindow = EmptyWindowFirstFrameMs(width, height, false);
        launchedEmptyWindow = EmptyWindowFirstFrameMs(width, height, true);
        std::filesystem::remove_all(dataDir / "Cache");
        cold = LaunchGameUntilUsable(dataDir, width, height);
        warm = LaunchGameUntilUsable(dataDir, width, height);
        // The first launch also writes the tournament's file; this one differs from a later launch
        // only in the sprites it has to rasterise.
        std::filesystem::remove_all(dataDir / "Cache");
        coldSprites = LaunchGameUntilUsable(dataDir, width, height);
    }
    // ZEMBRA_COLDSTART_KEEP_DATA=1 keeps the full-board data folder, to profile a launch by hand.
    if (const char* keep = std::getenv("ZEMBRA_COLDSTART_KEEP_DATA"); keep && std::strcmp(keep, "1") == 0)
        std::printf("Data folder kept: %s\n", dataDir.string().c_str());
    else
        std::filesystem::remove_all(dataDir);
    if (emptyWindow < 0.0 || launchedEmptyWindow < 0.0 || cold.usableMs < 0.0 || warm.usableMs < 0.0 ||
        coldSprites.usableMs < 0.0)
    {
        state.SkipWithError("a window or the game did not come up");
        return;
    }
    state.counters["emptyWindowMs"] = emptyWindow;
    state.counters["coldUsableMs"] = cold.usableMs;
    state.counters["coldLongestFrameMs"] = cold.longestFrameMs;
    state.counters["warmUsableMs"] = warm.usableMs;
    state.counters["warmLongestFrameMs"] = warm.longestFrameMs;
    state.counters["coldSpritesUsableMs"] = coldSprites.usableMs;
    state.counters["coldSpritesLongestFrameMs"] = coldSprites.longestFrameMs;
    // A frame that leaves its draw to the next one shows no new picture: this is what the player sees.
    state.counters["coldLongestWaitForAPictureMs"] = cold.longestWaitMs;
    state.counters["warmLongestWaitForAPictureMs"] = warm.longestWaitMs;
    // The goal: at most twice the empty window.
    state.counters["warmTimesEmptyWindow"] = warm.usableMs / emptyWindow;
    // The same against an empty window launched as the game is (exec, dynamic linking).
    state.counters["launchedEmptyWindowMs"] = launchedEmptyWindow;
    state.counters["warmTimesLaunchedEmptyWindow"] = warm.usableMs / launchedEmptyWindow;
    // No frame over this while loading.
    state.counters["goalLongestFrameMs"] = 50.0;
}
BENCHMARK(BM_ColdStart)
    ->Args({540, 960})
    ->Args({1080, 2340})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

} // namespace
