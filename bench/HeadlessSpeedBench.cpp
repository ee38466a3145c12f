// Headless speed: one frame (dt = 1/60) of the whole game with a full board of twelve level-20
// creatures under the speed boost, as zembra-sim plays it. The reference is real time: a frame
// of 1/60 s, so `timesRealTime` is how many seconds of play one second of CPU simulates.
#include "FullBoardSave.h"
#include "engine/scene/Automation.h"
#include "engine/ui/LayoutSystem.h"
#include "hosts/common/HostSession.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace
{

constexpr float FrameSeconds = 1.0f / 60.0f;

using ZembraBench::SessionConfig;

void BM_HeadlessFullBoardFrame(benchmark::State& state)
{
    const auto folder = ZembraBench::MakeFullBoardDataFolder("zembra-bench");
    if (!folder)
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path& dataDir = *folder;
    {
        ZembraHost::HostSession session(SessionConfig(dataDir));
        session.Start();
        // Past the start-up windows and the loot boxes' arrival.
        for (int frame = 0; frame < 600; ++frame)
            session.Step(FrameSeconds);
        auto& automation = session.GetRuntime().Service<Engine::Automation>();
        if (auto failure =
                automation.RunCommand("speedBoost", {{"command", "speedBoost"}, {"seconds", 100000}}))
            state.SkipWithError(failure->c_str());
        auto& layout = session.GetRuntime().Service<Engine::LayoutSystem>();
        const auto passesBefore = layout.PassCount();
        const auto rebuildsBefore = session.GetRuntime().UpdateListRebuilds();
        for (auto _ : state)
            session.Step(FrameSeconds);
        // Full layout passes a frame; the rest are skipped or lay out only moved elements.
        state.counters["layoutPassesPerFrame"] =
            double(layout.PassCount() - passesBefore) /
            double(std::max<benchmark::IterationCount>(state.iterations(), 1));
        // Update lists built again a frame (anything added, destroyed or moved, or shown unlisted).
        state.counters["updateListRebuildsPerFrame"] =
            double(session.GetRuntime().UpdateListRebuilds() - rebuildsBefore) /
            double(std::max<benchmark::IterationCount>(state.iterations(), 1));
        // What a frame's Start, Update and LateUpdate walk, at the end.
        state.counters["updateListEntries"] = double(session.GetRuntime().UpdateListEntries());
        session.Kill();
    }
    std::filesystem::remove_all(dataDir);
    state.counters["framesPerCpuSecond"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    // A rate counter is divided by the CPU time: frames per second times 1/60 s of play each.
    state.counters["timesRealTime"] =
        benchmark::Counter(double(state.iterations()) * double(FrameSeconds), benchmark::Counter::kIsRate);
    state.counters["goalTimesRealTime"] = 5000;
}
BENCHMARK(BM_HeadlessFullBoardFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

} // namespace
