// The game saving in a loop, killed at random instants: every restart must read a whole
// document (never a backup, never a new player's) that holds at least the last save that
// finished before the kill. The rounds default to 1000; ZEMBRA_KILL_ROUNDS sets another count
// (the soak run uses 10000).
#include "KillRound.h"
#include "SaveTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>

namespace
{

using namespace ZembraClicker;

int Rounds()
{
    const char* value = std::getenv("ZEMBRA_KILL_ROUNDS");
    return value ? std::max(1, std::atoi(value)) : 1000;
}

// Loads what is there, tells the parent it is ready (a 0), then saves forever, one more gem each
// time, telling the parent the number of every save that finished.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int reportTo)
{
    SaveTestSupport::GameSavesOnDisk<> saves(folder, false);
    // Loaded: from here on the kill falls among the saves, not in the start-up.
    SaveTestSupport::ReportToParent(reportTo, 0);
    for (;;)
    {
        const int gems = ++saves.Gems();
        saves.clock.AdvanceWallClock(1.0);
        if (saves.manager.SaveNow())
            SaveTestSupport::ReportToParent(reportTo, gems);
    }
}

TEST(SaveKill, EveryRestartReadsAWholeDocumentWithTheLastFinishedSave)
{
    SaveTestSupport::ScratchFolder folder;
    std::mt19937 random(20250304);
    std::uniform_int_distribution<int> microseconds(0, 4000);
    int lastFinished = 0;
    const int rounds = Rounds();
    for (int round = 0; round < rounds; ++round)
    {
        ASSERT_TRUE(SaveTestSupport::RunKillRound(
            [&folder](int reportTo) { SaveForever(folder.Path(), reportTo); },
            {.microseconds = microseconds(random)},
            [&lastFinished](int finished) { lastFinished = std::max(lastFinished, finished); }))
            << "round " << round;

        SaveTestSupport::GameSavesOnDisk<> nextStart(folder.Path(), false);
        const SaveLoadOutcome outcome = nextStart.Outcome();
        const int gems = nextStart.Gems();
        if (lastFinished == 0)
        {
            ASSERT_TRUE(outcome == SaveLoadOutcome::NewPlayer || outcome == SaveLoadOutcome::Loaded)
                << "round " << round;
            continue;
        }
        ASSERT_EQ(outcome, SaveLoadOutcome::Loaded)
            << "round " << round << ": the current save was not whole";
        // The save after the last one reported may have finished just before the kill.
        ASSERT_GE(gems, lastFinished) << "round " << round << ": a finished save was lost";
        ASSERT_LE(gems, lastFinished + 1) << "round " << round;
        lastFinished = gems;
    }
    EXPECT_GT(lastFinished, 0) << "no save ever finished: the kills came too early to prove anything";
}

} // namespace
