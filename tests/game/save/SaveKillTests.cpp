// The game saving in a loop, killed at random instants: every restart must read a whole
// document (never a backup, never a new player's) that holds at least the last save that
// finished before the kill. The rounds default to 1000; ZEMBRA_KILL_ROUNDS sets another count
// (the soak run uses 10000).
#include "SaveTestSupport.h"
#include "engine/platform/PosixFileStore.h"
#include "save/SaveManager.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using namespace ZembraClicker;

int Rounds()
{
    const char* value = std::getenv("ZEMBRA_KILL_ROUNDS");
    return value ? std::max(1, std::atoi(value)) : 1000;
}

SaveDefaultsSource Defaults()
{
    SaveDefaultsSource defaults;
    defaults.CurrentGameEnvironment = [] { return GameEnvironment::Dragons; };
    return defaults;
}

// Loads what is there, tells the parent it is ready (a 0), then saves forever, one more gem each
// time, telling the parent the number of every save that finished.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int reportTo)
{
    Engine::Clock clock;
    Engine::PosixFileStore files;
    SaveManager manager(clock, files, folder, Defaults());
    manager.LoadNow(nullptr);
    GameSaveDtoV2& document = *manager.GetLatestSaveFile();
    int gems = document.GlobalPlayerInfoSaveEntryDto.HardCurrency;
    // Loaded: from here on the kill falls among the saves, not in the start-up.
    const int ready = 0;
    if (::write(reportTo, &ready, sizeof ready) != sizeof ready)
        ::_exit(3);
    for (;;)
    {
        document.GlobalPlayerInfoSaveEntryDto.HardCurrency = ++gems;
        clock.AdvanceWallClock(1.0);
        if (manager.SaveNow() && ::write(reportTo, &gems, sizeof gems) != sizeof gems)
            ::_exit(3);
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
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(channel[0]);
            SaveForever(folder.Path(), channel[1]);
        }
        ::close(channel[1]);
        int ready = -1;
        ASSERT_EQ(::read(channel[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready))
            << "round " << round << ": the saving child died while loading";
        ASSERT_EQ(ready, 0);
        ::usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the saving child stopped by itself";
        int finished = 0;
        while (::read(channel[0], &finished, sizeof finished) == sizeof finished)
            lastFinished = std::max(lastFinished, finished);
        ::close(channel[0]);

        Engine::Clock clock;
        Engine::PosixFileStore files;
        SaveManager reader(clock, files, folder.Path(), Defaults());
        reader.LoadNow(nullptr);
        const SaveLoadOutcome outcome = reader.Health().loadOutcome;
        const int gems = reader.GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency;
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
