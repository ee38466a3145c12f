// The game killed while its saves are written on an I/O thread. At each step of a write, and at
// random instants of a run of auto-saves, the next start must read a whole document: the last
// good save or the new one, never a torn or empty file, never a new player's.
#include "SaveTestSupport.h"
#include "engine/platform/BackgroundWriteQueue.h"
#include "engine/platform/PosixFileStore.h"
#include "save/SaveManager.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

using namespace ZembraClicker;

SaveDefaultsSource KillDefaults()
{
    SaveDefaultsSource defaults;
    defaults.CurrentGameEnvironment = [] { return GameEnvironment::Dragons; };
    return defaults;
}

// Where the second write of the child stops for the kill.
enum class StopAt
{
    // Half the temporary file is on the disk.
    HalfOfTheTemporaryFile,
    // The temporary file is whole and flushed; the backups have not moved yet.
    WholeTemporaryFile,
    // The old document is the first backup and the new one not in place: no SaveFile.bin.
    MoveIntoPlace,
    // The new document is in place; its folder not yet synced.
    FolderSync
};

// The real store, armed to tell the parent (one byte) and hang forever at one step of a write.
class StoppingFileStore final : public Engine::IFileStore
{
public:
    StoppingFileStore(StopAt stop, int reportTo) : _stop(stop), _reportTo(reportTo) {}
    bool armed = false;

    bool Exists(const std::filesystem::path& path) const override { return _disk.Exists(path); }
    bool IsFile(const std::filesystem::path& path) const override { return _disk.IsFile(path); }
    std::optional<std::string> ReadText(const std::filesystem::path& path) const override
    {
        return _disk.ReadText(path);
    }
    bool CreateFolders(const std::filesystem::path& folder, std::string& error) override
    {
        return _disk.CreateFolders(folder, error);
    }
    bool WriteAndFlush(const std::filesystem::path& path, std::string_view text, std::string& error) override
    {
        if (armed && _stop == StopAt::HalfOfTheTemporaryFile)
        {
            _disk.WriteAndFlush(path, text.substr(0, text.size() / 2), error);
            Hang();
        }
        bool written = _disk.WriteAndFlush(path, text, error);
        if (armed && _stop == StopAt::WholeTemporaryFile)
            Hang();
        return written;
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::string& error) override
    {
        if (armed && _stop == StopAt::MoveIntoPlace && from.extension() == ".bintmp")
            Hang();
        return _disk.Rename(from, to, error);
    }
    void SyncFolder(const std::filesystem::path& folder) override
    {
        if (armed && _stop == StopAt::FolderSync)
            Hang();
        _disk.SyncFolder(folder);
    }
    bool Remove(const std::filesystem::path& path) override { return _disk.Remove(path); }

private:
    [[noreturn]] void Hang() const
    {
        const char stopped = 's';
        if (::write(_reportTo, &stopped, 1) != 1)
            ::_exit(3);
        for (;;)
            ::pause();
    }

    StopAt _stop;
    int _reportTo;
    Engine::PosixFileStore _disk;
};

struct KillPointCase
{
    const char* name;
    StopAt stop;
    // The hard currency the next start reads: 1 the last good save, 2 the one being written.
    int survivingGems;
};

class SaveKillDuringBackgroundWrite : public ::testing::TestWithParam<KillPointCase>
{
};

TEST_P(SaveKillDuringBackgroundWrite, TheNextStartReadsTheLastGoodSaveOrTheNewOneWhole)
{
    SaveTestSupport::ScratchFolder folder;
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        ::close(channel[0]);
        Engine::Clock clock;
        StoppingFileStore files(GetParam().stop, channel[1]);
        Engine::BackgroundWriteQueue queue;
        SaveManager manager(clock, files, folder.Path(), KillDefaults(), &queue);
        manager.LoadNow(nullptr);
        manager.GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency = 1;
        if (!manager.SaveNow())
            ::_exit(4);
        files.armed = true;
        manager.GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency = 2;
        clock.AdvanceWallClock(30.0);
        // The auto-save: the main thread goes on while the I/O thread stops at the chosen step.
        manager.SaveInBackground();
        for (;;)
        {
            manager.CollectFinishedWrites();
            ::pause();
        }
    }
    ::close(channel[1]);
    char stopped = 0;
    ASSERT_EQ(::read(channel[0], &stopped, 1), 1) << "the child never reached the step";
    ::close(channel[0]);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    Engine::Clock clock;
    Engine::PosixFileStore files;
    SaveManager reader(clock, files, folder.Path(), KillDefaults());
    reader.LoadNow(nullptr);
    EXPECT_EQ(reader.Health().loadOutcome, SaveLoadOutcome::Loaded);
    EXPECT_EQ(reader.GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency,
              GetParam().survivingGems);
    // Whatever the kill left, the file in place now is a whole document.
    std::string text = SaveTestSupport::ReadText(reader.GetSaveFilePath());
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '}');
}

INSTANTIATE_TEST_SUITE_P(Steps, SaveKillDuringBackgroundWrite,
                         ::testing::Values(KillPointCase{"HalfOfTheTemporaryFile",
                                                         StopAt::HalfOfTheTemporaryFile, 1},
                                           KillPointCase{"WholeTemporaryFile", StopAt::WholeTemporaryFile, 1},
                                           KillPointCase{"MoveIntoPlace", StopAt::MoveIntoPlace, 2},
                                           KillPointCase{"FolderSync", StopAt::FolderSync, 2}),
                         [](const ::testing::TestParamInfo<KillPointCase>& killPoint)
                         { return std::string(killPoint.param.name); });

int BackgroundKillRounds()
{
    const char* value = std::getenv("ZEMBRA_KILL_ROUNDS");
    // A quarter of the synchronous test's rounds: each round also starts an I/O thread.
    return value ? std::max(1, std::atoi(value) / 4) : 250;
}

// Auto-saves one more gem at a time without waiting, telling the parent each number handed over
// (negative) and, every eighth, the number a wait for the disk confirmed (positive).
[[noreturn]] void AutoSaveForever(const std::filesystem::path& folder, int reportTo)
{
    Engine::Clock clock;
    Engine::PosixFileStore files;
    Engine::BackgroundWriteQueue queue;
    SaveManager manager(clock, files, folder, KillDefaults(), &queue);
    manager.LoadNow(nullptr);
    GameSaveDtoV2& document = *manager.GetLatestSaveFile();
    int gems = document.GlobalPlayerInfoSaveEntryDto.HardCurrency;
    auto report = [reportTo](int value)
    {
        if (::write(reportTo, &value, sizeof value) != sizeof value)
            ::_exit(3);
    };
    report(0);
    for (;;)
    {
        document.GlobalPlayerInfoSaveEntryDto.HardCurrency = ++gems;
        clock.AdvanceWallClock(1.0);
        manager.SaveInBackground();
        report(-gems);
        manager.CollectFinishedWrites();
        if (gems % 8 == 0)
        {
            manager.WaitForWrites();
            if (!manager.Health().writesFailing)
                report(gems);
        }
    }
}

TEST(SaveKillDuringAutoSaves, EveryRestartReadsAWholeDocumentNoOlderThanTheLastConfirmedSave)
{
    SaveTestSupport::ScratchFolder folder;
    std::mt19937 random(20251225);
    std::uniform_int_distribution<int> microseconds(0, 4000);
    int confirmed = 0;
    bool everLoaded = false;
    const int rounds = BackgroundKillRounds();
    for (int round = 0; round < rounds; ++round)
    {
        int channel[2];
        ASSERT_EQ(::pipe(channel), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            ::close(channel[0]);
            AutoSaveForever(folder.Path(), channel[1]);
        }
        ::close(channel[1]);
        int ready = -1;
        ASSERT_EQ(::read(channel[0], &ready, sizeof ready), static_cast<ssize_t>(sizeof ready))
            << "round " << round << ": the saving child died while loading";
        ASSERT_EQ(ready, 0);
        int handedOver = confirmed;
        int value = 0;
        auto note = [&](int reported)
        {
            if (reported > 0)
                confirmed = std::max(confirmed, reported);
            else
                handedOver = std::max(handedOver, -reported);
        };
        // Every tenth round kills only after a save was confirmed, so a slow machine whose writes
        // outlast the random waits still proves something.
        if (round % 10 == 9)
            while (::read(channel[0], &value, sizeof value) == sizeof value)
            {
                note(value);
                if (value > 0)
                    break;
            }
        else
            ::usleep(static_cast<useconds_t>(microseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << ": the saving child stopped by itself";
        while (::read(channel[0], &value, sizeof value) == sizeof value)
            note(value);
        ::close(channel[0]);

        Engine::Clock clock;
        Engine::PosixFileStore files;
        SaveManager reader(clock, files, folder.Path(), KillDefaults());
        reader.LoadNow(nullptr);
        const SaveLoadOutcome outcome = reader.Health().loadOutcome;
        const int gems = reader.GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency;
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

} // namespace
