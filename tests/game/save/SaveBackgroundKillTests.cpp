// The game killed while its saves are written on an I/O thread. At each step of a write, and at
// random instants of a run of auto-saves or of saves after a player's action (a pause now and
// then), the next start must read a whole document: the last good save or the new one, never a
// torn or empty file, never a new player's.
#include "GatedFileStore.h"
#include "KillRound.h"
#include "SaveTestSupport.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <unistd.h>

namespace
{

using namespace ZembraClicker;

using Step = SaveTestSupport::GatedFileStore::Step;

struct KillPointCase
{
    const char* name;
    Step stop;
    // The hard currency the next start reads: 1 the last good save, 2 the one being written.
    int survivingGems;
};

class SaveKillDuringBackgroundWrite : public ::testing::TestWithParam<KillPointCase>
{
};

// Saves 1 and waits for it, then hands 2 to the I/O thread, which stops at step: the child tells
// the parent it is there and hangs until the kill.
[[noreturn]] void SaveTwiceAndStopAt(const std::filesystem::path& folder, Step step, int reportTo)
{
    SaveTestSupport::GameSavesOnDisk<SaveTestSupport::GatedFileStore> saves(folder, true);
    saves.Gems() = 1;
    if (!saves.manager.SaveNow())
        ::_exit(4);
    saves.files.HoldNextWrite(step,
                              [reportTo]
                              {
                                  SaveTestSupport::ReportToParent(reportTo, 0);
                                  for (;;)
                                      ::pause();
                              });
    saves.Gems() = 2;
    saves.clock.AdvanceWallClock(30.0);
    // The auto-save: the main thread goes on while the I/O thread stops at the chosen step.
    saves.manager.SaveInBackground();
    for (;;)
    {
        saves.manager.CollectFinishedWrites();
        ::pause();
    }
}

TEST_P(SaveKillDuringBackgroundWrite, TheNextStartReadsTheLastGoodSaveOrTheNewOneWhole)
{
    SaveTestSupport::ScratchFolder folder;
    ASSERT_TRUE(SaveTestSupport::RunKillRound(
        [&folder](int reportTo) { SaveTwiceAndStopAt(folder.Path(), GetParam().stop, reportTo); }, {},
        [](int) {}))
        << "the child never reached the step";

    SaveTestSupport::GameSavesOnDisk<> nextStart(folder.Path(), false);
    EXPECT_EQ(nextStart.Outcome(), SaveLoadOutcome::Loaded);
    EXPECT_EQ(nextStart.Gems(), GetParam().survivingGems);
    // Whatever the kill left, the file in place now is a whole document.
    std::string text = SaveTestSupport::ReadText(nextStart.manager.GetSaveFilePath());
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '}');
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveKillDuringBackgroundWrite,
                         ::testing::Values(KillPointCase{"HalfOfTheTemporaryFile",
                                                         Step::HalfOfTheTemporaryFile, 1},
                                           KillPointCase{"WholeTemporaryFile", Step::WholeTemporaryFile, 1},
                                           KillPointCase{"MoveIntoPlace", Step::MoveIntoPlace, 2},
                                           KillPointCase{"FolderSync", Step::FolderSync, 2}),
                         [](const ::testing::TestParamInfo<KillPointCase>& killPoint)
                         { return std::string(killPoint.param.name); });

int BackgroundKillRounds()
{
    const char* value = std::getenv("ZEMBRA_KILL_ROUNDS");
    // A quarter of the synchronous test's rounds: each round also starts an I/O thread.
    return value ? std::max(1, std::atoi(value) / 4) : 250;
}

// How a stream of saves that do not wait is now and then made sure of.
enum class Confirm
{
    // The auto-save's way: a wait for the queue, then the health says whether it worked.
    WaitForWrites,
    // A player's actions, then a pause, which waits for them and for its own.
    Pause
};

// Saves one more gem at a time without waiting (an auto-save or a player's action: both hand
// the document over and go on), telling the parent each number handed over (negative) and,
// every eighth, the number a wait for the disk confirmed (positive).
[[noreturn]] void SaveInBackgroundForever(const std::filesystem::path& folder, Confirm confirm, int reportTo)
{
    SaveTestSupport::GameSavesOnDisk<> saves(folder, true);
    SaveManager& manager = saves.manager;
    SaveTestSupport::ReportToParent(reportTo, 0);
    for (;;)
    {
        const int gems = ++saves.Gems();
        saves.clock.AdvanceWallClock(1.0);
        if (gems % 8 == 0 && confirm == Confirm::Pause)
        {
            if (manager.SaveNow())
                SaveTestSupport::ReportToParent(reportTo, gems);
            continue;
        }
        manager.SaveInBackground();
        SaveTestSupport::ReportToParent(reportTo, -gems);
        manager.CollectFinishedWrites();
        if (gems % 8 == 0)
        {
            manager.WaitForWrites();
            if (!manager.Health().writesFailing)
                SaveTestSupport::ReportToParent(reportTo, gems);
        }
    }
}

struct SaveStreamCase
{
    const char* name;
    Confirm confirm;
};

class SaveKillDuringSavesInBackground : public ::testing::TestWithParam<SaveStreamCase>
{
};

TEST_P(SaveKillDuringSavesInBackground, EveryRestartReadsAWholeDocumentNoOlderThanTheLastConfirmedSave)
{
    SaveTestSupport::ScratchFolder folder;
    std::mt19937 random(20251225);
    std::uniform_int_distribution<int> microseconds(0, 4000);
    int confirmed = 0;
    bool everLoaded = false;
    const int rounds = BackgroundKillRounds();
    for (int round = 0; round < rounds; ++round)
    {
        int handedOver = confirmed;
        auto note = [&](int reported)
        {
            // A confirmed save was handed over too (a pause reports only its confirmation).
            if (reported > 0)
                confirmed = std::max(confirmed, reported);
            handedOver = std::max(handedOver, std::abs(reported));
        };
        // Every tenth round kills only after a save was confirmed, so a slow machine whose writes
        // outlast the random waits still proves something.
        const SaveTestSupport::KillMoment moment =
            round % 10 == 9 ? SaveTestSupport::KillMoment{.afterAPositiveReport = true}
                            : SaveTestSupport::KillMoment{.microseconds = microseconds(random)};
        ASSERT_TRUE(SaveTestSupport::RunKillRound(
            [&folder](int reportTo) { SaveInBackgroundForever(folder.Path(), GetParam().confirm, reportTo); },
            moment, note))
            << "round " << round;

        SaveTestSupport::GameSavesOnDisk<> nextStart(folder.Path(), false);
        const SaveLoadOutcome outcome = nextStart.Outcome();
        const int gems = nextStart.Gems();
        // A first save handed over but killed before it landed leaves nothing yet, which is fine
        // only while no save ever reached the disk.
        if (outcome == SaveLoadOutcome::NewPlayer)
        {
            ASSERT_FALSE(everLoaded) << "round " << round << ": a save on the disk was lost";
            ASSERT_EQ(confirmed, 0) << "round " << round;
            continue;
        }
        ASSERT_EQ(outcome, SaveLoadOutcome::Loaded)
            << "round " << round << ": the current save was not whole";
        everLoaded = true;
        ASSERT_GE(gems, confirmed) << "round " << round << ": a confirmed save was lost";
        // The save after the last one reported may have been handed over just before the kill.
        ASSERT_LE(gems, handedOver + 1) << "round " << round;
        confirmed = gems;
    }
    EXPECT_GT(confirmed, 0) << "no save was ever confirmed: the kills came too early to prove anything";
}

INSTANTIATE_TEST_SUITE_P(Streams, SaveKillDuringSavesInBackground,
                         ::testing::Values(SaveStreamCase{"AutoSaves", Confirm::WaitForWrites},
                                           SaveStreamCase{"ActionSavesAndPauses", Confirm::Pause}),
                         [](const ::testing::TestParamInfo<SaveStreamCase>& stream)
                         { return std::string(stream.param.name); });

} // namespace
