// What the board does with saved creatures the world's content cannot play as they are: art that is
// missing, levels the configuration does not list, more platforms than the board lays out. None of
// it may change a saved level or lose a creature.
#include "BoardTestWorld.h"

#include <algorithm>

namespace ZembraClicker::Testing
{
namespace
{
SavedBoard BoardOfSize(std::size_t size, std::initializer_list<std::pair<int, int>> items)
{
    SavedBoard board(size, std::nullopt);
    for (auto [index, level] : items)
        board[static_cast<std::size_t>(index)] = level;
    return board;
}

// The levels the document holds after a save, nothing for a free platform.
SavedBoard SavedLevels(const PlayerInfoSaveEntryDtoV2& entry)
{
    SavedBoard levels;
    for (const auto& platform : entry.PlatformInfoDtos)
        levels.push_back(platform.ParkedItem ? std::optional<int>(platform.ParkedItem->Level) : std::nullopt);
    return levels;
}

std::string ArtOf(GameItem* item)
{
    if (!item || !item->SkeletonAnimation || !item->SkeletonAnimation->Data())
        return "";
    return item->SkeletonAnimation->Data()->Name();
}

struct MissingArtCase
{
    const char* name;
    std::set<std::string> missing;
    int level;
    std::string expectedArt;
};

class MissingArtTest : public BoardTest, public ::testing::WithParamInterface<MissingArtCase>
{
};

TEST_P(MissingArtTest, KeepsTheLevelAndBorrowsTheNearestArt)
{
    missingSkeletons = GetParam().missing;
    SaveBoard(BoardOfSize(12, {{0, GetParam().level}}));
    Start();
    ASSERT_NE(ItemAt(0), nullptr);
    EXPECT_EQ(ItemAt(0)->Level, GetParam().level);
    EXPECT_EQ(ItemAt(0)->Earnings, BigInt(100 * GetParam().level)) << "the level's own numbers";
    EXPECT_EQ(ArtOf(ItemAt(0)), GetParam().expectedArt);
    ASSERT_TRUE(saves->SaveNow());
    EXPECT_EQ(SavedLevels(Entry()), BoardOfSize(12, {{0, GetParam().level}}));
}

INSTANTIATE_TEST_SUITE_P(Art, MissingArtTest,
                         ::testing::Values(MissingArtCase{"OneLevelLacksArt", {"Dragon_05"}, 5, "Dragon_04"},
                                           MissingArtCase{"LevelOneLacksArt", {"Dragon_01"}, 1, "Dragon_02"},
                                           MissingArtCase{"NothingBelowHasArt",
                                                          {"Dragon_01", "Dragon_02", "Dragon_03"},
                                                          2,
                                                          "Dragon_04"},
                                           MissingArtCase{"TopLevelLacksArt", {"Dragon_08"}, 8, "Dragon_07"}),
                         BoardCaseName);

TEST_F(BoardTest, AMergeIntoALevelWithoutArtMakesThatLevel)
{
    missingSkeletons = {"Dragon_05"};
    SaveBoard(BoardOfSize(12, {{0, 4}, {1, 4}}));
    Start();
    DragPlatform(0, 1);
    Frames(25);
    ASSERT_NE(ItemAt(1), nullptr);
    EXPECT_EQ(ItemAt(1)->Level, 5);
    EXPECT_EQ(ArtOf(ItemAt(1)), "Dragon_04");
    EXPECT_EQ(player->MaxGameItemLevelReached(), 5);
}

struct UnlistedLevelCase
{
    const char* name;
    int savedLevel;
    int playsAs;
};

class UnlistedLevelTest : public BoardTest, public ::testing::WithParamInterface<UnlistedLevelCase>
{
};

TEST_P(UnlistedLevelTest, PlaysAsTheNearestListedLevelNeverMergesAndIsSavedUnchanged)
{
    const auto& param = GetParam();
    SaveBoard(BoardOfSize(12, {{0, param.savedLevel}, {1, param.savedLevel}, {2, param.playsAs}}));
    Start();
    ASSERT_NE(ItemAt(0), nullptr);
    EXPECT_EQ(ItemAt(0)->Level, param.playsAs);
    EXPECT_EQ(ItemAt(0)->SavedLevel(), param.savedLevel);

    // Onto its twin and onto a real item of the level it plays as: both swap, neither merges.
    DragPlatform(0, 1);
    Frames(25);
    DragPlatform(1, 2);
    Frames(25);
    EXPECT_EQ(Levels(), BoardOfSize(12, {{0, param.playsAs}, {1, param.playsAs}, {2, param.playsAs}}));
    ASSERT_TRUE(saves->SaveNow());
    SavedBoard saved = SavedLevels(Entry());
    ASSERT_EQ(saved.size(), 12u);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), std::optional<int>(param.savedLevel)), 2);
    EXPECT_EQ(std::count(saved.begin(), saved.end(), std::optional<int>(param.playsAs)), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, UnlistedLevelTest,
    ::testing::Values(UnlistedLevelCase{"AboveTheList", BoardWorldItemLevels + 1, BoardWorldItemLevels},
                      UnlistedLevelCase{"TenMillion", 10000000, BoardWorldItemLevels},
                      UnlistedLevelCase{"Zero", 0, 1}, UnlistedLevelCase{"Negative", -3, 1}),
    BoardCaseName);

// The first fifteen as the board holds them (it may close up free places), the rest in place.
void ExpectSameBoard(const SavedBoard& saved, const SavedBoard& original)
{
    const auto shown = static_cast<std::ptrdiff_t>(GridController::MaxCellsCount);
    ASSERT_EQ(saved.size(), original.size());
    SavedBoard savedShown(saved.begin(), saved.begin() + shown);
    SavedBoard originalShown(original.begin(), original.begin() + shown);
    std::sort(savedShown.begin(), savedShown.end());
    std::sort(originalShown.begin(), originalShown.end());
    EXPECT_EQ(savedShown, originalShown);
    EXPECT_TRUE(std::equal(saved.begin() + shown, saved.end(), original.begin() + shown));
}

TEST_F(BoardTest, TenThousandSavedPlatformsBuildOnlyTheBoardAndKeepTheRestInPlace)
{
    SavedBoard board = BoardOfSize(10000, {{1, 3}, {13, 2}, {20, 6}, {9998, 4}});
    SaveBoard(board);
    Start();
    EXPECT_LE(Grid().ParkingPlatforms.size(), static_cast<std::size_t>(GridController::MaxCellsCount));
    EXPECT_EQ(Levels()[1], std::optional<int>(3));
    ASSERT_TRUE(saves->SaveNow());
    board.resize(9999); // up to the last platform holding a creature
    ExpectSameBoard(SavedLevels(Entry()), board);

    // And once more through a second start: nothing drifts.
    Start();
    ASSERT_TRUE(saves->SaveNow());
    ExpectSameBoard(SavedLevels(Entry()), board);
}

TEST_F(BoardTest, EmptySavedPlatformsPastTheBoardAreNotWrittenBack)
{
    SaveBoard(BoardOfSize(10000, {{2, 5}}));
    Start();
    ASSERT_TRUE(saves->SaveNow());
    EXPECT_EQ(SavedLevels(Entry()), BoardOfSize(12, {{2, 5}}));
}

} // namespace
} // namespace ZembraClicker::Testing
