// Headless speed: one frame (dt = 1/60) of the whole game with a full board of twelve level-20
// creatures under the speed boost, as zembra-sim plays it. The reference is real time: a frame
// of 1/60 s, so `timesRealTime` is how many seconds of play one second of CPU simulates.
#include "app/GameLauncher.h"
#include "engine/scene/Automation.h"
#include "foundation/TutorialSteps.h"
#include "hosts/common/HeadlessTextMeasurer.h"
#include "hosts/common/HostSession.h"
#include "save/TutorialStepSaveEntryDto.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace
{

constexpr float FrameSeconds = 1.0f / 60.0f;

ZembraHost::HostSession::Config SessionConfig(const std::filesystem::path& dataDir)
{
    ZembraHost::HostSession::Config config;
    config.dataDir = dataDir;
    config.contentDir = ZEMBRA_CONTENT_DIR;
    config.scriptedClock = true;
    config.textMeasurerFactory = [] { return std::make_unique<ZembraHost::HeadlessTextMeasurer>(); };
    config.launcher = [](Engine::Runtime& runtime) { ZembraClicker::LaunchGame(runtime); };
    return config;
}

// A first run writes a save; the save is then given a finished tutorial and a full board.
void WriteFullBoardSave(const std::filesystem::path& dataDir, int level)
{
    {
        ZembraHost::HostSession first(SessionConfig(dataDir));
        first.Start();
        for (int frame = 0; frame < 240; ++frame)
            first.Step(FrameSeconds);
        first.Quit();
    }
    const auto path = dataDir / "SaveFiles" / "SaveFile.bin";
    nlohmann::json save = nlohmann::json::parse(std::ifstream(path));
    nlohmann::json steps = nlohmann::json::array();
    for (const auto& step : ZembraClicker::GetCompletelyFinishedTutorialList())
        steps.push_back({{"StepOrder", step.StepOrder},
                         {"TutorialStep", std::string(*ZembraClicker::TutorialStepName(step.TutorialStep))},
                         {"Completed", true}});
    save["TutorialV2StepsList"] = steps;
    auto& player = save["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"][0];
    player["PlatformInfoDtos"] = nlohmann::json::array();
    for (int platform = 0; platform < 12; ++platform)
        player["PlatformInfoDtos"].push_back({{"ParkedItem", {{"Level", level}}}});
    player["GameItemsSpawnQueue"] = nlohmann::json::array();
    save.erase("Checksum");
    std::ofstream(path) << save.dump();
}

void BM_HeadlessFullBoardFrame(benchmark::State& state)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zembra-bench-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
    {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dataDir = pattern;
    WriteFullBoardSave(dataDir, 20);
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
        for (auto _ : state)
            session.Step(FrameSeconds);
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
