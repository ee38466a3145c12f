// What a drop does (move, merge, swap, sell, nothing), loot boxes, and the laps and payments.
#include "BoardTestWorld.h"
#include "CaseName.h"
#include "board/IncomeTriggerHandler.h"
#include "board/MainScreenBuyGameItemButtonHandler.h"
#include "board/MergeBurstEffect.h"
#include "board/MoneyEarningAnimation.h"

namespace ZembraClicker::Testing
{
namespace
{
using std::nullopt;

// Plays a small board with a simulated finger and stepped frames, then checks what became of the
// items, the money, the sounds and the screen. A test writes platforms and player values into the
// save document, calls Start, which builds the scene from it, and then drags, taps or steps time.
// Edits to the document belong before Start, because that is where they are loaded. The lap tests
// feed time straight to an item instead of running frames, so that payments can be counted
// exactly, and the offered-level table needs no board at all.
SavedBoard BoardOf(std::initializer_list<std::pair<int, int>> items)
{
    SavedBoard board(12, nullopt);
    // The index is not checked, so it must lie between 0 and 11; if an index is given twice, the
    // later pair wins.
    for (auto [index, level] : items)
        board[static_cast<std::size_t>(index)] = level;
    return board;
}

// ---- Drops ---------------------------------------------------------------------------------------

struct DropCase
{
    const char* name;
    SavedBoard before;
    int from;
    int to;
    SavedBoard after;
};

class DropTest : public BoardTest, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(DropTest, TheItemUnderTheFingerDecides)
{
    SaveBoard(GetParam().before);
    Start();
    DragPlatform(GetParam().from, GetParam().to);
    // The drag has already run 8 frames; 40 more, two thirds of a second, let a merge or a glide
    // home finish before the board is read.
    Frames(40);
    EXPECT_EQ(Levels(), GetParam().after);
    for (const auto& platform : Grid().ParkingPlatforms)
    {
        // The platform's own collider is on exactly while it is free; on a taken one the item's
        // collider is there to meet the finger.
        EXPECT_EQ(platform->Collider()->Enabled(), platform->IsFree());
        EXPECT_EQ(platform->LevelIndicatorObject->ActiveSelf(), !platform->IsFree());
        if (GameItem* item = platform->IsFree() ? nullptr : platform->ParkedItem())
        {
            // A move or swap has to reparent the item too, or it would still hang under the
            // platform it left.
            EXPECT_EQ(item->Object().Parent(), &platform->Object());
            EXPECT_NEAR(item->SkeletonAnimation->Object().LocalPosition().x, 0.0f, 1e-4f)
                << "the visual is home";
            EXPECT_EQ(item->SkeletonAnimation->SortingOrder(), GlobalConstants::RenderingLayers::GameItems);
        }
    }
}

// Level 8 is the last one in the test configuration, so two of them have nothing to merge into.
// Swapping equal levels leaves the list as it was, so that case shows that no item vanished or
// rose to a ninth level.
INSTANTIATE_TEST_SUITE_P(
    Drops, DropTest,
    ::testing::Values(DropCase{"MoveToAFreePlatform", BoardOf({{0, 2}}), 0, 5, BoardOf({{5, 2}})},
                      DropCase{"MergeSameLevels", BoardOf({{0, 4}, {1, 4}}), 0, 1, BoardOf({{1, 5}})},
                      DropCase{"SwapDifferentLevels", BoardOf({{0, 4}, {7, 2}}), 0, 7,
                               BoardOf({{0, 2}, {7, 4}})},
                      DropCase{"HighestLevelSwapsInsteadOfMerging", BoardOf({{2, 8}, {3, 8}, {4, 1}}), 2, 3,
                               BoardOf({{2, 8}, {3, 8}, {4, 1}})},
                      DropCase{"OnItselfNothing", BoardOf({{6, 3}}), 6, 6, BoardOf({{6, 3}})}),
    BoardCaseName);

TEST_F(BoardTest, AMergeMakesTheNextLevelOnTheTargetPaysItsExperienceAndStartsItsLapAtZero)
{
    SaveBoard(BoardOf({{0, 4}, {1, 4}}));
    Start();
    int merges = 0;
    Engine::Handle<GameItem> reported;
    // A local subscription ends before the fixture destroys the player whose event it listens to.
    Engine::Subscription merged(player->OnGameItemMerged,
                                [&](const Engine::Handle<GameItem>& item)
                                {
                                    ++merges;
                                    reported = item;
                                });
    const int experienceBefore = player->PlayerExperience();
    DragPlatform(0, 1);
    // Fly apart and back together take 0.3 s; the new item appears at their end.
    Frames(25);
    ASSERT_NE(ItemAt(1), nullptr);
    GameItem& created = *ItemAt(1);
    EXPECT_EQ(created.Level, 5);
    EXPECT_TRUE(created.IsLootBoxOpened());
    // The experience is that of the level created, not of the two used up: 10 × 5 = 50, where
    // level 4 would give 40.
    EXPECT_EQ(player->PlayerExperience() - experienceBefore, 50);
    EXPECT_EQ(merges, 1);
    EXPECT_EQ(reported.Get(), &created);
    EXPECT_EQ(player->MaxGameItemLevelReached(), 5);
    EXPECT_EQ(sounds.Count(SoundId::Merge), 1);
    EXPECT_EQ(sounds.Count(SoundId::LootBoxOpen), 0) << "a merged item opens silently";
    // With no speed upgrade an item does 0.5 × 1.5 = 0.75 laps a second, or 0.0125 a frame. About
    // 8 frames remain after the 0.3 s flight, roughly 0.1 of a lap.
    EXPECT_LT(created.CashOutProgress(), 0.2f) << "a lap from 0, a few frames in";
    EXPECT_TRUE(Platform(0).IsFree());
    // Items are children of their platform, so a dragged item left behind after the merge would
    // show up in this count.
    EXPECT_EQ(Platform(0).Object().ChildCount(), 2u);
    EXPECT_EQ(player->GetBaseIncome(), BigInt(250)) << "earnings 500 × speed 0.5";
}

TEST_F(BoardTest, BothMergingItemsStopTakingTheFingerAtOnce)
{
    SaveBoard(BoardOf({{0, 4}, {1, 4}, {2, 4}}));
    Start();
    DragPlatform(0, 1);
    // The drag returns one frame after the release, so the merge is still in flight and both old
    // items are still parked.
    ASSERT_TRUE(ItemAt(1)->IsMerging());
    EXPECT_FALSE(ItemAt(1)->CurrentCollider->Enabled());
    EXPECT_FALSE(ItemAt(0)->CurrentCollider->Enabled());
    // A second drop on the merging target during the fly-apart is a drop on nothing.
    DragPlatform(2, 1);
    Frames(30);
    // One merge happened and the third item went back to its platform; had it joined in, platform
    // 2 would be empty.
    EXPECT_EQ(Levels(), BoardOf({{1, 5}, {2, 4}}));
}

struct SellCase
{
    const char* name;
    int incomeUpgradeLevel;
    const char* moneyGained;
};

class SellTest : public BoardTest, public ::testing::WithParamInterface<SellCase>
{
};

// Sells one level 3 item with different income upgrades and compares the balance before and after.
// The exact match also requires that no lap payment falls within the frames of the drag.
TEST_P(SellTest, TheTrashCanPaysAHundredthOfThePriceTimesTheIncomeMultiplier)
{
    SaveBoard(BoardOf({{3, 3}}));
    // The upgrade level is an index into the multiplier table of the test balance: 0 gives 1.0 and
    // 1 gives 1.2, hence 30 × 1.3 = 39 and 30 × 1.5 = 45.
    Entry().IncomeUpgradeLevel = GetParam().incomeUpgradeLevel;
    Start();
    BigInt before = player->GetCurrentMoney().Clone();
    DragToTrash(3);
    BigInt gained = *player->GetCurrentMoney().TrySubstract(before);
    EXPECT_EQ(gained.ToDecimalString(), GetParam().moneyGained);
    EXPECT_TRUE(Platform(3).IsFree());
    EXPECT_EQ(sounds.Count(SoundId::ClickBasic), 1);
    // A sold item must also leave the income sum, not just the board.
    EXPECT_EQ(player->GetBaseIncome(), BigInt(0));
}

// Level 3 costs 3,000: a hundredth is 30, times (upgrade + 0.3).
INSTANTIATE_TEST_SUITE_P(Sales, SellTest,
                         ::testing::Values(SellCase{"NoUpgrade", 0, "39"},
                                           SellCase{"IncomeUpgraded", 1, "45"}),
                         BoardCaseName);

TEST_F(BoardTest, DroppingOnTheBackgroundOrAClosedBoxChangesNothing)
{
    SaveBoard(BoardOf({{0, 2}}));
    Start();
    // The box has the same level as the item on platform 0, so if it were open the drop below
    // would merge them. Only its being closed can stop that.
    GameItem* box = Grid().SpawnNewGameItem(2, LootBoxTier::Tier2, false);
    ASSERT_NE(box, nullptr);
    Frames(5);
    // The test does not assume where a box lands; the sibling index serves as the platform index
    // because the board is laid out in list order.
    const int boxPlatform = box->CurrentParkingPlatform()->Object().SiblingIndex();
    SavedBoard before = Levels();

    DragWorld(PlatformTouchPoint(0), {0.0f, 5.6f, 0.0f});
    DragPlatform(0, boxPlatform);
    Frames(20);
    EXPECT_EQ(Levels(), before);
    EXPECT_FALSE(ItemAt(boxPlatform)->IsLootBoxOpened());
    EXPECT_NEAR(ItemAt(0)->SkeletonAnimation->Object().LocalPosition().y, 0.0f, 1e-4f)
        << "the visual glided home";
}

// ---- Loot boxes ------------------------------------------------------------------------------------

TEST_F(BoardTest, AClosedBoxCannotBeDraggedOpensOnATapAndThenEarns)
{
    SaveBoard(BoardOf({}));
    Start();
    GameItem* box = Grid().SpawnNewGameItem(1, LootBoxTier::Tier1, false);
    ASSERT_NE(box, nullptr);
    // Less than a second passes here, well short of the 9.5 s after which a box opens by itself.
    Frames(50);
    const int at = box->CurrentParkingPlatform()->Object().SiblingIndex();
    // Any platform other than the box's own will do, and all others are free, so a box that could
    // be dragged would really move.
    const int to = at == 0 ? 1 : 0;
    DragPlatform(at, to);
    EXPECT_EQ(ItemAt(at), box) << "a closed box stays put";
    EXPECT_FALSE(box->IsMakingMoney());

    Tap(PlatformTouchPoint(at));
    EXPECT_TRUE(box->IsLootBoxOpened());
    EXPECT_TRUE(box->IsMakingMoney());
    // A count of one also shows that the press and release of the failed drag did not open the
    // box.
    EXPECT_EQ(sounds.Count(SoundId::LootBoxOpen), 1);
    EXPECT_EQ(Platform(at).LevelText->Content(), "1");
}

TEST_F(BoardTest, AClosedBoxOpensByItselfAfterNineAndAHalfSecondsOnceTheTutorialAllowsIt)
{
    SaveBoard(BoardOf({}));
    Start();
    GameItem* box = Grid().SpawnNewGameItem(1, LootBoxTier::Tier2, false);
    Engine::Handle<GameItem> handle = box->GetHandle<GameItem>();
    // 94 steps of 0.1 s make 9.4 s, just under the limit; the three steps after them reach 9.7 s,
    // which leaves room for rounding in the summed time.
    Frames(94, 0.1f);
    EXPECT_FALSE(handle->IsLootBoxOpened());
    Frames(3, 0.1f);
    EXPECT_TRUE(handle->IsLootBoxOpened());
    EXPECT_EQ(sounds.Count(SoundId::LootBoxOpen), 1);
}

// ---- Laps ------------------------------------------------------------------------------------------

struct LapCase
{
    const char* name;
    int speedUpgradeLevel; // full multiplier: upgrade + 0.5
    // Position within the lap, from 0 at its start towards 1 at its end.
    float startProgress;
    float dt;
    int frames;
    int expectedPayments;
};

class LapTest : public BoardTest, public ::testing::WithParamInterface<LapCase>
{
};

// Drives one item by hand and counts its payments from the money gained. No runtime frame passes
// between the two balance readings, so the calls in the loop are the sole source of income.
TEST_P(LapTest, PaysOnceALapWhenPassingTheMiddleHoweverLongTheFrames)
{
    SaveBoard(BoardOf({}));
    Entry().SpeedUpgradeLevel = GetParam().speedUpgradeLevel;
    Start();
    // A new item without a box opens at once and starts its lap at 0.
    GameItem& item = *Grid().SpawnNewGameItem(1, LootBoxTier::None, false);
    // Hands the item the player's multiplier directly, since no frame runs here that could bring
    // it.
    item.SpeedBoostChanged(player->GetFullSpeedMultiplier(), false);
    item.ForceSetProgress(GetParam().startProgress);
    // An item placed beyond the payment point counts as already paid for this lap; otherwise a
    // restored item would be paid a second time for the same lap.
    EXPECT_EQ(item.CashedOutThisLap(), GetParam().startProgress > GameItem::CashOutPoint);
    BigInt before = player->GetCurrentMoney().Clone();
    for (int i = 0; i < GetParam().frames; ++i)
        item.ProcessIncomeGeneration(GetParam().dt);
    BigInt gained = *player->GetCurrentMoney().TrySubstract(before);
    // Level 1 earns 100 a lap, times the income multiplier 1.3.
    EXPECT_EQ(gained, BigInt(130 * GetParam().expectedPayments));
}

// In LongFramesPayEveryLap a frame covers 1.5 laps, so the item stands at 1.5, 3, 4.5 and 6 laps.
// The payment points at 0.49, 1.49 and so on are passed 2, 1, 2 and 1 times, which makes 6. One
// payment per frame would give just 4.
INSTANTIATE_TEST_SUITE_P(
    Laps, LapTest,
    ::testing::Values(
        // Speed 0.5 at multiplier 2.0: one lap a second, the first payment after 0.49 s.
        LapCase{"BeforeTheMiddle", 2, 0.0f, 0.01f, 48, 0},
        LapCase{"JustPastTheMiddle", 2, 0.0f, 0.01f, 50, 1}, LapCase{"ThreeSeconds", 2, 0.0f, 0.01f, 300, 3},
        // Joined at 0.7 (restored): nothing until the next lap passes its middle, 0.79 laps later.
        LapCase{"JoinedPastTheMiddle", 2, 0.7f, 0.01f, 78, 0},
        LapCase{"JoinedAndNextMiddle", 2, 0.7f, 0.01f, 80, 1},
        // Speed 0.5 at 1.5 is 0.75 laps a second: 8 s in 2 s frames are 6 laps, 6 middles passed.
        LapCase{"LongFramesPayEveryLap", 0, 0.0f, 2.0f, 4, 6},
        // A minute is 45 laps whatever the frame length.
        LapCase{"AMinuteInSixtieths", 0, 0.0f, 1.0f / 60.0f, 3600, 45},
        LapCase{"AMinuteInFiveSecondFrames", 0, 0.0f, 5.0f, 12, 45},
        LapCase{"AnHourInOneFrame", 0, 0.0f, 3600.0f, 1, 2700},
        // Joined past the middle, a frame of exactly one lap passes only the next middle.
        LapCase{"JoinedPastTheMiddleOneLapFrames", 2, 0.7f, 1.0f, 3, 3}),
    BoardCaseName);

TEST_F(BoardTest, APaymentFloatsTheCreditedAmountAndReusesIdleTexts)
{
    SaveBoard(BoardOf({}));
    Start();
    auto& pool = *screen.IncomeFx.Get();
    constexpr int Spawned = 3;
    std::vector<GameItem*> items;
    items.reserve(Spawned);
    for (int i = 0; i < Spawned; ++i)
        items.push_back(Grid().SpawnNewGameItem(1, LootBoxTier::None, false));
    for (GameItem* item : items)
        item->ProcessIncomeGeneration(1.0f);
    EXPECT_EQ(pool.CreatedCount(), 3) << "three texts alive at once";
    std::vector<Engine::Text*> texts;
    pool.Object().GetComponentsInChildren(texts);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0]->Content(), "+130");
    EXPECT_EQ(sounds.Count(SoundId::CoinsFinishCashOut), 3);
    for (GameItem* item : items)
        item->StopMakingMoney();
    Frames(70);
    EXPECT_EQ(pool.IdleCount(), 3u) << "finished texts go back to the pool";
    // Each text gets 70 frames, over a second, to finish before the next is asked for, so one idle
    // text is enough every time.
    for (int text = 0; text < 5; ++text)
    {
        pool.TriggerIncomeFx("1", {0.0f, 0.0f, 0.0f});
        Frames(70);
    }
    EXPECT_EQ(pool.CreatedCount(), 3) << "later payments reuse the idle texts";
}

TEST_F(BoardTest, TheSpeedBoostQuickensItemsOnTheBoardAtOnce)
{
    SaveBoard(BoardOf({{0, 1}}));
    Start();
    GameItem& item = *ItemAt(0);
    EXPECT_FLOAT_EQ(item.SkeletonAnimation->TimeScale(), GameItem::AnimationSpeedDefault);
    player->AddSpeedBoostTime(60);
    // A single frame is all the boost gets to reach an item that was already on the board.
    Frames(1);
    EXPECT_FLOAT_EQ(item.SkeletonAnimation->TimeScale(), GameItem::AnimationSpeedBoost);
    EXPECT_FLOAT_EQ(item.SpeedMultiplier(), player->GetFullSpeedMultiplier());
    EXPECT_FLOAT_EQ(item.FinalSpeed(), 0.5f * player->GetFullSpeedMultiplier());
}

// ---- Money label and buy button --------------------------------------------------------------------

TEST_F(BoardTest, TheMoneyLabelPunchesWithOneReusedTween)
{
    SaveBoard(BoardOf({}));
    Start();
    for (int i = 0; i < 5; ++i)
    {
        player->AddMoneyNoMultipliers(BigInt(10));
        Frames(2);
    }
    // The label changes five times, two frames apart, yet the tween is created once and then
    // played again.
    EXPECT_EQ(screen.MoneyAnimation->TweensCreated(), 1);
}

// Less motion, and as a yardstick the same steps with full motion.
class BoardMotion : public BoardTest, public ::testing::WithParamInterface<bool>
{
};

// Runs the same payment and merge with the parameter as the reduced motion setting. The full
// motion run proves that the checks can see movement at all, so stillness in the other run means
// something.
TEST_P(BoardMotion, LessMotionKeepsTheMoneyLabelAndNewCreaturesStillAndTheRaysOff)
{
    const bool reduced = GetParam();
    SaveBoard(BoardOf({{0, 4}, {1, 4}}));
    // Set before Start, so that the screen is already built with it.
    display.SetReducedMotion(reduced);
    Start();
    player->AddMoneyNoMultipliers(BigInt(10));
    Frames(2);
    EXPECT_EQ(screen.MoneyAnimation->TweensCreated(), reduced ? 0 : 1);

    DragPlatform(0, 1);
    // The new creature appears after about 18 frames, so its punch, if it has one, is still under
    // way when the two scales are taken three frames apart.
    Frames(25);
    ASSERT_NE(ItemAt(1), nullptr);
    GameItem& created = *ItemAt(1);
    ASSERT_EQ(created.Level, 5);
    ASSERT_NE(created.SkeletonAnimation, nullptr);
    const Engine::Vec3 first = created.SkeletonAnimation->Object().LocalScale();
    Frames(3);
    const Engine::Vec3 later = created.SkeletonAnimation->Object().LocalScale();
    EXPECT_EQ(first == later, reduced) << "the new creature punches only with full motion";
    // The parent may be missing; a null result then fails the assertion below instead of crashing
    // the test.
    auto* burst = created.MergeAnimationParent
                      ? created.MergeAnimationParent->GetComponent<MergeBurstEffect>()
                      : nullptr;
    ASSERT_NE(burst, nullptr);
    ASSERT_TRUE(burst->Rays);
    EXPECT_EQ(burst->Rays->Object().ActiveSelf(), !reduced);
}

INSTANTIATE_TEST_SUITE_P(FullAndLess, BoardMotion, ::testing::Bool(),
                         [](const auto& param) { return std::string(param.param ? "Less" : "Full"); });

struct OfferCase
{
    int maxLevel;
    int offered;
};

class OfferedLevelTest : public ::testing::TestWithParam<OfferCase>
{
};

// The function is static and takes just the highest level reached, so this suite does without the
// board fixture.
TEST_P(OfferedLevelTest, OffersAFewLevelsBelowTheHighest)
{
    EXPECT_EQ(MainScreenBuyGameItemButtonHandler::GetCurrentGameItemLevel(GetParam().maxLevel),
              GetParam().offered);
}

// The offer never drops below level 1. Above that the gap to the highest level widens from 4 (6
// offers 2) to 7 (12 offers 5) and stays at 7 in the later rows, as 30 offering 23 shows.
INSTANTIATE_TEST_SUITE_P(Offers, OfferedLevelTest,
                         ::testing::Values(OfferCase{0, 1}, OfferCase{1, 1}, OfferCase{5, 1}, OfferCase{6, 2},
                                           OfferCase{7, 3}, OfferCase{8, 3}, OfferCase{9, 4},
                                           OfferCase{10, 4}, OfferCase{11, 5}, OfferCase{12, 5},
                                           OfferCase{13, 6}, OfferCase{14, 7}, OfferCase{30, 23}),
                         [](const ::testing::TestParamInfo<OfferCase>& row)
                         { return TestNames::CaseName("Best" + std::to_string(row.param.maxLevel)); });

TEST_F(BoardTest, TheBuyButtonBuysATierTwoBoxAndGreysOutWhenUnaffordable)
{
    SaveBoard(BoardOf({}));
    // Enough for one box at 1,000 but not for two; it replaces the fixture's million, which would
    // keep the button affordable.
    Entry().Money = BigInt(1500);
    Start();
    Frames(2);
    auto& buy = *screen.BuyButton.Get();
    ASSERT_TRUE(buy.IsInited());
    EXPECT_EQ(buy.PriceText->Content(), "1,000");
    EXPECT_TRUE(buy.IsAffordableShown());

    Tap(buy.Object().WorldPosition());
    Frames(1);
    SavedBoard levels = Levels();
    // A closed box already counts as a parked item, so the purchase shows up on exactly one
    // platform without being opened.
    EXPECT_EQ(std::count(levels.begin(), levels.end(), std::optional<int>(1)), 1);
    EXPECT_NE(buy.PriceText->Content(), "1,000") << "the price rose and the label followed";
    EXPECT_FALSE(buy.IsAffordableShown()) << "500 left is not enough";
    EXPECT_FALSE(buy.ThisButton->Interactable());
    EXPECT_TRUE(buy.ThisButtonFake->ActiveSelf());
}

} // namespace
} // namespace ZembraClicker::Testing
