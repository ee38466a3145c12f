// Scripted sessions of the headless host on the board: a prepared save file (tutorial done, a
// chosen board and balance), then taps and drags through the named controls, read back from the
// state line and the save file.
#include "SimScenarioTest.h"
#include "save/TutorialStepSaveEntryDto.h"
#include "foundation/TutorialSteps.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using Board = std::vector<std::optional<int>>;

// One platform as the state line writes it: null when empty, otherwise an opened item of that
// level. Closed boxes have opened false, so tests that expect them write the object out
// themselves.
nlohmann::json Cell(std::optional<int> level)
{
    return level ? nlohmann::json{{"level", *level}, {"opened", true}} : nlohmann::json(nullptr);
}

// Fixture that prepares a save file, runs a script against it and compares boards. PrepareSave has
// to come before the run under test, because it makes a run of its own to get a save to edit.
class BoardScenario : public SimTest::SimScenarioTest
{
protected:
    BoardScenario() : SimScenarioTest("board-scenario") {}

    std::filesystem::path SavePath() const { return DataDir() / "SaveFiles" / "SaveFile.bin"; }

    nlohmann::json ReadSave() const
    {
        std::ifstream in(SavePath());
        // With exceptions turned off, a missing or broken file gives a discarded value instead of
        // throwing. Such a value is not an object, which is what PrepareSave checks.
        return nlohmann::json::parse(in, nullptr, false);
    }

    // A player who finished the tutorial, with this board and money in Dragons.
    void PrepareSave(const Board& board, const std::string& money,
                     const std::vector<std::pair<int, int>>& queue = {})
    {
        // The host writes a whole save itself, and only the fields a test cares about are replaced
        // below. The rest of the file keeps the form the host expects.
        Run("{\"op\":\"frames\",\"count\":240}\n{\"op\":\"quit\"}\n");
        nlohmann::json save = ReadSave();
        ASSERT_TRUE(save.is_object()) << "the first run wrote no save";
        nlohmann::json steps = nlohmann::json::array();
        // The step name is dereferenced without a check, so each step in the finished list must
        // have one.
        for (const auto& step : ZembraClicker::GetCompletelyFinishedTutorialList())
            steps.push_back(
                {{"StepOrder", step.StepOrder},
                 {"TutorialStep", std::string(*ZembraClicker::TutorialStepName(step.TutorialStep))},
                 {"Completed", true}});
        save["TutorialV2StepsList"] = steps;
        // A reference into save, so the edits below land in the document written at the end. It is
        // the first player entry that gets the money, the board and the queue.
        nlohmann::json& entry = save["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"][0];
        entry["Money"] = money;
        nlohmann::json platforms = nlohmann::json::array();
        for (const auto& level : board)
            platforms.push_back(level ? nlohmann::json{{"ParkedItem", {{"Level", *level}}}}
                                      : nlohmann::json{{"ParkedItem", nullptr}});
        entry["PlatformInfoDtos"] = platforms;
        nlohmann::json queued = nlohmann::json::array();
        for (auto [level, tier] : queue)
            queued.push_back({{"Level", level}, {"Tier", tier}});
        entry["GameItemsSpawnQueue"] = queued;
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the next run reads it. Opening it also empties the old save first.
        std::ofstream(SavePath()) << save.dump();
    }

    // The whole board in the form of the state line, with an entry for empty platforms too, so a
    // comparison also checks the board's size.
    static nlohmann::json Expected(const Board& board)
    {
        nlohmann::json cells = nlohmann::json::array();
        for (const auto& level : board)
            cells.push_back(Cell(level));
        return cells;
    }
};

// Frames played before a script's first tap, drag or state line.
constexpr const char* Boot = "{\"op\":\"frames\",\"count\":240}\n";

TEST_F(BoardScenario, ASavedBoardOfFifteenComesBackAsTwelveKeepingEveryItem)
{
    // Twelve platforms come back, so items at 12 and 14 lose their places. They move to 10 and 11,
    // free platforms at the end, in the same order, while the item at 0 stays put.
    Board saved(15);
    saved[0] = 3;
    saved[12] = 5;
    saved[14] = 2;
    PrepareSave(saved, "1000");
    auto states = Run(std::string(Boot) + "{\"op\":\"state\"}\n");
    ASSERT_EQ(states.size(), 1u);
    Board expected(12);
    expected[0] = 3;
    expected[10] = 5;
    expected[11] = 2;
    EXPECT_EQ(states[0]["board"], Expected(expected));
    EXPECT_EQ(_exitCode, 0);
}

TEST_F(BoardScenario, ASavedBoardOfFiveComesBackAsTwelve)
{
    // A shorter board keeps its places: the items at 0 and 4 stay there, and platforms 5 to 11 are
    // added empty.
    PrepareSave({4, std::nullopt, std::nullopt, std::nullopt, 1}, "1000");
    auto states = Run(std::string(Boot) + "{\"op\":\"state\"}\n");
    ASSERT_EQ(states.size(), 1u);
    Board expected(12);
    expected[0] = 4;
    expected[4] = 1;
    EXPECT_EQ(states[0]["board"], Expected(expected));
}

TEST_F(BoardScenario, MergeSwapAndSellThroughTheControls)
{
    // Dragons level 1 and 2 cost 100 and 420; selling level 2 pays 4.2 × 1.3.
    Board board(12);
    // Platforms 0 and 1 hold equal levels for the merge, 4 and 5 different levels for the swap,
    // and 9 the item to sell.
    board[0] = 2;
    board[1] = 2;
    board[4] = 1;
    board[5] = 3;
    board[9] = 2;
    PrepareSave(board, "0");
    // The first level 3 made by a merge is a new highest level: its window takes the screen until
    // the player taps on; its buttons come in at the end of the merge show.
    auto states = Run(std::string(Boot) + "{\"op\":\"drag\",\"from\":\"platform:0\",\"to\":\"platform:1\"}\n"
                                          "{\"op\":\"frames\",\"count\":40}\n"
                                          "{\"op\":\"state\"}\n"
                                          "{\"op\":\"frames\",\"count\":200}\n"
                                          "{\"op\":\"tap\",\"target\":\"ui:NewLevelContinueButton\"}\n"
                                          "{\"op\":\"frames\",\"count\":10}\n"
                                          "{\"op\":\"drag\",\"from\":\"platform:4\",\"to\":\"platform:5\"}\n"
                                          "{\"op\":\"frames\",\"count\":20}\n"
                                          "{\"op\":\"state\"}\n"
                                          "{\"op\":\"drag\",\"from\":\"platform:9\",\"to\":\"trash\"}\n"
                                          "{\"op\":\"frames\",\"count\":1}\n"
                                          "{\"op\":\"state\"}\n");
    ASSERT_EQ(states.size(), 3u) << "exit " << _exitCode;
    EXPECT_EQ(states[0]["windows"], nlohmann::json::array({"NewMaxLevelGameItemReachedWindowHandler"}));
    // The first state line only shows the new level's window. With it removed, index 0 is the
    // board after the merge and swap, and index 1 the board after the sale.
    states.erase(states.begin());
    Board afterMoves(12);
    // The merged item stands on the platform it was dragged to, so 1 holds level 3 and 0 is empty.
    // Levels 1 and 3 do not merge, so 4 and 5 trade places.
    afterMoves[1] = 3;
    afterMoves[4] = 3;
    afterMoves[5] = 1;
    afterMoves[9] = 2;
    EXPECT_EQ(states[0]["board"], Expected(afterMoves));
    EXPECT_EQ(states[0]["maxItemLevel"], 3);
    EXPECT_EQ(states[0]["windows"], nlohmann::json::array());
    afterMoves[9] = std::nullopt;
    EXPECT_EQ(states[1]["board"], Expected(afterMoves));
    EXPECT_EQ(_exitCode, 0);
}

TEST_F(BoardScenario, TheQueueOfAFullBoardIsSavedAndArrivesWhenAPlatformFrees)
{
    // The board is full, so neither queued item can land. The pairs are level and tier, first to
    // arrive first.
    PrepareSave(Board(12, 1), "0", {{3, 3}, {2, 2}});
    auto states = Run(std::string(Boot) + "{\"op\":\"state\"}\n"
                                          "{\"op\":\"drag\",\"from\":\"platform:6\",\"to\":\"trash\"}\n"
                                          "{\"op\":\"frames\",\"count\":2}\n"
                                          "{\"op\":\"state\"}\n"
                                          "{\"op\":\"quit\"}\n");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0]["board"], Expected(Board(12, 1)));
    // Selling from platform 6 frees it, and within two frames the front of the queue, level 3,
    // stands there as a closed box.
    EXPECT_EQ(states[1]["board"][6], (nlohmann::json{{"level", 3}, {"opened", false}}));
    nlohmann::json entry = ReadSave()["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"][0];
    // Only the second item is left in the save after quitting. The one that landed must not stay
    // in the queue too, or it would arrive again after a restart.
    EXPECT_EQ(entry["GameItemsSpawnQueue"], (nlohmann::json::array({{{"Level", 2}, {"Tier", 2}}})));
}

TEST_F(BoardScenario, BuyOpenAndMergeWithTheBuyButton)
{
    PrepareSave(Board(12), "1000");
    const std::string buyTwice = std::string(Boot) + "{\"op\":\"tap\",\"target\":\"buy\"}\n"
                                                     "{\"op\":\"frames\",\"count\":60}\n"
                                                     "{\"op\":\"tap\",\"target\":\"buy\"}\n"
                                                     "{\"op\":\"frames\",\"count\":60}\n"
                                                     "{\"op\":\"state\"}\n";
    // The run below writes over the save file, so its prepared content is kept here to start the
    // second session from the same point.
    const std::string prepared = ReadSave().dump();
    auto bought = Run(buyTwice);
    ASSERT_EQ(bought.size(), 1u);
    std::vector<int> boxes;
    // The test does not assume where the boxes land: it collects the occupied platforms, lowest
    // index first, and requires exactly two.
    for (std::size_t i = 0; i < bought[0]["board"].size(); ++i)
        if (!bought[0]["board"][i].is_null())
        {
            boxes.push_back(static_cast<int>(i));
            EXPECT_EQ(bought[0]["board"][i], (nlohmann::json{{"level", 1}, {"opened", false}}));
        }
    ASSERT_EQ(boxes.size(), 2u);
    const long long moneyAfterBuying = std::stoll(bought[0]["money"].get<std::string>());
    // Two boxes at the first price would leave 1000 - 200 = 800, so that is the most that may
    // remain.
    EXPECT_LE(moneyAfterBuying, 1000 - 2 * 100) << "closed boxes earn nothing; the second cost more";
    EXPECT_NE(bought[0]["incomePerSecond"], "0") << "closed boxes already count in the income";

    // The same session again (same clock, same draws), now opening both boxes and merging them.
    std::ofstream(SavePath()) << prepared;
    // The platforms found in the first session are used to write the second script. This works
    // only while both sessions run the same up to the first tap on a box.
    const std::string a = "platform:" + std::to_string(boxes[0]);
    const std::string b = "platform:" + std::to_string(boxes[1]);
    auto merged =
        Run(buyTwice + "{\"op\":\"tap\",\"target\":\"" + a + "\"}\n" + "{\"op\":\"tap\",\"target\":\"" + b +
            "\"}\n" + "{\"op\":\"frames\",\"count\":20}\n" + "{\"op\":\"drag\",\"from\":\"" + a +
            "\",\"to\":\"" + b + "\"}\n" + "{\"op\":\"frames\",\"count\":40}\n" + "{\"op\":\"state\"}\n");
    // buyTwice ends with a state line of its own, so merged[0] is the board before the boxes are
    // opened and merged[1] the one after the merge.
    ASSERT_EQ(merged.size(), 2u);
    Board expected(12);
    expected[static_cast<std::size_t>(boxes[1])] = 2;
    EXPECT_EQ(merged[1]["board"], Expected(expected));
    EXPECT_EQ(merged[1]["maxItemLevel"], 2);
    EXPECT_GT(merged[1]["experience"].get<int>(), 0);
}

} // namespace
