/*
 * Tests how quests unlock, count, pay out and start again. The player holds one progress entry per
 * active quest, and the quests manager works on those entries. A new highest item level adds
 * entries, merges, collected items and watched videos advance them up to their targets, and a
 * claim pays an entry that has reached its target. A daily quest goes back to zero when claimed
 * and opens again at the next local midnight, while an achievement stays claimed. Time moves only
 * through the fixture's clock, and a change of day takes effect at the next Update.
 */
#include "QuestsTestWorld.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

using Progress = std::vector<std::pair<int, int>>;

// ---- Unlocking ----

TEST_F(QuestsTest, NewWorldStartsWithTheLevelOneQuestsAtZero)
{
    // Each pair is a quest id and its progress, in the order of the player's list.
    EXPECT_EQ(ProgressList(), (Progress{{1, 0}, {2, 0}, {101, 0}, {102, 0}}));
    for (const auto& entry : player->QuestsProgress())
    {
        EXPECT_FALSE(entry.QuestRewardClaimed);
        EXPECT_FALSE(entry.NextQuestAvailableTime.has_value());
    }
}

TEST_F(QuestsTest, NewHighestLevelsUnlockEachQuestOnceInConfigurationOrder)
{
    // Level 5 adds 201 and 305 at the end of the list. Quest 307 has to wait for level 6 below.
    player->UpdateMaxGameItemLevelReached(5);
    EXPECT_EQ(ProgressList(), (Progress{{1, 0}, {2, 0}, {101, 0}, {102, 0}, {201, 0}, {305, 0}}));
    // The same level again, and a lower one, add nothing.
    quests->PlayerOpenedNewMaxLevelGameItem(5);
    quests->PlayerOpenedNewMaxLevelGameItem(3);
    EXPECT_EQ(player->QuestsProgress().size(), 6u);
    player->UpdateMaxGameItemLevelReached(6);
    EXPECT_EQ(ProgressList().back(), (std::pair<int, int>{307, 0}));
    EXPECT_EQ(player->QuestsProgress().size(), 7u);
}

TEST_F(QuestsTest, AddQuestsToActiveKeepsExistingProgress)
{
    std::vector<PlayerQuestInfo> active = {{101, 7, false, std::nullopt}};
    const QuestInfoEntryDto* merge = configs->GetQuestInfoById(101);
    const QuestInfoEntryDto* ads = configs->GetQuestInfoById(201);
    // The new quests hold one already active, one twice and a null. Just 201 is added, once, and
    // 101 keeps its progress of 7.
    QuestsManager::AddQuestsToActive(active, {ads, merge, ads, nullptr});
    ASSERT_EQ(active.size(), 2u);
    EXPECT_EQ(active[0].QuestId, 101);
    EXPECT_EQ(active[0].QuestProgress, 7);
    EXPECT_EQ(active[1].QuestId, 201);
    EXPECT_EQ(active[1].QuestProgress, 0);
}

TEST_F(QuestsTest, ALoadedWorldGainsTheQuestsItsHighestLevelUnlocks)
{
    // A save from before the collect quests existed, at highest level 5.
    Entry().MaxGameItemLevelReached = 5;
    // Quests 1 and 101 are saved with progress, and the others open at level 5 are missing. Saved
    // entries keep their place and count, and the missing ones follow at zero.
    Entry().QuestsProgress = {{1, 2, false, std::nullopt}, {101, 4, false, std::nullopt}};
    Build();
    // The manager must exist before Load. Nothing between loading and the check asks for the
    // missing quests, so the load itself has to add them.
    quests = std::make_unique<QuestsManager>(*player, *configs, clock);
    Load();
    EXPECT_EQ(ProgressList(), (Progress{{1, 2}, {101, 4}, {2, 0}, {102, 0}, {201, 0}, {305, 0}}));
}

// ---- Counting ----

struct CountCase
{
    const char* name;
    void (*act)(QuestsManager&);
    Progress expected;
};

// Adds the case parameter to the quest fixture, so each event runs on a fresh player and manager.
class QuestsCountingTest : public QuestsTest, public ::testing::WithParamInterface<CountCase>
{
};

TEST_P(QuestsCountingTest, EachEventAdvancesExactlyItsQuests)
{
    // Level 6 opens all seven quests listed in the cases. Without it 201, 305 and 307 would have
    // no entry to count on.
    player->UpdateMaxGameItemLevelReached(6);
    GetParam().act(*quests);
    EXPECT_EQ(ProgressList(), GetParam().expected);
}

// A merge counts for 1, 101 and 102, and also for the collect quest of the level it produces:
// level 5 for 305, level 7 for 307. A video counts for 2 and 201. Progress stops at the target, so
// ten merges leave quest 1 at 3, and three level 5 items leave 305 at 2.
INSTANTIATE_TEST_SUITE_P(
    Events, QuestsCountingTest,
    ::testing::Values(CountCase{"MergeIntoLevel5",
                                [](QuestsManager& q) { q.MergedGameItem(5); },
                                {{1, 1}, {2, 0}, {101, 1}, {102, 1}, {201, 0}, {305, 1}, {307, 0}}},
                      CountCase{"MergeIntoLevel4",
                                [](QuestsManager& q) { q.MergedGameItem(4); },
                                {{1, 1}, {2, 0}, {101, 1}, {102, 1}, {201, 0}, {305, 0}, {307, 0}}},
                      CountCase{"BoughtLevel7",
                                [](QuestsManager& q) { q.NewGameItemCollected(7); },
                                {{1, 0}, {2, 0}, {101, 0}, {102, 0}, {201, 0}, {305, 0}, {307, 1}}},
                      CountCase{"FinishedVideo",
                                [](QuestsManager& q) { q.WatchedRewardedAd(); },
                                {{1, 0}, {2, 1}, {101, 0}, {102, 0}, {201, 1}, {305, 0}, {307, 0}}},
                      CountCase{"TenMergesStopAtTheTargets",
                                [](QuestsManager& q)
                                {
                                    for (int i = 0; i < 10; ++i)
                                        q.MergedGameItem(2);
                                },
                                {{1, 3}, {2, 0}, {101, 10}, {102, 10}, {201, 0}, {305, 0}, {307, 0}}},
                      CountCase{"CollectedLevel5ThreeTimesStopsAtTwo",
                                [](QuestsManager& q)
                                {
                                    for (int i = 0; i < 3; ++i)
                                        q.NewGameItemCollected(5);
                                },
                                {{1, 0}, {2, 0}, {101, 0}, {102, 0}, {201, 0}, {305, 2}, {307, 0}}}),
    CaseName);

TEST_F(QuestsTest, MergesOnThePlayerAndVideosOfTheAdsEventCount)
{
    Engine::Event<> videoWatched;
    quests->ListenToRewardedAds(videoWatched);
    videoWatched.Raise();
    videoWatched.Raise();
    EXPECT_EQ(ProgressOf(2), 2);
    // A merge reported without a living item has no level to count.
    player->GameItemMerged(Engine::Handle<GameItem>(), 3);
    EXPECT_EQ(ProgressOf(1), 0);
}

TEST_F(QuestsTest, AnEntryWithoutConfigurationIsSkippedAndStopsNothing)
{
    // Placed first in the list, so that giving up at the entry without configuration would leave
    // the quests behind it uncounted.
    player->QuestsProgress().insert(player->QuestsProgress().begin(), {999, 0, false, std::nullopt});
    Merges(3);
    EXPECT_EQ(ProgressOf(999), 0);
    EXPECT_EQ(ProgressOf(1), 3);
    EXPECT_TRUE(quests->IsAnyRewardClaimable());
    EXPECT_FALSE(quests->ClaimReward(999).has_value());
    const std::vector<int> listed = quests->AchievementsToList();
    // Quest 999 isn't listed, and neither is quest 1, although it can be claimed: daily quests
    // aren't achievements.
    EXPECT_EQ(listed, (std::vector<int>{101}));
}

TEST_F(QuestsTest, ReachingATargetSendsTrueAndClaimingTheLastSendsFalse)
{
    Merges(2);
    // Quest 1 needs three merges. Two change its progress but not whether something can be
    // claimed, so nothing is sent.
    EXPECT_TRUE(claimableSent.empty());
    EXPECT_FALSE(quests->IsAnyRewardClaimable());
    Merges(1);
    EXPECT_EQ(claimableSent, std::vector<bool>{true});
    EXPECT_TRUE(quests->IsAnyRewardClaimable());
    ASSERT_TRUE(quests->ClaimReward(1).has_value());
    // Called after the claim, when quest 1 is no longer claimable. Nothing else is waiting, so the
    // last value sent is false.
    quests->RewardClaimed(1);
    EXPECT_EQ(claimableSent, (std::vector<bool>{true, false}));
    EXPECT_FALSE(quests->IsAnyRewardClaimable());
}

// ---- Claiming ----

TEST_F(QuestsTest, AClaimPaysOnceInTheQuestsCurrencyWithTheQuestTag)
{
    Merges(3);
    const int gems = player->HardCurrency();
    auto reward = quests->ClaimReward(1);
    ASSERT_TRUE(reward.has_value());
    EXPECT_EQ(reward->GameRewardType, GameRewardType::HardCurrency);
    EXPECT_EQ(player->HardCurrency(), gems + 10);
    EXPECT_EQ(hardCurrencyReceived, (std::vector<std::pair<int, std::string>>{{10, "quest_reward"}}));
    // The second press (the list not yet refreshed) pays nothing.
    EXPECT_FALSE(quests->ClaimReward(1).has_value());
    EXPECT_EQ(player->HardCurrency(), gems + 10);
    EXPECT_EQ(hardCurrencyReceived.size(), 1u);
}

TEST_F(QuestsTest, AMoneyRewardIsPaidWithoutMultipliers)
{
    // An income upgrade is active, so a reward that went through the income multiplier would come
    // out as more than 500.
    ASSERT_TRUE(player->GivePlayerIncomeUpgrade(2));
    quests->WatchedRewardedAd();
    quests->WatchedRewardedAd();
    const std::string before = player->GetCurrentMoney().ToDecimalString();
    ASSERT_TRUE(quests->ClaimReward(2).has_value());
    BigInt expected = BigInt::Parse(before);
    expected.Add(BigInt(500));
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), expected.ToDecimalString());
    EXPECT_TRUE(hardCurrencyReceived.empty());
}

TEST_F(QuestsTest, NothingIsPaidBeforeTheTarget)
{
    Merges(2);
    const int gems = player->HardCurrency();
    EXPECT_FALSE(quests->ClaimReward(1).has_value());
    EXPECT_EQ(player->HardCurrency(), gems);
    // A refused claim must leave the entry as it was; marking it claimed here would lose the
    // reward for good once the third merge came.
    EXPECT_FALSE(quests->Progress(1)->QuestRewardClaimed);
    EXPECT_EQ(ProgressOf(1), 2);
}

TEST_F(QuestsTest, AnAchievementStaysClaimedAndKeepsItsProgress)
{
    Merges(10);
    ASSERT_TRUE(quests->ClaimReward(101).has_value());
    const PlayerQuestInfo& entry = *quests->Progress(101);
    EXPECT_TRUE(entry.QuestRewardClaimed);
    // Unlike a daily quest, an achievement keeps its count of 10 and gets no next start, so three
    // days and an Update don't open it again.
    EXPECT_EQ(entry.QuestProgress, 10);
    EXPECT_FALSE(entry.NextQuestAvailableTime.has_value());
    clock.AdvanceWallClock(3 * 86400.0);
    quests->Update();
    EXPECT_TRUE(quests->Progress(101)->QuestRewardClaimed);
}

TEST_F(QuestsTest, AnUnknownRewardTypeIsClaimedPaysNothingAndIsLogged)
{
    // Quest 900 isn't open at level 6, so the level goes to 8. A single merge then reaches its
    // target.
    player->UpdateMaxGameItemLevelReached(8);
    quests->MergedGameItem(2);
    const int gems = player->HardCurrency();
    const std::string money = player->GetCurrentMoney().ToDecimalString();
    // The claim succeeds and the entry is marked claimed although nothing can be paid; the error
    // in the log is the trace it leaves.
    ASSERT_TRUE(quests->ClaimReward(900).has_value());
    EXPECT_TRUE(quests->Progress(900)->QuestRewardClaimed);
    EXPECT_EQ(player->HardCurrency(), gems);
    EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), money);
    EXPECT_TRUE(LoggedExactly(log, Engine::LogLevel::Error,
                              "Trying to give unknown reward type for quest: Unknown, amount: 99"));
}

// ---- The achievements listed ----

TEST_F(QuestsTest, EachChainListsItsSmallestOpenTargetUntilClaimed)
{
    player->UpdateMaxGameItemLevelReached(5);
    // 101 and 102 count the same merges and form one chain, so 102 stays hidden until 101 is
    // claimed. 201 and 305 are each the open target of their own chain.
    EXPECT_EQ(quests->AchievementsToList(), (std::vector<int>{101, 201, 305}));
    Merges(10);
    ASSERT_TRUE(quests->ClaimReward(101).has_value());
    EXPECT_EQ(quests->AchievementsToList(), (std::vector<int>{102, 201, 305}));
}

// ---- The daily cycle ----

struct QuestMidnightCase
{
    const char* name;
    int offsetMinutes;
    // Local wall time of the claim on 2025-01-06.
    int hour;
    int minute;
    double secondsToNextStart;
};

class QuestsMidnightTest : public QuestsTest, public ::testing::WithParamInterface<QuestMidnightCase>
{
};

TEST_P(QuestsMidnightTest, AClaimedDailyQuestStartsAgainAtTheNextLocalMidnight)
{
    const QuestMidnightCase& c = GetParam();
    clock.SetLocalOffsetMinutes(c.offsetMinutes);
    // The same offset goes to the clock and to the date, so the wall time given is the local time
    // the manager sees.
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 1, 6, c.hour, c.minute, 0, c.offsetMinutes));
    Merges(3);
    ASSERT_TRUE(quests->ClaimReward(1).has_value());
    // A copy, because the Update calls below change the entry itself.
    const PlayerQuestInfo claimed = *quests->Progress(1);
    ASSERT_TRUE(claimed.NextQuestAvailableTime.has_value());
    EXPECT_DOUBLE_EQ(claimed.NextQuestAvailableTime->SecondsSince(clock.UtcNow()), c.secondsToNextStart);
    EXPECT_EQ(claimed.NextQuestAvailableTime->OffsetMinutes(), c.offsetMinutes);
    // The progress is cleared by the claim, not by the later reset.
    EXPECT_EQ(claimed.QuestProgress, 0);

    // Claimed: no counting, no reset, until the next start.
    clock.AdvanceWallClock(c.secondsToNextStart - 1.0);
    quests->Update();
    Merges(2);
    EXPECT_TRUE(quests->Progress(1)->QuestRewardClaimed);
    EXPECT_EQ(ProgressOf(1), 0);

    // This lands exactly on midnight, which is enough to open the quest again. The next merge
    // counts from zero.
    clock.AdvanceWallClock(1.0);
    quests->Update();
    EXPECT_FALSE(quests->Progress(1)->QuestRewardClaimed);
    Merges(1);
    EXPECT_EQ(ProgressOf(1), 1);
}

// One minute to midnight is 60 seconds, one minute past it leaves 86,400 - 60 = 86,340, and noon
// leaves 43,200. The offsets show that the local day decides: 23:59 at plus two hours is 21:59
// UTC, where UTC midnight would be 7,260 seconds away.
INSTANTIATE_TEST_SUITE_P(Claims, QuestsMidnightTest,
                         ::testing::Values(QuestMidnightCase{"At2359Utc", 0, 23, 59, 60.0},
                                           QuestMidnightCase{"At0001Utc", 0, 0, 1, 86340.0},
                                           QuestMidnightCase{"At2359Plus2h", 120, 23, 59, 60.0},
                                           QuestMidnightCase{"At0001Minus5h", -300, 0, 1, 86340.0},
                                           QuestMidnightCase{"AtNoonPlus9h30", 570, 12, 0, 43200.0}),
                         CaseName);

TEST_F(QuestsTest, AClockMovedBackNeitherResetsEarlyNorTwiceNorLosesProgress)
{
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 1, 6, 10, 0, 0));
    Merges(3);
    ASSERT_TRUE(quests->ClaimReward(1).has_value());
    // Midnight at the start of 7 January, copied so that it can be compared after the clock has
    // moved back.
    const Engine::DateTimeOffset nextStart = *quests->Progress(1)->NextQuestAvailableTime;

    // Back a whole day: still claimed, the next start stays where it was.
    clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 1, 5, 10, 0, 0));
    quests->Update();
    EXPECT_TRUE(quests->Progress(1)->QuestRewardClaimed);
    EXPECT_EQ(*quests->Progress(1)->NextQuestAvailableTime, nextStart);

    // The start comes: one reset, then progress.
    clock.SetUtcNow(nextStart.AddSeconds(5.0));
    quests->Update();
    EXPECT_FALSE(quests->Progress(1)->QuestRewardClaimed);
    Merges(2);

    // Back before the start and forward again: the progress stays, nothing resets it.
    clock.SetUtcNow(nextStart.AddSeconds(-3600.0));
    quests->Update();
    clock.SetUtcNow(nextStart.AddSeconds(60.0));
    quests->Update();
    EXPECT_EQ(ProgressOf(1), 2);
    EXPECT_FALSE(quests->Progress(1)->QuestRewardClaimed);
    const int gems = player->HardCurrency();
    // The two merges that were kept and this one reach the target of 3, so the new day's claim
    // pays its 10 gems.
    Merges(1);
    ASSERT_TRUE(quests->ClaimReward(1).has_value());
    EXPECT_EQ(player->HardCurrency(), gems + 10);
}

TEST_F(QuestsTest, AClaimedDailyQuestWithoutANextStartCountsAgainAtOnce)
{
    // The first entry is quest 1. Marked claimed with no next start, it has no time to wait for,
    // so Update opens it at once instead of leaving it closed for good.
    player->QuestsProgress().front().QuestRewardClaimed = true;
    quests->Update();
    EXPECT_FALSE(quests->Progress(1)->QuestRewardClaimed);
}

} // namespace
} // namespace ZembraClicker::Testing
