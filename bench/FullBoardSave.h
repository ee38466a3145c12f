/*
 * Prepares a data folder by letting a headless session write a genuine save and then editing that
 * file's JSON. Starting from the game's own output means only the tutorial, board and spawn queue
 * have to be spelled out here. The session has to be over before the edit, and the folder is
 * handed out only after the edited save is written. Callers own the folder and delete it
 * themselves.
 */
#pragma once
// A save with a finished tutorial and twelve creatures (level 20 unless told) on the board, for the
// benchmarks that play the desktop host on a full board.
#include "app/GameLauncher.h"
#include "foundation/TutorialSteps.h"
#include "hosts/common/HeadlessTextMeasurer.h"
#include "hosts/common/HostSession.h"
#include "save/TutorialStepSaveEntryDto.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdlib.h>
#include <string>

namespace ZembraBench
{

inline ZembraHost::HostSession::Config SessionConfig(const std::filesystem::path& dataDir)
{
    ZembraHost::HostSession::Config config;
    config.dataDir = dataDir;
    config.contentDir = ZEMBRA_CONTENT_DIR;
    config.scriptedClock = true;
    config.textMeasurerFactory = [] { return std::make_unique<ZembraHost::HeadlessTextMeasurer>(); };
    config.launcher = [](Engine::Runtime& runtime) { ZembraClicker::LaunchGame(runtime); };
    return config;
}

inline void WriteFullBoardSave(const std::filesystem::path& dataDir, int level = 20)
{
    {
        // The inner scope destroys the session before the file is read and rewritten below.
        ZembraHost::HostSession first(SessionConfig(dataDir));
        first.Start();
        // 240 frames of 1/60 s are four seconds of game time.
        for (int frame = 0; frame < 240; ++frame)
            first.Step(1.0f / 60.0f);
        first.Quit();
    }
    const auto path = dataDir / "SaveFiles" / "SaveFile.bin";
    // A missing or malformed save makes parse throw, so nothing is written in that case.
    nlohmann::json save = nlohmann::json::parse(std::ifstream(path));
    nlohmann::json steps = nlohmann::json::array();
    for (const auto& step : ZembraClicker::GetCompletelyFinishedTutorialList())
        steps.push_back({{"StepOrder", step.StepOrder},
                         {"TutorialStep", std::string(*ZembraClicker::TutorialStepName(step.TutorialStep))},
                         {"Completed", true}});
    save["TutorialV2StepsList"] = steps;
    // A reference into the document, so the changes below end up in what is dumped.
    auto& player = save["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"][0];
    player["PlatformInfoDtos"] = nlohmann::json::array();
    for (int platform = 0; platform < 12; ++platform)
        player["PlatformInfoDtos"].push_back({{"ParkedItem", {{"Level", level}}}});
    player["GameItemsSpawnQueue"] = nlohmann::json::array();
    // The stored checksum dates from before these edits.
    save.erase("Checksum");
    std::ofstream(path) << save.dump();
}

// A new temporary folder (named after `prefix`) holding a full-board save; none when no folder
// could be made.
inline std::optional<std::filesystem::path> MakeFullBoardDataFolder(const std::string& prefix, int level = 20)
{
    // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds the
    // real path.
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data()))
        return std::nullopt;
    WriteFullBoardSave(pattern, level);
    return std::filesystem::path(pattern);
}

} // namespace ZembraBench
