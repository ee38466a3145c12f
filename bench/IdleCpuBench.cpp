// Idle cost of the desktop host: `zembra` played (not scripted) on a full board of level-20
// creatures with nobody touching it, under SDL's offscreen driver with software drawing. The
// figure is the host's CPU share (of one core) over three seconds once loaded (the display's
// rate) and over three seconds after 10 s without input (30 frames a second), side by side.
#include "FullBoardSave.h"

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

void BM_IdleHostCpu(benchmark::State& state)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zembra-idle-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dataDir = pattern;
    ZembraBench::WriteFullBoardSave(dataDir);
    double activeShare = 0.0, idleShare = 0.0;
    for (auto _ : state)
    {
        pid_t child = fork();
        if (child == 0)
        {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            setenv("LP_NUM_THREADS", "1", 1);
            std::string dir = dataDir.string();
            execl(ZEMBRA_SDL_PATH, "zembra", "--data-dir", dir.c_str(), "--size", "540x960", nullptr);
            _exit(127);
        }
        auto started = std::chrono::steady_clock::now();
        auto cpuAt = [&](double seconds)
        {
            std::this_thread::sleep_until(started + std::chrono::duration<double>(seconds));
            return ProcessCpuSeconds(child);
        };
        // 6..9 s: loaded, the player's rate; 16..19 s: more than 10 s without input.
        double a = cpuAt(6.0), b = cpuAt(9.0), c = cpuAt(16.0), d = cpuAt(19.0);
        kill(child, SIGTERM);
        int status = 0;
        waitpid(child, &status, 0);
        activeShare = (b - a) / 3.0;
        idleShare = (d - c) / 3.0;
    }
    std::filesystem::remove_all(dataDir);
    state.counters["cpuShareActive"] = activeShare;
    state.counters["cpuShareIdle"] = idleShare;
}
BENCHMARK(BM_IdleHostCpu)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
