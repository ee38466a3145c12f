// The board's platforms, restoring and saving, the queue of items granted while it is full, the
// free and bonus spawns, and the layout.
#include "BoardTestWorld.h"

namespace ZembraClicker::Testing
{
namespace
{
using std::nullopt;

// Checks how the grid rebuilds its platforms from a save, writes them back, holds granted items
// until there is room, spawns free ones and lays everything out. Each test writes a board into the
// save document and calls Start, which loads the tutorial, the player and then the grid from it;
// the test then acts on the grid and compares Levels, the spawn queue, the banner or the log. On a
// full board a granted item has nowhere to go, which is how the queue is kept still enough to
// inspect. Values that loading reads, such as the saved queue or the tutorial steps, must be in
// the document before Start.
struct RestoreCase
{
    const char* name;
    SavedBoard saved;
    SavedBoard expected;
};

class BoardRestoreTest : public BoardTest, public ::testing::WithParamInterface<RestoreCase>
{
};

SavedBoard Free(int count)
{
    return SavedBoard(static_cast<std::size_t>(count), nullopt);
}

// Takes the board by value and returns the changed copy. Indexes are not checked, so they must lie
// inside the given board.
SavedBoard With(SavedBoard board, std::initializer_list<std::pair<int, int>> items)
{
    for (auto [index, level] : items)
        board[static_cast<std::size_t>(index)] = level;
    return board;
}

TEST_P(BoardRestoreTest, RestoresTheSavedItemsOpenedAndKeepsTwelvePlatformsWhenFree)
{
    SaveBoard(GetParam().saved);
    Start();

    EXPECT_EQ(Levels(), GetParam().expected);
    for (std::size_t i = 0; i < Grid().ParkingPlatforms.size(); ++i)
    {
        ParkingPlatform& platform = *Grid().ParkingPlatforms[i];
        // Other tests turn a sibling index into a platform index, which works only while this
        // holds.
        EXPECT_EQ(platform.Object().SiblingIndex(), static_cast<int>(i))
            << "the board is laid out in list order";
        if (GameItem* item = platform.IsFree() ? nullptr : platform.ParkedItem())
        {
            EXPECT_TRUE(item->IsLootBoxOpened());
            EXPECT_TRUE(item->IsMakingMoney());
            EXPECT_EQ(platform.LevelText->Content(), std::to_string(item->Level));
            EXPECT_TRUE(platform.LevelIndicatorObject->ActiveSelf());
        }
        else
        {
            EXPECT_FALSE(platform.LevelIndicatorObject->ActiveSelf());
        }
        EXPECT_EQ(platform.Collider()->Enabled(), platform.IsFree());
    }
    EXPECT_TRUE(sounds.Played.empty()) << "restoring is silent";
    // The collected callback fires for new items; restoring must not trigger it, or every start of
    // the game would count the board again.
    EXPECT_EQ(collected, 0) << "restored items are not collected items";
}

// In FifteenWithThreeItems the items on 12 and 14 move down as free platforms vanish: without 13
// they stand on 12 and 13, without 11 on 11 and 12, and without 10 on 10 and 11. A shorter save is
// filled up to twelve, and a full board of fifteen loses nothing.
INSTANTIATE_TEST_SUITE_P(
    Saves, BoardRestoreTest,
    ::testing::Values(RestoreCase{"TwelveWithTwoItems", With(Free(12), {{0, 3}, {5, 1}}),
                                  With(Free(12), {{0, 3}, {5, 1}})},
                      // Free surplus platforms go from the top index down (13, 11, 10); occupied ones stay.
                      RestoreCase{"FifteenWithThreeItems", With(Free(15), {{0, 2}, {12, 4}, {14, 5}}),
                                  With(Free(12), {{0, 2}, {10, 4}, {11, 5}})},
                      RestoreCase{"FifteenAllFull", SavedBoard(15, 2), SavedBoard(15, 2)},
                      RestoreCase{"FewerThanTwelve", With(Free(4), {{1, 6}}), With(Free(12), {{1, 6}})},
                      RestoreCase{"Empty", Free(0), Free(12)}),
    BoardCaseName);

TEST_F(BoardTest, FullSurplusBoardDropsAPlatformTheFrameAfterOneFrees)
{
    SaveBoard(SavedBoard(15, 2));
    Start();
    ASSERT_EQ(Grid().ParkingPlatforms.size(), 15u);

    DragToTrash(14);
    // The surplus platform goes in a frame after the sale, not during the drop itself.
    Frames(2);
    // The count falls to 14 and not to 12, because the other surplus platforms still hold items.
    EXPECT_EQ(Grid().ParkingPlatforms.size(), 14u);
    // The platform's object must leave the scene as well as the list.
    EXPECT_EQ(Grid().Object().ChildCount(), 14u);
    EXPECT_TRUE(Grid().HasFreeSpace() == false) << "only the freed platform was removed";
}

TEST_F(BoardTest, RestoringStopsAtAPlatformThatIsAlreadyTaken)
{
    SaveBoard(With(Free(12), {{0, 1}}));
    Start();
    SaveBoard(With(Free(12), {{0, 2}, {3, 4}}));
    // Loads again into the running grid without Start, so platform 0 still holds its level 1 item
    // when the saved level 2 wants the same place.
    Grid().LoadGameData(Doc());
    EXPECT_TRUE(LoggedExactly(log, Engine::LogLevel::Error,
                              "Trying to spawn GameItem at platform (0) but it's not free."));
    // The old item keeps its platform, and the entry for platform 3 is missing because loading
    // gave up at the first clash.
    EXPECT_EQ(Levels(), With(Free(12), {{0, 1}})) << "later entries are not read";
}

TEST_F(BoardTest, SavingWritesEveryPlatformInBoardOrder)
{
    SaveBoard(With(Free(12), {{2, 3}, {11, 8}}));
    Start();
    // Emptied first, so that what is found below was written by SaveGameData and is not left over
    // from SaveBoard.
    Entry().PlatformInfoDtos.clear();
    Grid().SaveGameData(Doc());
    ASSERT_EQ(Entry().PlatformInfoDtos.size(), 12u);
    for (int i = 0; i < 12; ++i)
    {
        const auto& parked = Entry().PlatformInfoDtos[static_cast<std::size_t>(i)].ParkedItem;
        // Free platforms are saved as entries without an item; leaving them out would shift the
        // later items to lower indexes.
        EXPECT_EQ(parked.has_value(), i == 2 || i == 11) << i;
    }
    EXPECT_EQ(Entry().PlatformInfoDtos[11].ParkedItem->Level, 8);
}

// ---- New items ---------------------------------------------------------------------------------

TEST_F(BoardTest, BonusBoxesOnAFullBoardWaitInGrantOrderAndArriveOneAFrameAsPlatformsFree)
{
    // Three grants of different level and tier, so that the order in which they arrive can be told
    // apart.
    SaveBoard(SavedBoard(12, 1));
    Start();
    Grid().SpawnNewGameItemByLevel(5, LootBoxTier::Tier3, true);
    Grid().SpawnNewGameItemByLevel(3, LootBoxTier::Tier2, true);
    Grid().SpawnBonusLootBoxes(1);
    Frames(2);
    EXPECT_EQ(Levels(), SavedBoard(12, 1)) << "nothing appears while the board is full";
    ASSERT_EQ(Grid().SpawnQueue().size(), 3u);
    // A grant that may wait in the queue does not show the warning about missing platforms.
    EXPECT_TRUE(banner.Shown.empty());

    // The frame that follows the release inside the drag is enough for the queue to fill the gap.
    DragToTrash(4);
    EXPECT_EQ(Levels()[4], 5) << "the oldest grant takes the freed platform";
    EXPECT_EQ(ItemAt(4)->CurrentLootBoxTier(), LootBoxTier::Tier3);
    EXPECT_FALSE(ItemAt(4)->IsLootBoxOpened());
    EXPECT_EQ(Grid().SpawnQueue().size(), 2u);

    DragToTrash(7);
    EXPECT_EQ(Levels()[7], 3);
    // The test balance lets the random pick be level 1 only, so the bonus box is level 1 + 1 = 2.
    EXPECT_EQ(Grid().SpawnQueue().front(), (GridController::QueuedLootBox{2, LootBoxTier::Tier3}))
        << "a bonus box is one level above the random pick";
}

TEST_F(BoardTest, TheQueueSurvivesQuittingAndComesBackAfterTheBoard)
{
    SaveBoard(SavedBoard(12, 1));
    Start();
    Grid().SpawnNewGameItemByLevel(4, LootBoxTier::Tier3, true);
    Grid().SpawnNewGameItemByLevel(2, LootBoxTier::Tier2, true);
    saves->OnNeedToSave.Raise(Doc());
    // Each entry holds the level and then the number of the tier, oldest grant first.
    ASSERT_EQ(Entry().GameItemsSpawnQueue, (std::vector<GameItemSpawnQueueSaveEntryDto>{{4, 3}, {2, 2}}));

    // Next run: the player sold one item meanwhile, so one platform is free.
    Entry().PlatformInfoDtos[9].ParkedItem.reset();
    // Builds a new scene from the same document, so whatever the first run did not write into it
    // is lost.
    Start();
    // No frame has run since loading, so the free platform has not yet taken anything from the
    // queue.
    EXPECT_EQ(Grid().SpawnQueue().size(), 2u) << "restored after the board";
    Frames(1);
    EXPECT_EQ(Levels()[9], 4);
    EXPECT_EQ(ItemAt(9)->CurrentLootBoxTier(), LootBoxTier::Tier3);
    ASSERT_EQ(Grid().SpawnQueue().size(), 1u);
    EXPECT_EQ(Grid().SpawnQueue().front(), (GridController::QueuedLootBox{2, LootBoxTier::Tier2}));
}

TEST_F(BoardTest, ASavedQueueEntryWithAnUnknownTierIsDropped)
{
    // The first entry has a tier that does not exist and the second a level of 0; both are left
    // out, and the valid entry behind them still loads.
    Entry().GameItemsSpawnQueue = {{3, 7}, {0, 1}, {2, 1}};
    // A full board keeps the surviving entry in the queue, where it can be examined.
    SaveBoard(SavedBoard(12, 1));
    Start();
    ASSERT_EQ(Grid().SpawnQueue().size(), 1u);
    EXPECT_EQ(Grid().SpawnQueue().front(), (GridController::QueuedLootBox{2, LootBoxTier::Tier1}));
}

TEST_F(BoardTest, ANewItemOnAFullBoardWithoutQueueingWarnsAndMakesNothing)
{
    SaveBoard(SavedBoard(12, 2));
    Start();
    // The last argument decides what a full board means: with false the item is refused with a
    // null result and a banner instead of being queued.
    EXPECT_EQ(Grid().SpawnNewGameItem(1, LootBoxTier::Tier2, false), nullptr);
    EXPECT_EQ(banner.Shown, std::vector<WarningMessages>{WarningMessages::NoFreePlatforms});
    EXPECT_TRUE(Grid().SpawnQueue().empty());
}

TEST_F(BoardTest, FreeSpawnBatchesLargerThanTheFreeSpaceAreCutShortSilently)
{
    SaveBoard(SavedBoard(12, 2));
    Entry().PlatformInfoDtos[3].ParkedItem.reset();
    Entry().PlatformInfoDtos[8].ParkedItem.reset();
    Start();
    // Batches of 1 to 3 (weights 85, 12, 3) against two free platforms.
    int spawned = 0;
    // Two arrivals mean a batch of 2 or 3, which has a 15 in 100 chance per round. Missing it in
    // 60 independent rounds has a chance of about 0.85^60, or 1 in 17,000.
    bool sawBatchOfTwo = false;
    for (int round = 0; round < 60; ++round)
    {
        Grid().DoRandomSpawn();
        int arrived = 0;
        for (int index : {3, 8})
            if (GameItem* item = ItemAt(index))
            {
                ++arrived;
                EXPECT_EQ(item->Level, 1) << "the random pick of a player at level 1";
                EXPECT_EQ(item->CurrentLootBoxTier(), LootBoxTier::Tier1);
                // Clearing the arrivals gives the next round the same two free platforms.
                GameItem::DeleteGameItem(*item);
            }
        ASSERT_GE(arrived, 1) << "round " << round;
        sawBatchOfTwo = sawBatchOfTwo || arrived == 2;
        spawned += arrived;
        ASSERT_TRUE(banner.Shown.empty()) << "round " << round;
        ASSERT_TRUE(Grid().SpawnQueue().empty()) << "free spawns are never queued";
    }
    EXPECT_TRUE(sawBatchOfTwo);
    // The third item of a batch of three finds no platform and must not be counted as collected
    // either.
    EXPECT_EQ(collected, spawned) << "spawned items count as collected";
}

TEST_F(BoardTest, TheFreeSpawnTimerFiresWithinItsIntervalAndRestartsOnAFullBoard)
{
    SaveBoard(Free(12));
    Start();
    // The interval is drawn at random, so the test reads it before any frame runs and steps time
    // by it.
    const int interval = Grid().CurrentSecondsBetweenSpawns();
    ASSERT_GE(interval, 12);
    ASSERT_LE(interval, 27);
    auto occupied = [this]
    {
        SavedBoard levels = Levels();
        // Valid for a board of twelve platforms, as loaded here.
        return 12 - std::count(levels.begin(), levels.end(), nullopt);
    };
    // Stops 0.1 s short of the interval; an interval of 12 s gives 119 steps, or 11.9 s. The three
    // steps after it carry the time past the limit.
    Frames(interval * 10 - 1, 0.1f);
    EXPECT_EQ(occupied(), 0);
    Frames(3, 0.1f);
    // A batch may bring up to three items, so just the lower bound is certain.
    EXPECT_GE(occupied(), 1);
    for (const auto& platform : Grid().ParkingPlatforms)
    {
        if (!platform->IsFree())
        {
            EXPECT_EQ(platform->ParkedItem()->CurrentLootBoxTier(), LootBoxTier::Tier1);
        }
    }
}

TEST_F(BoardTest, MoreThanFiftyBonusBoxesAreCappedAtFifty)
{
    // With no free platform all boxes end up in the queue, where the cap can be counted.
    SaveBoard(SavedBoard(12, 1));
    Start();
    Grid().SpawnBonusLootBoxes(80);
    EXPECT_TRUE(LoggedExactly(log, Engine::LogLevel::Error,
                              "Trying to spawn more than 50 bonus lootboxes. It must be an error."));
    EXPECT_EQ(Grid().SpawnQueue().size(), 50u);
}

TEST_F(BoardTest, DuringTheTutorialTheFirstBoughtItemLandsOnPlatformSeven)
{
    // The fixture marks the tutorial as finished; an empty list, set before Start, makes it
    // unfinished again.
    Doc().TutorialV2StepsList.clear();
    SaveBoard(Free(12));
    Start();
    GameItem* first = Grid().SpawnNewGameItem(1, LootBoxTier::Tier2, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->CurrentParkingPlatform(), &Platform(7));
    GameItem* second = Grid().SpawnNewGameItem(1, LootBoxTier::Tier2, false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second->CurrentParkingPlatform(), &Platform(7))
        << "a taken target falls back to a free platform";
}

// ---- Layout ------------------------------------------------------------------------------------

struct LayoutCase
{
    const char* name;
    int children;
    int index;
    // Both coordinates are in multiples of the grid spacing, not in world units, so the cases hold
    // if the spacing changes.
    float x;
    float y;
};

class BoardLayoutTest : public BoardTest, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(BoardLayoutTest, PlacesChildrenInCentredRows)
{
    SaveBoard(Free(12));
    Start();
    // Removes children from the end, so those that stay keep their indexes. The count is read anew
    // each time, which relies on the immediate destruction.
    while (static_cast<int>(Grid().Object().ChildCount()) > GetParam().children)
        runtime.DestroyImmediate(Grid().Object().Child(Grid().Object().ChildCount() - 1));
    // No frame runs after the removal, so the layout has to be asked for directly.
    Grid().UpdatePositionsOfChildren();
    Engine::Vec3 position = Grid().Object().Child(static_cast<std::size_t>(GetParam().index)).LocalPosition();
    EXPECT_NEAR(position.x, GetParam().x * Grid().GridSpacingX, 1e-4f);
    EXPECT_NEAR(position.y, GetParam().y * Grid().GridSpacingY, 1e-4f);
}

// Rows hold up to three and are centred on their own: child 3 of 5 is the first of two in the
// second row, at x = -0.5, while child 3 of 4 stands alone at 0. Rows are centred as well, so four
// rows run from 1.5 down to -1.5 and two from 0.5 to -0.5.
INSTANTIATE_TEST_SUITE_P(Grids, BoardLayoutTest,
                         ::testing::Values(LayoutCase{"TwelveTopLeft", 12, 0, -1.0f, 1.5f},
                                           LayoutCase{"TwelveMiddle", 12, 4, 0.0f, 0.5f},
                                           LayoutCase{"TwelveBottomRight", 12, 11, 1.0f, -1.5f},
                                           LayoutCase{"FiveSecondRowLeft", 5, 3, -0.5f, -0.5f},
                                           LayoutCase{"FiveSecondRowRight", 5, 4, 0.5f, -0.5f},
                                           LayoutCase{"FiveFirstRow", 5, 0, -1.0f, 0.5f},
                                           LayoutCase{"FourLastAlone", 4, 3, 0.0f, -0.5f}),
                         BoardCaseName);

// ---- Skins -------------------------------------------------------------------------------------

TEST_F(BoardTest, ApplyingSkinsNeedsOwnershipAndIsSaved)
{
    SaveBoard(Free(12));
    Start();
    Grid().ApplyPlatformsSkin(4);
    EXPECT_TRUE(LoggedExactly(log, Engine::LogLevel::Warning,
                              "Trying to apply a platform skin with id(4) but it is not owned."));
    // The refused call leaves skin 1, the one selected at the start, in place.
    EXPECT_TRUE(Grid().IsPlatofrmSkinSelected(1));

    Grid().AddPlatformSkinToBoughtList(4);
    EXPECT_TRUE(Grid().IsPlatofrmSkinSelected(1)) << "buying does not select";
    Grid().ApplyPlatformsSkin(4);
    for (const auto& platform : Grid().ParkingPlatforms)
        EXPECT_EQ(platform->CurrentSkinId(), 4);
    ASSERT_NE(saves->GetLatestSaveFile(), nullptr);
    // Read from the save document without raising a save first, so applying the skin must have
    // written it.
    const auto* saved = saves->GetCurrentGameEnvironmentDtoFromSaveFile(*saves->GetLatestSaveFile());
    EXPECT_EQ(saved->GameEnvironmentOptions->PlatformSkinId, 4) << "applied skins are saved at once";

    // Owned but not in this world's table: selected, pictures kept, each platform complains.
    Grid().AddPlatformSkinToBoughtList(40);
    Grid().ApplyPlatformsSkin(40);
    EXPECT_TRUE(Grid().IsPlatofrmSkinSelected(40));
    // The selection and the picture shown can differ: the board records 40 while the platforms
    // keep the last skin they could find.
    EXPECT_EQ(Platform(0).CurrentSkinId(), 4);
    EXPECT_TRUE(LoggedExactly(log, Engine::LogLevel::Error, "Can not find a platform skin with Id (40)."));
}

} // namespace
} // namespace ZembraClicker::Testing
