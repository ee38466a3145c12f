// The board is built over several frames while the loading screen is up. A player who closes the
// game (or whose phone kills it) at any of those frames must find the progress exactly as it was:
// nothing is saved before the loaded save is in place, and a kill leaves every save file as it was.
#include "SignalWhenSeen.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

namespace
{
namespace fs = std::filesystem;

using ZembraSdlTests::LaunchRun;
using ZembraSdlTests::SignalWhenSeen;

std::map<std::string, std::string> SaveFiles(const fs::path& dataDir)
{
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& file : fs::directory_iterator(dataDir / "SaveFiles", ec))
    {
        std::ifstream in(file.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        files[file.path().filename().string()] = bytes.str();
    }
    return files;
}

// Whole non-negative amounts in digits, compared as numbers.
bool AtLeast(const std::string& amount, const std::string& floor)
{
    return amount.size() != floor.size() ? amount.size() > floor.size() : amount >= floor;
}

const std::string RichMoney = "987654321987654321987";

// Every world's money made far more than a new player's, so a save written from the defaults shows.
void MakeEveryWorldRich(const fs::path& save)
{
    nlohmann::json document = nlohmann::json::parse(std::ifstream(save));
    for (auto& player : document["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"])
        player["Money"] = RichMoney;
    document.erase("Checksum");
    std::ofstream(save, std::ios::trunc) << document.dump();
}

// The progress a later save must keep: each world's level, its money (it may only have grown: the
// creatures earn while the board shows) and how many creatures stand on its board.
void ExpectProgressKept(const std::string& before, const std::string& after)
{
    const nlohmann::json was = nlohmann::json::parse(before, nullptr, false);
    const nlohmann::json now = nlohmann::json::parse(after, nullptr, false);
    ASSERT_FALSE(now.is_discarded()) << "the save is no longer JSON";
    const auto& wasPlayers = was["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"];
    const auto& nowPlayers = now["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"];
    ASSERT_EQ(nowPlayers.size(), wasPlayers.size());
    const auto creatures = [](const nlohmann::json& player)
    {
        int count = 0;
        for (const auto& platform : player["PlatformInfoDtos"])
            count += platform.contains("ParkedItem") && !platform["ParkedItem"].is_null();
        return count;
    };
    for (std::size_t i = 0; i < wasPlayers.size(); ++i)
    {
        EXPECT_EQ(nowPlayers[i]["Level"], wasPlayers[i]["Level"]);
        EXPECT_TRUE(AtLeast(nowPlayers[i]["Money"].get<std::string>(), RichMoney)) << nowPlayers[i]["Money"];
        EXPECT_GE(creatures(nowPlayers[i]), creatures(wasPlayers[i]));
    }
}
} // namespace

TEST(StagedLoad, AQuitOrAKillWhileTheBoardIsBuiltLeavesTheSaveAsItWas)
{
    const fs::path dataDir =
        fs::temp_directory_path() / ("zembra-staged-load-" + std::to_string(std::random_device{}()));
    fs::remove_all(dataDir);
    // A first launch played to its board and closed: that is the progress to keep.
    const LaunchRun first = SignalWhenSeen(dataDir, "Cold start: board usable", SIGTERM);
    ASSERT_TRUE(first.sawLine) << first.output;
    ASSERT_EQ(first.exitCode, 0) << first.output;
    MakeEveryWorldRich(dataDir / "SaveFiles" / "SaveFile.bin");
    const auto rich = SaveFiles(dataDir);
    ASSERT_TRUE(rich.contains("SaveFile.bin")) << first.output;
    auto before = rich;

    // Moments of the staged load: the loading screen's first frames, the save just read, the
    // tournament read after it (the heaviest stage), the rooms a stage later, the stages under the
    // loading screen.
    for (const std::string line : {"Game version:", "AssetBundles already loaded", "Savefile load ended.",
                                   "Ranking info loaded.", "Room asset bundles loaded"})
        for (const int signal : {SIGKILL, SIGTERM})
        {
            SCOPED_TRACE(line + (signal == SIGKILL ? " (killed)" : " (quit)"));
            const LaunchRun run = SignalWhenSeen(dataDir, line, signal);
            ASSERT_TRUE(run.sawLine) << run.output;
            const auto after = SaveFiles(dataDir);
            if (signal == SIGKILL)
            {
                EXPECT_TRUE(run.killed);
                EXPECT_EQ(after, before) << "a kill during the load changed a save file";
                continue;
            }
            EXPECT_EQ(run.exitCode, 0) << run.output;
            ASSERT_TRUE(after.contains("SaveFile.bin"));
            // A quit that lands once the board is loaded saves it again: with the same progress,
            // never a new player's board over it.
            ExpectProgressKept(rich.at("SaveFile.bin"), after.at("SaveFile.bin"));
            before = after;
        }
    fs::remove_all(dataDir);
}

// A first launch makes the week's tournament and hands its file to the I/O thread. Closed or killed
// at any moment of that, the next launch finds the whole file or none (then makes the week again),
// never half of one; a quit waits for the file.
TEST(StagedLoad, AFirstLaunchClosedOrKilledWhileTheTournamentIsMadeLeavesItsFileWholeOrAbsent)
{
    const fs::path dataDir =
        fs::temp_directory_path() / ("zembra-staged-tournament-" + std::to_string(std::random_device{}()));
    const fs::path tournament = dataDir / "Data" / "RankingInfo.bin";
    const auto wholeWeek = [](const fs::path& file)
    {
        const nlohmann::json week = nlohmann::json::parse(std::ifstream(file), nullptr, false);
        return week.is_object() && week["RankingTableDtos"].size() == 9999u;
    };
    for (const std::string line :
         {"No Ranking Info Available.", "Ranking info loaded.", "Cold start: board usable"})
        for (const int signal : {SIGKILL, SIGTERM})
        {
            SCOPED_TRACE(line + (signal == SIGKILL ? " (killed)" : " (quit)"));
            fs::remove_all(dataDir);
            const LaunchRun run = SignalWhenSeen(dataDir, line, signal);
            ASSERT_TRUE(run.sawLine) << run.output;
            if (signal == SIGTERM)
            {
                EXPECT_EQ(run.exitCode, 0) << run.output;
                EXPECT_TRUE(wholeWeek(tournament)) << "a quit left no whole tournament file";
            }
            else if (fs::exists(tournament))
            {
                EXPECT_TRUE(wholeWeek(tournament)) << "a kill left half a tournament file";
            }
            // A kill between the flush and the rename leaves the whole file under its temporary
            // name, which the next start moves into place.
            const bool written = fs::exists(tournament) || wholeWeek(tournament.string() + "tmp");
            const LaunchRun next = SignalWhenSeen(dataDir, "Cold start: board usable", SIGTERM);
            ASSERT_TRUE(next.sawLine) << next.output;
            EXPECT_TRUE(wholeWeek(tournament));
            // A whole file is read, never made again over it; none is made anew.
            EXPECT_EQ(next.output.find("No Ranking Info Available.") == std::string::npos, written)
                << next.output;
            EXPECT_EQ(next.output.find("Ranking file could not be read"), std::string::npos) << next.output;
        }
    fs::remove_all(dataDir);
}
