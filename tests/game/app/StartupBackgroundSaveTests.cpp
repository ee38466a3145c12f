// The game manager with its auto-saves on an I/O thread: the timed save hands its document over
// without waiting for the disk, its failure reaches the save's health on the next frame (and the
// retries come 5 s apart), and a pause waits for the auto-save still on its way.
#include "app/GameInstaller.h"
#include "app/GameManager.h"
#include "app/LoadingScreenBuilder.h"
#include "app/LoadingScreenSplashHandler.h"
#include "config/ConfigsManager.h"
#include "engine/platform/BackgroundWriteQueue.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "game/save/GatedFileStore.h"
#include "game/save/SaveTestSupport.h"
#include "save/SaveManager.h"
#include "services/AssetBundlesManager.h"

#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

using namespace ZembraClicker;
namespace fs = std::filesystem;

namespace
{
class StartupBackgroundSaveTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder carries the test's name, so the tests of this fixture do not share a save. It
        // is emptied first because a run that broke off may have left files behind.
        dataDir =
            fs::temp_directory_path() /
            ("zembra_bgsave_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dataDir);
        runtime = std::make_unique<Engine::Runtime>();
        auto app = std::make_unique<Engine::Application>();
        app->persistentDataPath = dataDir;
        app->streamingAssetsPath = ZEMBRA_CONTENT_DIR;
        application = &runtime->AddService(std::move(app));
        bundles = std::make_unique<AssetBundlesManager>(ZEMBRA_CONTENT_DIR);
        configs = std::make_unique<ConfigsManager>(*bundles);
        // Passing the queue is what sends the auto-saves to the background thread. The gated store
        // gets the writes, which lets a test hold or refuse one.
        saves = std::make_unique<SaveManager>(runtime->GetClock(), files, dataDir,
                                              GameInstaller::MakeSaveDefaults(*bundles, *configs), &queue);
        Engine::Runtime::BuildScope scope(*runtime);
        auto& loadingScreen =
            LoadingScreenBuilder::Build(runtime->CreateObject("LoadingScreen"), ZEMBRA_CONTENT_DIR);
        loadingScreen.Init();
        manager = &runtime->CreateObject("GameManager").AddComponent<GameManager>();
        manager->Construct(*configs, *saves, *bundles, loadingScreen, nullptr, nullptr, nullptr, nullptr,
                           [] { return false; });
    }
    void TearDown() override
    {
        // Destroying a std::thread that is still joinable ends the whole process, so a test body
        // that stopped early must have its opener joined here.
        if (opener.joinable())
            StopOpener();
        // The runtime goes before the save manager, because the game manager living in it was
        // handed a reference to that save manager.
        runtime.reset();
        saves.reset();
        fs::remove_all(dataDir);
    }

    // Changes the loaded save in memory and writes nothing. The save is dereferenced unchecked, so
    // a test plays a first second before calling this.
    void SetGems(int gems) { saves->GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency = gems; }
    void Play(int seconds)
    {
        // Time passes in frames of one second, so the game's timers and the delivery of finished
        // writes get a turn in each step instead of one long jump.
        for (int second = 0; second < seconds; ++second)
            runtime->Step(1.0f);
    }
    // Opens the held write once the main thread is seen waiting for the queue.
    void OpenWhenWaitedFor()
    {
        // The loop ends when someone waits in Drain or when the stop flag is set, and in both
        // cases the write is released. An open gate therefore proves a waiting caller only as long
        // as StopOpener has not been called.
        opener = std::thread(
            [this]
            {
                while (queue.DrainingCallers() == 0 && !stopOpener)
                    std::this_thread::yield();
                files.Open();
            });
    }
    void StopOpener()
    {
        // Set before the join: if nobody ever drains the queue, the opener would otherwise loop
        // forever and the join with it.
        stopOpener = true;
        opener.join();
    }

    fs::path dataDir;
    SaveTestSupport::GatedFileStore files;
    // Declared after the store, so it is destroyed first and can finish its remaining writes while
    // the store still exists.
    Engine::BackgroundWriteQueue queue;
    std::unique_ptr<AssetBundlesManager> bundles;
    std::unique_ptr<ConfigsManager> configs;
    std::unique_ptr<SaveManager> saves;
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Application* application = nullptr;
    GameManager* manager = nullptr;
    std::thread opener;
    // Atomic because the test's thread sets it while the opener reads it.
    std::atomic<bool> stopOpener = false;
};
} // namespace

TEST_F(StartupBackgroundSaveTest, TheAutoSaveDoesNotWaitAndItsFailureShowsFromTheNextFrameUntilARetrySucceeds)
{
    Play(1);
    ASSERT_TRUE(manager->IsGameLoaded());
    SetGems(111);
    files.refuse = SaveTestSupport::GatedFileStore::Refuse::WriteAndFlush;
    files.HoldNextWrite();
    OpenWhenWaitedFor();
    // Long enough to pass the 30 s auto-save interval, so one save is handed over during these
    // frames.
    Play(31);
    files.WaitUntilHeld();
    // Must be checked before StopOpener, which opens the gate itself.
    EXPECT_FALSE(files.IsOpen()) << "a frame waited for the auto-save's write";
    StopOpener();
    // Polled rather than drained: Drain would also run the completion on this thread, and the
    // failure would show before the next frame had collected it.
    while (queue.IsBusy())
        std::this_thread::yield();
    EXPECT_FALSE(saves->Health().writesFailing) << "nothing is applied off the main thread";
    runtime->Step(0.1f);
    EXPECT_TRUE(saves->Health().writesFailing);
    EXPECT_FALSE(fs::exists(saves->GetSaveFilePath()));

    // The next try comes 5 s later, not 30.
    files.refuse = SaveTestSupport::GatedFileStore::Refuse::Nothing;
    SetGems(222);
    // Six frames of one second pass the 5 s retry delay but stay far below the normal interval.
    Play(6);
    queue.Drain();
    runtime->Step(0.1f);
    EXPECT_FALSE(saves->Health().writesFailing);
    // The retry writes the save as it is now, with 222 gems, and not the refused document with
    // 111.
    EXPECT_EQ(SaveTestSupport::GatedFileStore::GemsOf(SaveTestSupport::ReadText(saves->GetSaveFilePath())),
              222);
}

TEST_F(StartupBackgroundSaveTest, APauseWaitsForTheAutoSaveOnItsWayAndWritesAfterIt)
{
    Play(1);
    SetGems(111);
    files.HoldNextWrite();
    // Watching from before the auto-save: a frame that waited for it would be let through too.
    OpenWhenWaitedFor();
    Play(31);
    files.WaitUntilHeld();
    // Changed while the auto-save is held, so the two writes can be told apart by their gems: 111
    // for the one on its way, 777 for the one made by the pause.
    SetGems(777);
    application->OnApplicationPause.Raise(true);
    // The handlers run inside Raise, so the gate can only be open here if the pause was seen
    // waiting for the queue.
    EXPECT_TRUE(files.IsOpen()) << "the pause returned with the auto-save still held";
    StopOpener();
    // Checks the order as well as the content: had the held auto-save landed last, the older 111
    // would have replaced 777 on the disk.
    EXPECT_EQ(files.WrittenGems(), (std::vector<int>{111, 777}));
    EXPECT_EQ(SaveTestSupport::GatedFileStore::GemsOf(SaveTestSupport::ReadText(saves->GetSaveFilePath())),
              777);
    EXPECT_FALSE(queue.IsBusy());
}
