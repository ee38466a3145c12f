// Saves written on an I/O thread: the document is captured when the save is asked for, the
// newest waiting save wins and an older one never lands after it, a failure reaches the save's
// health only on the main thread, and every save that must be on disk (pause, quit, a clear, the
// service going away) waits for the write in progress.
#include "GatedFileStore.h"
#include "SaveTestSupport.h"
#include "engine/platform/BackgroundWriteQueue.h"
#include "save/FileManager.h"
#include "save/SaveManager.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace ZembraClicker;
using PlixEngine::FileManager;
using SaveTestSupport::GatedFileStore;
using SaveTestSupport::ReadText;
using SaveTestSupport::ScratchFolder;
using GemsList = std::vector<int>;

class SaveInBackgroundTest : public ::testing::Test
{
protected:
    SaveInBackgroundTest()
    {
        clock.SetUtcNow(Engine::DateTimeOffset::FromCivil(2025, 3, 4, 9, 30, 0));
        SaveDefaultsSource defaults;
        defaults.CurrentGameEnvironment = [] { return GameEnvironment::Dragons; };
        manager = std::make_unique<SaveManager>(clock, files, folder.Path(), std::move(defaults), &queue);
        manager->LoadNow(nullptr);
        SetGems(1);
        EXPECT_TRUE(manager->SaveNow());
    }

    void SetGems(int gems) { manager->GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency = gems; }
    int GemsIn(const fs::path& path) const { return GatedFileStore::GemsOf(ReadText(path)); }
    fs::path SavePath() const { return manager->GetSaveFilePath(); }

    // Opens the held write once the main thread is seen waiting for the queue, so a call that
    // should wait can be told from one that returns at once.
    void OpenWhenWaitedFor()
    {
        _opener = std::thread(
            [this]
            {
                while (queue.DrainingCallers() == 0 && !_stopOpener)
                    std::this_thread::yield();
                files.Open();
            });
    }
    // True when the held write was still held when the call returned (the call did not wait).
    bool ReturnedWithoutWaiting()
    {
        bool held = !files.IsOpen();
        _stopOpener = true;
        _opener.join();
        return held;
    }

    ScratchFolder folder;
    Engine::Clock clock;
    GatedFileStore files;
    // Before the manager: the manager waits for it when it goes.
    Engine::BackgroundWriteQueue queue;
    std::unique_ptr<SaveManager> manager;

private:
    std::thread _opener;
    std::atomic<bool> _stopOpener = false;
};

TEST_F(SaveInBackgroundTest, TheNewestWaitingSaveWinsAndAnOlderOneNeverLandsAfterIt)
{
    files.HoldNextWrite();
    SetGems(2);
    manager->SaveInBackground();
    files.WaitUntilHeld();
    // While 2 is on its way, 3 and then 4 are asked for: 3 waits and is replaced by 4.
    SetGems(3);
    manager->SaveInBackground();
    SetGems(4);
    manager->SaveInBackground();
    files.Open();
    manager->WaitForWrites();

    EXPECT_EQ(files.WrittenGems(), (GemsList{1, 2, 4}));
    EXPECT_EQ(GemsIn(SavePath()), 4);
    EXPECT_EQ(GemsIn(FileManager::BackupPathFor(SavePath(), 1)), 2);
    EXPECT_EQ(GemsIn(FileManager::BackupPathFor(SavePath(), 2)), 1);
    EXPECT_FALSE(fs::exists(FileManager::TemporaryPathFor(SavePath())));
    EXPECT_FALSE(manager->Health().writesFailing);
}

TEST_F(SaveInBackgroundTest, TheDocumentIsTakenAsItWasWhenTheSaveWasAskedFor)
{
    files.HoldNextWrite();
    SetGems(5);
    manager->SaveInBackground();
    files.WaitUntilHeld();
    // Play goes on while the write is on the disk.
    SetGems(99);
    files.Open();
    manager->WaitForWrites();
    EXPECT_EQ(GemsIn(SavePath()), 5);
    EXPECT_EQ(manager->GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency, 99);
}

TEST_F(SaveInBackgroundTest, AFailedWriteReachesTheHealthWhenCollectedAndTheNextGoodOneClearsIt)
{
    for (GatedFileStore::Refuse step :
         {GatedFileStore::Refuse::WriteAndFlush, GatedFileStore::Refuse::Rename})
    {
        SCOPED_TRACE(static_cast<int>(step));
        int raised = 0;
        bool lastFailing = false;
        Engine::Subscription health(manager->OnHealthChanged,
                                    [&](const SaveHealth& now)
                                    {
                                        ++raised;
                                        lastFailing = now.writesFailing;
                                    });
        files.refuse = step;
        SetGems(7);
        manager->SaveInBackground();
        // Only the main thread applies the outcome: a finished write changes nothing until then.
        while (queue.IsBusy())
            std::this_thread::yield();
        EXPECT_FALSE(manager->Health().writesFailing);
        EXPECT_EQ(raised, 0);
        manager->CollectFinishedWrites();
        EXPECT_TRUE(manager->Health().writesFailing);
        EXPECT_EQ(raised, 1);
        EXPECT_TRUE(lastFailing);
        // The good save stays, and no temporary file is left for a load to mistake.
        EXPECT_EQ(GemsIn(SavePath()), 1);
        EXPECT_FALSE(fs::exists(FileManager::TemporaryPathFor(SavePath())));
        // A lifecycle save through the queue says it failed too.
        EXPECT_FALSE(manager->SaveNow());

        files.refuse = GatedFileStore::Refuse::Nothing;
        manager->SaveInBackground();
        manager->WaitForWrites();
        EXPECT_FALSE(manager->Health().writesFailing);
        EXPECT_EQ(raised, 2);
        EXPECT_FALSE(lastFailing);
        EXPECT_EQ(GemsIn(SavePath()), 7);
        SetGems(1);
        ASSERT_TRUE(manager->SaveNow());
    }
}

TEST_F(SaveInBackgroundTest, ALifecycleSaveWaitsForTheWriteInProgressAndLandsAfterIt)
{
    files.HoldNextWrite();
    SetGems(2);
    manager->SaveInBackground();
    files.WaitUntilHeld();
    OpenWhenWaitedFor();
    // Pause, focus loss and quit save this way: the app may be killed the moment it returns.
    SetGems(3);
    const bool written = manager->SaveNow();
    EXPECT_FALSE(ReturnedWithoutWaiting()) << "SaveNow returned while the earlier write was still held";
    EXPECT_TRUE(written);
    EXPECT_EQ(files.WrittenGems(), (GemsList{1, 2, 3}));
    EXPECT_EQ(GemsIn(SavePath()), 3);
    EXPECT_EQ(GemsIn(FileManager::BackupPathFor(SavePath(), 1)), 2);
    EXPECT_FALSE(queue.IsBusy());
}

TEST_F(SaveInBackgroundTest, AClearedSaveStaysClearedWhenASaveWasStillOnItsWay)
{
    files.HoldNextWrite();
    SetGems(2);
    manager->SaveInBackground();
    files.WaitUntilHeld();
    OpenWhenWaitedFor();
    manager->ClearSaveFile();
    EXPECT_FALSE(ReturnedWithoutWaiting()) << "the save was cleared while a write was still held";
    for (const fs::path& path :
         {SavePath(), FileManager::TemporaryPathFor(SavePath()), FileManager::BackupPathFor(SavePath(), 1),
          FileManager::BackupPathFor(SavePath(), 2)})
        EXPECT_FALSE(fs::exists(path)) << path;
}

TEST_F(SaveInBackgroundTest, TheServiceGoingAwayFinishesTheWriteInProgress)
{
    files.HoldNextWrite();
    SetGems(2);
    manager->SaveInBackground();
    files.WaitUntilHeld();
    OpenWhenWaitedFor();
    manager.reset();
    EXPECT_FALSE(ReturnedWithoutWaiting()) << "the service went while its write was still held";
    EXPECT_EQ(GemsIn(folder.Path() / "SaveFiles" / "SaveFile.bin"), 2);
}

} // namespace
