// Idle cost of the desktop host: `zembra` played (not scripted) on a full board of level-20
// creatures with nobody touching it, under SDL's offscreen driver with software drawing. The
// figure is the host's CPU share (of one core) over three seconds once loaded (the display's
// rate) and over three seconds after 10 s without input (30 frames a second), side by side, and
// the frames a second the host reports presenting over the same seconds. At 20 s the host pushes a
// pointer move into its own event queue (ZEMBRA_BENCH_TOUCH_AT; an offscreen window gets no input):
// `fpsAfterTouch` is the rate of the first report second after it, beside `fpsActive`.
#include "FullBoardSave.h"
#include "HostFrameLines.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

// CPU seconds a running process has used so far (utime + stime of /proc/PID/stat).
double ProcessCpuSeconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    // Fields after the command name, which sits in parentheses and may hold spaces.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0.0;
    for (int index = 3; index <= 15 && rest >> field; ++index)
        if (index == 14 || index == 15)
            ticks += std::stod(field);
    return ticks / double(sysconf(_SC_CLK_TCK));
}

constexpr double TouchAt = 20.0;

void BM_IdleHostCpu(benchmark::State& state)
{
    const auto folder = ZembraBench::MakeFullBoardDataFolder("zembra-idle");
    if (!folder)
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path& dataDir = *folder;
    double activeShare = 0.0, idleShare = 0.0;
    const auto console = dataDir / "console.txt";
    for (auto _ : state)
    {
        pid_t child = fork();
        if (child == 0)
        {
            setenv("ZEMBRA_BENCH_TOUCH_AT", std::to_string(TouchAt).c_str(), 1);
            ZembraBench::ExecReportingHost(dataDir, console, "540x960", false);
        }
        auto started = std::chrono::steady_clock::now();
        auto cpuAt = [&](double seconds)
        {
            std::this_thread::sleep_until(started + std::chrono::duration<double>(seconds));
            return ProcessCpuSeconds(child);
        };
        // 6..9 s: loaded, the player's rate; 16..19 s: more than 10 s without input.
        double a = cpuAt(6.0), b = cpuAt(9.0), c = cpuAt(16.0), d = cpuAt(19.0);
        // The touch at 20 s and two report seconds after it.
        cpuAt(TouchAt + 2.5);
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
        activeShare = (b - a) / 3.0;
        idleShare = (d - c) / 3.0;
    }
    // Frames presented over the same seconds, from the host's report (a line a second).
    double activeFrames = 0.0, activeSeconds = 0.0, idleFrames = 0.0, idleSeconds = 0.0;
    int idleLinesActive = 0, activeLinesIdle = 0;
    double previous = 0.0;
    double touchedFps = -1.0;
    int idleAfterTouch = -1;
    for (const auto& line : ZembraBench::ReadFrameLines(console))
    {
        const double length = line.at - previous;
        const double start = previous;
        previous = line.at;
        // The first second that starts once the touch is in the queue.
        if (touchedFps < 0.0 && start >= TouchAt && length > 0.0)
        {
            touchedFps = double(line.presented) / length;
            idleAfterTouch = line.idle ? 1 : 0;
        }
        if (line.at > 6.0 && line.at <= 9.0)
        {
            activeFrames += line.presented;
            activeSeconds += length;
            idleLinesActive += line.idle ? 1 : 0;
        }
        else if (line.at > 16.0 && line.at <= 19.0)
        {
            idleFrames += line.presented;
            idleSeconds += length;
            activeLinesIdle += line.idle ? 0 : 1;
        }
    }
    std::filesystem::remove_all(dataDir);
    state.counters["cpuShareActive"] = activeShare;
    state.counters["cpuShareIdle"] = idleShare;
    state.counters["fpsActive"] = activeSeconds > 0.0 ? activeFrames / activeSeconds : -1.0;
    state.counters["fpsIdle"] = idleSeconds > 0.0 ? idleFrames / idleSeconds : -1.0;
    state.counters["fpsAfterTouch"] = touchedFps;
    // 1 when the host still called itself idle in that second (it should be 0).
    state.counters["idleAfterTouch"] = idleAfterTouch;
    // Seconds the host itself called idle while the player was active, and the other way round:
    // both should be zero.
    state.counters["idleSecondsWhileActive"] = idleLinesActive;
    state.counters["activeSecondsWhileIdle"] = activeLinesIdle;
}
BENCHMARK(BM_IdleHostCpu)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
