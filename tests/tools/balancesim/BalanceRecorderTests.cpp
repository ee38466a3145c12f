// What the recorder makes of a run: milestones in calendar and play time, worlds opening by
// the map's rule, gems earned and spent, waiting shares, dead ends and the buy button's price
// against the income.
#include "BalanceRecorder.h"

#include <gtest/gtest.h>

using namespace BalanceSim;

namespace
{
// A state line with the fields these tests vary. The default price of 100 at an income of 10 is
// ten seconds of income, far from overpriced, so tests that leave both out never start an
// overpriced stretch.
nlohmann::json Line(const std::string& world, int itemLevel, int gems, const std::string& income = "10",
                    const std::string& price = "100")
{
    return {{"world", world},
            {"maxItemLevel", itemLevel},
            {"level", 1},
            {"hardCurrency", gems},
            {"incomePerSecond", income},
            {"money", "0"},
            {"buyButton", {{"level", 1}, {"price", price}}}};
}
} // namespace

TEST(BalanceSimRecorder, MilestonesCarryCalendarPlayAndWorldTime)
{
    // The first argument is the session length in seconds, which waits and overpriced stretches
    // are measured against. The second is the top item level, the one that finishes the last
    // world.
    BalanceRecorder recorder(600.0, 30);
    recorder.BeginSession(0.0);
    recorder.Observe(0.0, Line("Dragons", 1, 0));
    recorder.Played(MoveKind::Merge, WaitReason::None, 30.0);
    // Two levels at once (a chain of merges between two lines) both count at this instant.
    recorder.Observe(30.0, Line("Dragons", 3, 0));
    recorder.EndSession();
    // The second session starts a day later. The gap moves Elapsed but not Played or InWorld.
    recorder.BeginSession(86400.0);
    recorder.Observe(86400.0, Line("Dragons", 3, 0));
    recorder.Played(MoveKind::Merge, WaitReason::None, 20.0);
    recorder.Observe(86420.0, Line("Dragons", 4, 0));

    const auto& levels = recorder.Worlds().at("Dragons").ItemLevels;
    // Every level gets an entry, also the skipped one: the jump from 1 to 3 adds levels 2 and 3,
    // both at 30 seconds. The entry for level n is at index n - 1.
    ASSERT_EQ(levels.size(), 4u);
    EXPECT_EQ(levels[1].Level, 2);
    EXPECT_DOUBLE_EQ(levels[1].Elapsed, 30.0);
    EXPECT_DOUBLE_EQ(levels[2].Played, 30.0);
    EXPECT_EQ(levels[3].Level, 4);
    EXPECT_DOUBLE_EQ(levels[3].Elapsed, 86420.0);
    // 30 seconds in the first session and 20 in the second, while Elapsed for the same entry is
    // 86420.
    EXPECT_DOUBLE_EQ(levels[3].Played, 50.0);
    EXPECT_DOUBLE_EQ(levels[3].InWorld, 50.0);
    // Play time is also kept by calendar day: the session that began at 86400 falls on index 1
    // with its own 20 seconds.
    ASSERT_EQ(recorder.Days().size(), 2u);
    EXPECT_DOUBLE_EQ(recorder.Days()[1].Played, 20.0);
}

TEST(BalanceSimRecorder, WorldsOpenByTheMapsRuleAndAreTimedFromTheirEntry)
{
    BalanceRecorder recorder(600.0, 30);
    recorder.BeginSession(0.0);
    recorder.Observe(0.0, Line("Dragons", 19, 0));
    // A world has no entry until it opens, so this asks for count(); at() would throw.
    EXPECT_EQ(recorder.Worlds().count("Monsters"), 0u);
    recorder.Played(MoveKind::Merge, WaitReason::None, 100.0);
    recorder.Observe(100.0, Line("Dragons", 20, 0));
    // Dragons at level 20 opens Monsters; at 19 it was still closed. OpenedAt is when that line
    // was seen, before the player goes there.
    EXPECT_DOUBLE_EQ(recorder.Worlds().at("Monsters").OpenedAt, 100.0);
    recorder.Played(MoveKind::SwitchWorld, WaitReason::None, 10.0);
    recorder.Observe(110.0, Line("Monsters", 1, 0));
    recorder.Played(MoveKind::Merge, WaitReason::None, 5.0);
    recorder.Observe(115.0, Line("Monsters", 2, 0));

    const auto& monsters = recorder.Worlds().at("Monsters");
    // Entry is the first line seen in the world, after the 10 seconds of travel. InWorld counts
    // from there, so level 2 at 115 comes out as 5 seconds and not 15.
    EXPECT_DOUBLE_EQ(monsters.EnteredAt, 110.0);
    ASSERT_EQ(monsters.ItemLevels.size(), 2u);
    EXPECT_DOUBLE_EQ(monsters.ItemLevels[1].InWorld, 5.0);
    EXPECT_EQ(recorder.Worlds().count("BabyDragons"), 0u);
}

TEST(BalanceSimRecorder, GemsEarnedAndSpentFollowTheBalance)
{
    BalanceRecorder recorder(600.0, 30);
    recorder.BeginSession(0.0);
    // The first reading of 50 is the starting balance and not earned. The steps after it are +5,
    // -45, +15 and 0, which makes 20 earned and 45 spent.
    for (int gems : {50, 55, 10, 25, 25})
        recorder.Observe(0.0, Line("Dragons", 1, gems));
    EXPECT_EQ(recorder.Worlds().at("Dragons").GemsEarned, 20);
    EXPECT_EQ(recorder.Worlds().at("Dragons").GemsSpent, 45);
    // One purse for every world: what came while travelling counts where the player arrives.
    recorder.Observe(10.0, Line("Monsters", 1, 75));
    recorder.Observe(20.0, Line("Monsters", 1, 30));
    // The last balance seen in Dragons was 25, so the 75 on arrival counts as 50 earned in
    // Monsters, and the fall to 30 as 45 spent there. The totals of Dragons stay as they were.
    EXPECT_EQ(recorder.Worlds().at("Monsters").GemsEarned, 50);
    EXPECT_EQ(recorder.Worlds().at("Monsters").GemsSpent, 45);
    EXPECT_EQ(recorder.Worlds().at("Dragons").GemsEarned, 20);
}

TEST(BalanceSimRecorder, WaitingLongerThanASessionIsADeadEndAndAnActionEndsIt)
{
    BalanceRecorder recorder(60.0, 30);
    recorder.BeginSession(0.0);
    recorder.Observe(0.0, Line("Dragons", 5, 0));
    recorder.Played(MoveKind::Wait, WaitReason::NothingAffordable, 40.0);
    recorder.Played(MoveKind::Wait, WaitReason::Busy, 5.0);
    // The waits so far come to 45 seconds, under the session length of 60. The buy ends that
    // stretch, so it can't add to the next one.
    recorder.Played(MoveKind::Buy, WaitReason::None, 1.0);
    EXPECT_TRUE(recorder.DeadEnds().empty());
    recorder.Played(MoveKind::Wait, WaitReason::BoardStuck, 30.0);
    // Neither wait passes 60 seconds alone; together they make 61 and the dead end.
    recorder.Played(MoveKind::Wait, WaitReason::BoardStuck, 31.0);
    recorder.Played(MoveKind::Merge, WaitReason::None, 1.0);
    recorder.EndSession();
    ASSERT_EQ(recorder.DeadEnds().size(), 1u);
    EXPECT_DOUBLE_EQ(recorder.DeadEnds()[0].Seconds, 61.0);
    EXPECT_EQ(recorder.DeadEnds()[0].What, "board stuck");
    // 40 + 30 + 31 = 101: the 5 seconds of Busy are left out of the waiting share. Unaffordable
    // holds just the 40 spent short of money.
    EXPECT_DOUBLE_EQ(recorder.Days()[0].Waiting, 101.0);
    EXPECT_DOUBLE_EQ(recorder.Days()[0].Unaffordable, 40.0);

    // A session without a single merge or buy is one too, however short.
    recorder.BeginSession(1000.0);
    recorder.Observe(1000.0, Line("Dragons", 5, 0));
    // Answering a window takes play time but is neither a merge nor a buy, so it doesn't save the
    // session.
    recorder.Played(MoveKind::AnswerWindow, WaitReason::None, 5.0);
    recorder.EndSession();
    EXPECT_EQ(recorder.DeadEnds().size(), 2u);
}

TEST(BalanceSimRecorder, TheBuyButtonIsOverpricedAboveTwoMinutesOfIncome)
{
    BalanceRecorder recorder(100.0, 30);
    recorder.BeginSession(0.0);
    // 10 a second: 1200 is exactly two minutes (fine), 1201 is over.
    recorder.Observe(0.0, Line("Dragons", 5, 0, "10", "1200"));
    recorder.Played(MoveKind::Wait, WaitReason::Busy, 500.0);
    EXPECT_DOUBLE_EQ(recorder.LongestOverpricedStretch(), 0.0);
    recorder.Observe(500.0, Line("Dragons", 5, 0, "10", "1201"));
    recorder.Played(MoveKind::Wait, WaitReason::Busy, 80.0);
    // 900 is 90 seconds of income, so this line closes the stretch that began at 500. Its 80
    // seconds are below the session length of 100 and don't count as longer than a session.
    recorder.Observe(580.0, Line("Dragons", 5, 0, "10", "900"));
    EXPECT_DOUBLE_EQ(recorder.LongestOverpricedStretch(), 80.0);
    EXPECT_EQ(recorder.OverpricedStretchesLongerThanASession(), 0);
    recorder.Observe(580.0, Line("Dragons", 5, 0, "10", "5000"));
    // No line follows this wait, so the open stretch has to grow with the time played: 150
    // seconds, over the 100 of a session.
    recorder.Played(MoveKind::Wait, WaitReason::Busy, 150.0);
    // Still open at the end: the report counts it as it stands.
    const nlohmann::json report = recorder.ToJson();
    EXPECT_DOUBLE_EQ(report["longestOverpricedStretch"].get<double>(), 150.0);
    EXPECT_EQ(report["overpricedStretchesLongerThanASession"], 1);
}

TEST(BalanceSimRecorder, WaitingAfterTheLastWorldIsFinishedIsNoDeadEnd)
{
    BalanceRecorder recorder(60.0, 30);
    recorder.BeginSession(0.0);
    recorder.Observe(0.0, Line("BabyDragons", 29, 0));
    recorder.Played(MoveKind::Wait, WaitReason::BoardStuck, 50.0);
    // A negative FinishedAt means not finished yet; level 29 is one short of the top.
    EXPECT_LT(recorder.FinishedAt(), 0.0);
    recorder.Observe(50.0, Line("BabyDragons", 30, 0));
    EXPECT_DOUBLE_EQ(recorder.FinishedAt(), 50.0);
    recorder.Played(MoveKind::Wait, WaitReason::BoardStuck, 500.0);
    recorder.EndSession();
    recorder.BeginSession(1000.0);
    // Finishing holds for the whole run: a later session back in an earlier world, with a 500
    // second wait and no merge or buy, adds no dead end either.
    recorder.Observe(1000.0, Line("Dragons", 30, 0));
    recorder.Played(MoveKind::Wait, WaitReason::BoardStuck, 500.0);
    recorder.EndSession();
    EXPECT_TRUE(recorder.DeadEnds().empty());

    // The top level in an earlier world finishes nothing.
    BalanceRecorder early(60.0, 30);
    early.BeginSession(0.0);
    early.Observe(0.0, Line("Dragons", 30, 0));
    // 61 seconds is just over the session length. Since Dragons isn't the last world, its top
    // level excuses no waiting.
    early.Played(MoveKind::Wait, WaitReason::BoardStuck, 61.0);
    early.Played(MoveKind::Merge, WaitReason::None, 1.0);
    EXPECT_LT(early.FinishedAt(), 0.0);
    EXPECT_EQ(early.DeadEnds().size(), 1u);
}
