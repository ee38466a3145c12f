// The free gold's wait, its payment and its saved time.
#include "TimedRewardsTestWorld.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

class FreeGold : public TimedRewardsTest
{
};

TEST_F(FreeGold, ANewPlayerCollectsAtOnceNineMinutesOfIncome)
{
    ASSERT_TRUE(freeGold->CanCollect());
    // 30 a second for 0.15 hours.
    EXPECT_EQ(freeGold->RewardAmount(), BigInt(16200));
    ASSERT_TRUE(freeGold->Collect());
    // The 10,000 the player starts with plus 30 x 540 seconds = 16,200.
    EXPECT_EQ(player->GetCurrentMoney(), BigInt::Parse("26200"));
}

TEST_F(FreeGold, TheNextCollectionComesJustAfterTenMinutes)
{
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 1, 6, 12, 0, 0));
    ASSERT_TRUE(freeGold->Collect());
    EXPECT_EQ(freeGold->GetTimeLeftForNextReward(), "10:00");
    EXPECT_FALSE(freeGold->Collect()) << "a second collection pays nothing";
    EXPECT_EQ(player->GetCurrentMoney(), BigInt(26200));
    clock.AdvanceWallClock(600);
    EXPECT_FALSE(freeGold->CanCollect()) << "due strictly after 12:10:00";
    // The limit is strict: at exactly 600 seconds the gold is still refused, and one millisecond
    // more makes it due.
    clock.AdvanceWallClock(0.001);
    EXPECT_TRUE(freeGold->CanCollect());
}

TEST_F(FreeGold, AFrameGapMakesItDueAndTellsOnce)
{
    ASSERT_TRUE(freeGold->Collect());
    int updates = 0;
    // Subscribed after the collection, so nothing raised by Collect is counted. The counter is
    // declared before the subscription and so outlives the lambda that refers to it.
    Engine::Subscription watch(freeGold->CanCollectUpdate, [&updates] { ++updates; });
    freeGold->Refresh();
    EXPECT_EQ(updates, 0);
    // The app was frozen for an hour: the first check afterwards finds the gold due.
    clock.AdvanceWallClock(3600);
    // The first Refresh finds the gold newly due and raises the event; the second finds no change
    // and stays silent, so listeners aren't told on each check.
    freeGold->Refresh();
    freeGold->Refresh();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(freeGold->GetTimeLeftForNextReward(), "00:00");
    EXPECT_TRUE(freeGold->Collect());
}

TEST_F(FreeGold, ACollectionIsOnDiskAtOnce)
{
    ASSERT_TRUE(freeGold->Collect());
    // Copied by value before the restart, to compare with what the next launch reads back from the
    // save.
    const Engine::DateTimeOffset due = freeGold->NextFreeGoldAvailableTime();
    KillAndRestart();
    EXPECT_EQ(freeGold->NextFreeGoldAvailableTime(), due);
    EXPECT_EQ(player->GetCurrentMoney(), BigInt(26200)) << "paid once, kept after the kill";
    EXPECT_FALSE(freeGold->Collect());
}

TEST_F(FreeGold, ASavedTimeTooFarAheadIsPutBackToTenMinutes)
{
    GameSaveDtoV2& stored = *saves->GetLatestSaveFile();
    // An hour ahead is more than a collection can set, so loading logs an error and cuts the wait
    // to 600 seconds from now. The 300 seconds tried below lie within the limit and are kept
    // without an error.
    stored.GlobalPlayerInfoSaveEntryDto.NextFreeGoldAvailableTime = clock.UtcNow().AddSeconds(3600);
    log.Clear();
    freeGold->LoadGameData(stored);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "Next free gold reward is further away then 600 seconds"));
    EXPECT_EQ(freeGold->NextFreeGoldAvailableTime(), clock.UtcNow().AddSeconds(600));

    stored.GlobalPlayerInfoSaveEntryDto.NextFreeGoldAvailableTime = clock.UtcNow().AddSeconds(300);
    log.Clear();
    freeGold->LoadGameData(stored);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "free gold"));
    EXPECT_EQ(freeGold->NextFreeGoldAvailableTime(), clock.UtcNow().AddSeconds(300));
}

} // namespace
} // namespace ZembraClicker::Testing
