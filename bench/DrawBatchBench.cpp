// Draw submissions of a full board's main screen in the desktop host: `zembra` played on twelve
// level-20 creatures under SDL's offscreen driver with software drawing, its frame report read back.
// The figures are a frame's draw commands, the geometry batches and texture copies they became and
// the frame's draw time (the renderer's work included), with text from the glyph atlas and, as the
// reference in the same run, with the old texture per text (ZEMBRA_TEXT_PER_RUN=1). Beside the
// geometry batches stands the fewest the frame's textures allow (`fewestBatches`: every quad moved
// back past whatever it does not overlap), so the count shows next to what is possible.
#include "FullBoardSave.h"
#include "HostFrameLines.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{

struct Figures
{
    double commands = 0.0, geometryBatches = 0.0, textureCopies = 0.0, drawMs = 0.0, fewestBatches = 0.0;
};

double Median(std::vector<double> values)
{
    if (values.empty())
        return -1.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Plays the host for a while and takes the medians of the report's seconds once the board shows.
Figures PlayAndMeasure(const std::filesystem::path& dataDir, bool perRunText)
{
    const auto console = dataDir / (perRunText ? "console-per-run.txt" : "console-atlas.txt");
    pid_t child = fork();
    if (child == 0)
        ZembraBench::ExecReportingHost(dataDir, console, "540x960", perRunText);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<double> commands, batches, copies, drawMs, fewest;
    for (const auto& line : ZembraBench::ReadFrameLines(console))
        if (line.at >= 5.0 && line.drew)
        {
            commands.push_back(line.commands);
            batches.push_back(line.geometryBatches);
            copies.push_back(line.textureCopies);
            drawMs.push_back(line.drawMs);
            fewest.push_back(line.fewestBatches);
        }
    return {Median(commands), Median(batches), Median(copies), Median(drawMs), Median(fewest)};
}

void BM_FullBoardDrawBatches(benchmark::State& state)
{
    const auto folder = ZembraBench::MakeFullBoardDataFolder("zembra-drawbatch");
    if (!folder)
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path& dataDir = *folder;
    Figures atlas, perRun;
    for (auto _ : state)
    {
        // Once first so both timed runs find the sprite cache warm.
        PlayAndMeasure(dataDir, false);
        perRun = PlayAndMeasure(dataDir, true);
        atlas = PlayAndMeasure(dataDir, false);
    }
    std::filesystem::remove_all(dataDir);
    state.counters["commands"] = atlas.commands;
    state.counters["geometryBatches"] = atlas.geometryBatches;
    state.counters["textureCopies"] = atlas.textureCopies;
    state.counters["drawMs"] = atlas.drawMs;
    state.counters["fewestBatches"] = atlas.fewestBatches;
    state.counters["refFewestBatches"] = perRun.fewestBatches;
    state.counters["refCommands"] = perRun.commands;
    state.counters["refGeometryBatches"] = perRun.geometryBatches;
    state.counters["refTextureCopies"] = perRun.textureCopies;
    state.counters["refDrawMs"] = perRun.drawMs;
}
BENCHMARK(BM_FullBoardDrawBatches)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

} // namespace
