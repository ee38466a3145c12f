#pragma once
// Plays the desktop host (`zembra`, not scripted) on a data folder under SDL's offscreen driver with
// its frame report on (ZEMBRA_FRAME_STATS=1), and reads back the report's lines: one a second with
// the frames presented and, when any were drawn, the last frame's draw submissions and the mean draw
// time. For the benchmarks that watch the host from outside.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace ZembraBench
{

struct FrameLine
{
    double at = 0.0; // seconds since the host started
    int presented = 0;
    double fps = 0.0;
    bool idle = false;
    bool drew = false;
    int commands = 0, geometryBatches = 0, textureCopies = 0;
    double drawMs = 0.0;
    int fewestBatches = -1; // the batches the frame's textures allow at best, when reported
};

// In a forked child: the environment of an offscreen, software-drawn host with its frame report on,
// and its console to the given file. Returns only if the host cannot be started.
inline void ExecReportingHost(const std::filesystem::path& dataDir, const std::filesystem::path& console,
                              const std::string& size, bool perRunText)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("LP_NUM_THREADS", "1", 1);
    setenv("ZEMBRA_FRAME_STATS", "1", 1);
    if (perRunText)
        setenv("ZEMBRA_TEXT_PER_RUN", "1", 1);
    if (FILE* file = std::freopen(console.c_str(), "w", stderr); !file)
        _exit(126);
    const std::string dir = dataDir.string();
    execl(ZEMBRA_SDL_PATH, "zembra", "--data-dir", dir.c_str(), "--size", size.c_str(), nullptr);
    _exit(127);
}

inline std::vector<FrameLine> ReadFrameLines(const std::filesystem::path& console)
{
    std::vector<FrameLine> lines;
    std::ifstream file(console);
    std::string text;
    while (std::getline(file, text))
    {
        const char* report = std::strstr(text.c_str(), "Frames at ");
        if (!report)
            continue;
        FrameLine line;
        double seconds = 0.0;
        char rate[16] = {};
        if (std::sscanf(report, "Frames at %lf s: %d presented in %lf s (%lf fps, %15[a-z])", &line.at,
                        &line.presented, &seconds, &line.fps, rate) != 5)
            continue;
        line.idle = std::string(rate) == "idle";
        if (const char* cost = std::strstr(report, "; a frame: "))
            line.drew =
                std::sscanf(cost,
                            "; a frame: %d commands, %d geometry batches, %d texture copies, %lf ms drawing",
                            &line.commands, &line.geometryBatches, &line.textureCopies, &line.drawMs) == 4;
        if (const char* best = std::strstr(report, " ms drawing, "))
            if (std::sscanf(best, " ms drawing, %d geometry batches at best", &line.fewestBatches) != 1)
                line.fewestBatches = -1;
        lines.push_back(line);
    }
    return lines;
}

} // namespace ZembraBench
