#pragma once
// One round of a kill test: a forked child saves and tells the parent, over a pipe, one int at a
// time what it did (0 first, once it is ready for the kill); the parent kills it at the chosen
// moment, reaps it and hands every number the child got out before dying to the test. The child
// and the next start both hold the game's save service on the real disk (GameSavesOnDisk).
#include "engine/platform/BackgroundWriteQueue.h"
#include "engine/platform/PosixFileStore.h"
#include "save/SaveManager.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace SaveTestSupport
{

// The save service of one run of the game, loaded from folder: writing at once, or through an
// I/O thread as the desktop host plays. The hard currency counts the saves.
template <class Store = Engine::PosixFileStore> class GameSavesOnDisk
{
public:
    GameSavesOnDisk(const std::filesystem::path& folder, bool onIoThread)
        : manager(clock, files, folder, DragonsOnly(), onIoThread ? &queue : nullptr)
    {
        manager.LoadNow(nullptr);
    }

    int& Gems() { return manager.GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency; }
    ZembraClicker::SaveLoadOutcome Outcome() const { return manager.Health().loadOutcome; }

    Engine::Clock clock;
    Store files;
    Engine::BackgroundWriteQueue queue;
    // Last: it waits for the queue when it goes.
    ZembraClicker::SaveManager manager;

private:
    static ZembraClicker::SaveDefaultsSource DragonsOnly()
    {
        ZembraClicker::SaveDefaultsSource defaults;
        defaults.CurrentGameEnvironment = [] { return ZembraClicker::GameEnvironment::Dragons; };
        return defaults;
    }
};

// Writes one number to the parent; a child whose parent is gone has nothing left to do.
inline void ReportToParent(int reportTo, int value)
{
    if (::write(reportTo, &value, sizeof value) != sizeof value)
        ::_exit(3);
}

// When the parent kills the child after its ready report.
struct KillMoment
{
    // Waited after the ready report.
    int microseconds = 0;
    // Instead of waiting: the first positive number the child reports.
    bool afterAPositiveReport = false;
};

// Forks child (given the pipe's write end; it must never return), kills it at moment and passes
// every number it reported after the ready 0, in order, to note. A failure names what went
// wrong: the child died before it was ready, or stopped by itself.
inline ::testing::AssertionResult RunKillRound(const std::function<void(int reportTo)>& child,
                                               KillMoment moment,
                                               const std::function<void(int reported)>& note)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return ::testing::AssertionFailure() << "no pipe";
    const pid_t pid = ::fork();
    if (pid < 0)
        return ::testing::AssertionFailure() << "no fork";
    if (pid == 0)
    {
        ::close(channel[0]);
        child(channel[1]);
        ::_exit(5);
    }
    ::close(channel[1]);
    int value = -1;
    if (::read(channel[0], &value, sizeof value) != static_cast<ssize_t>(sizeof value) || value != 0)
    {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        ::close(channel[0]);
        return ::testing::AssertionFailure() << "the saving child died before it was ready";
    }
    if (moment.afterAPositiveReport)
    {
        while (::read(channel[0], &value, sizeof value) == sizeof value)
        {
            note(value);
            if (value > 0)
                break;
        }
    }
    else if (moment.microseconds > 0)
        ::usleep(static_cast<useconds_t>(moment.microseconds));
    ::kill(pid, SIGKILL);
    int status = 0;
    const bool reaped = ::waitpid(pid, &status, 0) == pid;
    while (::read(channel[0], &value, sizeof value) == sizeof value)
        note(value);
    ::close(channel[0]);
    if (!reaped || !WIFSIGNALED(status))
        return ::testing::AssertionFailure() << "the saving child stopped by itself";
    return ::testing::AssertionSuccess();
}

} // namespace SaveTestSupport
