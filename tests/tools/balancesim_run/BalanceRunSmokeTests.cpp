// A short real run of balancesim: the idle player's first three days through the headless host.
// It must reach the first levels, leave its report files and say how fast it ran.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

TEST(BalanceSimRun, ShortRunPlaysTheGameAndWritesItsReport)
{
    const auto folder =
        std::filesystem::temp_directory_path() / ("zembra-balancesim-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    const std::string command = std::string(BALANCESIM_PATH) + " --out \"" + folder.string() +
                                "\" --days 3 --models idle > \"" + (folder.string() + ".log") + "\" 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);

    for (const char* model : {"idle"})
    {
        for (const char* suffix : {".md", "-item-levels.svg", "-income.svg", "-waiting.svg"})
            EXPECT_TRUE(std::filesystem::exists(folder / (std::string(model) + suffix))) << model << suffix;
        std::ifstream file(folder / (std::string(model) + ".json"));
        const nlohmann::json report = nlohmann::json::parse(file, nullptr, false);
        ASSERT_FALSE(report.is_discarded()) << model;
        const nlohmann::json& dragons = report["worlds"]["Dragons"];
        // Three days of sessions played, each reopening the game after the clock moved on.
        EXPECT_GE(report["gameSeconds"].get<double>(), 2 * 86400.0) << model;
        EXPECT_GT(report["gameSecondsPerWallSecond"].get<double>(), 0.0) << model;
        EXPECT_GE(dragons["itemLevels"].size(), 3u) << model;
        EXPECT_GT(dragons["merges"].get<int>(), 0) << model;
        EXPECT_GT(dragons["buys"].get<int>(), 0) << model;
        EXPECT_EQ(report["byDay"].size(), 3u) << model;
        EXPECT_FALSE(report["worlds"].contains("Monsters") &&
                     report["worlds"]["Monsters"]["enteredAt"] >= 0.0)
            << model;
    }
    std::filesystem::remove_all(folder);
    std::filesystem::remove(folder.string() + ".log");
}
