// Scripted sessions of the headless host: a fresh start, the auto-save, quitting and starting
// again, checked through the printed state lines and the save file left in the data folder.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
struct SimRun
{
    // Stays -1 when the pipe cannot be opened, so the tests' comparison with 0 fails.
    int exitCode = -1;
    std::vector<nlohmann::json> states;
    std::string output;
};

class StartupScenarioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name is part of the folder, so different tests do not share saves.
        root = fs::temp_directory_path() /
               ("zembra_sim_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted run left behind, since its TearDown never came.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path SaveFile() const { return root / "data" / "SaveFiles" / "SaveFile.bin"; }

    // Plays the lines as one scenario in a new host process and waits for it to end. Only the
    // folder carries over between calls, so a second Run in the same test starts from the save the
    // first one left.
    SimRun Run(const std::vector<std::string>& lines)
    {
        fs::path scenario = root / "scenario.jsonl";
        {
            // The inner block closes the file, so the whole script is on disk before the host
            // opens it.
            std::ofstream file(scenario);
            for (const auto& line : lines)
                file << line << "\n";
        }
        std::string command = std::string(ZEMBRA_SIM_PATH) + " --data-dir " + (root / "data").string() +
                              " --scenario " + scenario.string() + " 2>&1";
        SimRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe)
            return run;
        std::array<char, 4096> buffer{};
        // A line longer than the buffer arrives in pieces of up to 4095 characters. They are
        // joined here and split into lines only afterwards, so a long state line stays whole.
        while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
            run.output += buffer.data();
        // pclose returns the wait status, which is 0 when the host exited normally with code 0;
        // the tests compare it with nothing else.
        run.exitCode = pclose(pipe);
        std::istringstream output(run.output);
        // Only lines that open with a brace are taken as states; other output is kept for the
        // failure messages. A broken state line makes parse throw and fails the test.
        for (std::string line; std::getline(output, line);)
            if (!line.empty() && line.front() == '{')
                run.states.push_back(nlohmann::json::parse(line));
        return run;
    }

    nlohmann::json ReadSave() const
    {
        std::ifstream file(SaveFile());
        return nlohmann::json::parse(file);
    }

    static std::string Frames(double seconds)
    {
        // Adding a half rounds to the nearest frame where the cast alone would cut: 29.0 s gives
        // 1740.5 and so 1740 frames.
        int count = static_cast<int>(seconds * 60.0 + 0.5);
        return R"({"op":"frames","count":)" + std::to_string(count) + R"(,"dt":0.0166666667})";
    }

    fs::path root;
};
} // namespace

TEST_F(StartupScenarioTest, FreshStartEntersDragonsWithTheStartingMoney)
{
    SimRun run = Run({R"({"op":"state"})", Frames(2.0), R"({"op":"state"})"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(run.states.size(), 2u) << run.output;
    EXPECT_EQ(run.states[0].value("world", ""), "Dragons");
    EXPECT_FALSE(run.states[0].contains("money")) << "nothing is loaded before the first frame";
    EXPECT_EQ(run.states[1].value("world", ""), "Dragons");
    // Money is compared as text. The empty default turns a missing key into a failed comparison
    // instead of an exception.
    EXPECT_EQ(run.states[1].value("money", ""), "10000");
}

TEST_F(StartupScenarioTest, TheFirstAutoSaveComesThirtySecondsAfterTheLoad)
{
    struct Case
    {
        double secondsBeforeKill;
        bool saved;
        const char* saveTimePrefix;
    };
    // The first two rows end before the thirty seconds are up, the others after one and two saves.
    // The prefixes leave the last digit open: "12:00:3" takes any second from 30 to 39, and
    // "12:01:0" shows that the second save replaced the first.
    const std::vector<Case> cases = {
        {20.0, false, ""},
        {29.0, false, ""},
        {40.0, true, "2025-01-06T12:00:3"},
        {65.0, true, "2025-01-06T12:01:0"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.secondsBeforeKill);
        // A save from the case before would be loaded by this one and would also make the file
        // check pass.
        fs::remove_all(root / "data");
        // Killed: nothing is saved on the way out, so the file holds only the auto-saves.
        SimRun run = Run({Frames(c.secondsBeforeKill), R"({"op":"kill"})"});
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_EQ(fs::exists(SaveFile()), c.saved);
        if (!c.saved)
            continue;
        nlohmann::json save = ReadSave();
        // rfind with position 0 tries only the start of the text, so 0 means the prefix matches
        // and npos that it does not.
        EXPECT_EQ(save.at("SaveTime").get<std::string>().rfind(c.saveTimePrefix, 0), 0u)
            << save.at("SaveTime");
        const auto& worlds = save.at("GlobalPlayerInfoSaveEntryDto").at("PlayerInfoSaveEntrysList");
        ASSERT_EQ(worlds.size(), 3u) << "the default save holds an entry for each world";
        // Stored as exact digits; the live board may already have earned a little.
        const std::string money = worlds.at(0).at("Money").get<std::string>();
        EXPECT_TRUE(money.find_first_not_of("0123456789") == std::string::npos && money.size() >= 5) << money;
        EXPECT_EQ(worlds.at(1).at("Money"), "10000") << "a world not played keeps its starting money";
    }
}

TEST_F(StartupScenarioTest, QuitSavesAndTheNextStartReadsTheSaveBack)
{
    // Ten seconds is well short of the first auto-save, so the file can only come from quitting.
    SimRun first = Run({Frames(10.0), R"({"op":"quit"})"});
    ASSERT_EQ(first.exitCode, 0) << first.output;
    ASSERT_TRUE(fs::exists(SaveFile()));
    nlohmann::json save = ReadSave();
    EXPECT_EQ(save.at("SaveTime").get<std::string>().rfind("2025-01-06T12:00:10", 0), 0u)
        << save.at("SaveTime");

    // A player with more money than a new one has.
    for (auto& world : save.at("GlobalPlayerInfoSaveEntryDto").at("PlayerInfoSaveEntrysList"))
        if (world.at("GameEnvironment") == 0 || world.at("GameEnvironment") == "Dragons")
            world["Money"] = "123456789";
    // The temporary stream closes at the end of the statement, so the edited save is complete
    // before the next run reads it.
    std::ofstream(SaveFile()) << save.dump();

    // The first state shows the money read by a new process, the second the money after a restart
    // within the same script. Both must match the edited amount.
    SimRun second = Run({Frames(1.0), R"({"op":"state"})", Frames(5.0), R"({"op":"restart"})", Frames(1.0),
                         R"({"op":"state"})"});
    ASSERT_EQ(second.exitCode, 0) << second.output;
    ASSERT_EQ(second.states.size(), 2u) << second.output;
    for (const auto& state : second.states)
    {
        EXPECT_EQ(state.value("world", ""), "Dragons");
        EXPECT_EQ(state.value("money", ""), "123456789");
    }
    nlohmann::json after = ReadSave();
    EXPECT_EQ(after.at("GlobalPlayerInfoSaveEntryDto").at("PlayerInfoSaveEntrysList").size(), 3u);
}
