/*
 * Drives a GameManager frame by frame and checks its start sequence, away-time payment, saving,
 * hints and behaviour with broken content. The fixture wires it to real configuration, save and
 * loading screen services, while tests move the clock with Step and AdvanceWallClock and fake
 * input and popups with plain flags. Results come back through subscriptions that count saves and
 * hint events and record gaps. A test calls Build, then usually Load for the first frame; one that
 * builds again drops its subscriptions and the runtime first.
 */
#include "app/GameInstaller.h"
#include "app/GameManager.h"
#include "app/LoadingScreenBuilder.h"
#include "app/LoadingScreenSplashHandler.h"
#include "config/ConfigsManager.h"
#include "engine/base/Log.h"
#include "engine/platform/PosixFileStore.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "save/SaveManager.h"
#include "services/AssetBundlesManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

using namespace ZembraClicker;
namespace fs = std::filesystem;

namespace
{
// A main scene reduced to the game manager and the services it has today, on a scripted clock.
class StartupGameManagerTest : public ::testing::Test
{
protected:
    // One folder per test name keeps tests from reading each other's saves, and the wipe removes
    // what an aborted run left behind. A parameterised name holds a slash, so its folder is
    // nested.
    void SetUp() override
    {
        dataDir =
            fs::temp_directory_path() /
            ("zembra_gm_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dataDir);
    }
    void TearDown() override
    {
        // The manager's events go with the runtime.
        subscriptions.clear();
        runtime.reset();
        fs::remove_all(dataDir);
    }

    // Makes the whole world but runs no frame, so the game is not loaded yet. Another content
    // folder can be passed to test damaged content while the saves stay in dataDir.
    void Build(const fs::path& contentDir = ZEMBRA_CONTENT_DIR)
    {
        runtime = std::make_unique<Engine::Runtime>();
        auto app = std::make_unique<Engine::Application>();
        app->persistentDataPath = dataDir;
        app->streamingAssetsPath = contentDir;
        // The runtime owns the application; this pointer and the two set below are valid until the
        // runtime is reset.
        application = &runtime->AddService(std::move(app));
        bundles = std::make_unique<AssetBundlesManager>(contentDir);
        configs = std::make_unique<ConfigsManager>(*bundles);
        saves = std::make_unique<SaveManager>(runtime->GetClock(), files, dataDir,
                                              GameInstaller::MakeSaveDefaults(*bundles, *configs));
        // Counts requests to write, not successful writes: it also rises when the write then
        // fails.
        saveSubscription = Engine::Subscription(saves->OnNeedToSave, [this](GameSaveDtoV2&) { ++saveCount; });

        Engine::Runtime::BuildScope scope(*runtime);
        loadingScreen = &LoadingScreenBuilder::Build(runtime->CreateObject("LoadingScreen"), contentDir);
        loadingScreen->Init();
        manager = &runtime->CreateObject("GameManager").AddComponent<GameManager>();
        // The probe reads the fixture's flag each time it is called, so a test changes the input
        // just by setting inputHeld before a step.
        manager->Construct(*configs, *saves, *bundles, *loadingScreen, nullptr, nullptr, nullptr, nullptr,
                           [this] { return inputHeld; });
        manager->SetPopupProbe([this] { return popupOpen; });
        subscriptions.emplace_back(manager->OnShowTipsStart, [this] { ++tipsStarted; });
        subscriptions.emplace_back(manager->OnShowTipsStop, [this] { ++tipsStopped; });
        subscriptions.emplace_back(manager->OnFrameGap,
                                   [this](GameSaveDtoV2& document, double gap)
                                   {
                                       gaps.push_back(gap);
                                       gapDocument = &document;
                                   });
    }

    // The first frame runs the start sequence.
    void Load(float dt = 0.25f)
    {
        runtime->Step(dt);
        // Loading completes within one frame; the tests count their seconds of play from here.
        ASSERT_TRUE(manager->IsGameLoaded());
    }

    // Reads the file on disk rather than the document in memory. A missing file gives an empty
    // string.
    std::string SaveTestText() const
    {
        std::ifstream stream(saves->GetSaveFilePath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
    }

    fs::path dataDir;
    int saveCount = 0;
    int tipsStarted = 0;
    int tipsStopped = 0;
    std::vector<double> gaps;
    GameSaveDtoV2* gapDocument = nullptr;
    bool inputHeld = false;
    bool popupOpen = false;
    std::unique_ptr<AssetBundlesManager> bundles;
    std::unique_ptr<ConfigsManager> configs;
    Engine::PosixFileStore files;
    std::unique_ptr<SaveManager> saves;
    Engine::Subscription saveSubscription;
    std::vector<Engine::Subscription> subscriptions;
    // Declared last: its objects go before the services they hold.
    std::unique_ptr<Engine::Runtime> runtime;
    Engine::Application* application = nullptr;
    LoadingScreenSplashHandler* loadingScreen = nullptr;
    GameManager* manager = nullptr;
};
} // namespace

TEST_F(StartupGameManagerTest, StartSequenceLoadsTheSaveAndHidesTheLoadingScreen)
{
    Build();
    EXPECT_TRUE(loadingScreen->IsActive());
    EXPECT_EQ(saves->GetLatestSaveFile(), nullptr);
    Load();
    ASSERT_NE(saves->GetLatestSaveFile(), nullptr);
    // The data folder was wiped, so these three entries come from the defaults and not from a
    // file.
    EXPECT_EQ(saves->GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList.size(), 3u);
    EXPECT_FALSE(loadingScreen->IsActive());
    // Three frames of 0.25 s make 0.75 s, just past the 0.7 s fade. The screen itself already
    // reports inactive before these frames run.
    for (int i = 0; i < 3; ++i)
        runtime->Step(0.25f);
    EXPECT_FALSE(loadingScreen->OverlayShown()) << "the overlay hides once its 0.7 s fade is over";
    EXPECT_FLOAT_EQ(loadingScreen->OverlayAlpha(), 0.0f);
}

TEST_F(StartupGameManagerTest, OnlyAFrameGapOfMoreThanTenSecondsIsPaid)
{
    Build();
    Load();
    struct Case
    {
        float frameSeconds;
        bool paid;
    };
    // The limit itself is not paid: 10.0 gives nothing, while 10.5 is paid in full and not as the
    // 0.5 above the limit.
    for (const Case& c : std::vector<Case>{{10.0f, false}, {10.5f, true}, {9.0f, false}})
    {
        SCOPED_TRACE(c.frameSeconds);
        gaps.clear();
        runtime->Step(c.frameSeconds);
        ASSERT_EQ(gaps.size(), c.paid ? 1u : 0u);
        if (c.paid)
        {
            EXPECT_DOUBLE_EQ(gaps.front(), c.frameSeconds);
            EXPECT_EQ(gapDocument, saves->GetLatestSaveFile())
                << "the gap is paid against the current document";
        }
    }
}

TEST_F(StartupGameManagerTest, AFrozenWallClockIsAGapToo)
{
    Build();
    Load();
    // Only the resume is raised, with no pause before it, and the frozen hour must still be found
    // at the next frame.
    application->OnApplicationPause.Raise(false);
    runtime->GetClock().AdvanceWallClock(3600.0);
    runtime->Step(0.25f);
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_DOUBLE_EQ(gaps.front(), 3600.25);
}

TEST_F(StartupGameManagerTest, AClockSetBackAndForwardAgainPaysOnlyTheTimeReallyPassed)
{
    Build();
    Load();
    runtime->GetClock().AdvanceWallClock(-86400.0);
    runtime->Step(0.25f);
    EXPECT_TRUE(gaps.empty()) << "a clock set back is no time away";
    // The clock is put right, and the app was really frozen for ten minutes.
    runtime->GetClock().AdvanceWallClock(86400.0 + 600.0);
    runtime->Step(0.25f);
    ASSERT_EQ(gaps.size(), 1u);
    // Since the last frame the wall clock moved about 87000 s, so a plain difference would pay a
    // day too much. The 1 s tolerance covers the short frames.
    EXPECT_NEAR(gaps.front(), 600.0, 1.0);
}

TEST_F(StartupGameManagerTest, PauseFocusLossAndQuitAlwaysWrite)
{
    Build();
    Load();
    struct Step
    {
        float secondsBefore;
        const char* event;
        int savesAfter;
        const char* why;
    };
    // The script covers less than 2 s of play, so the 30 s auto-save can not add to the counts,
    // which are cumulative.
    const std::vector<Step> script = {
        {0.0f, "pause", 1, "a pause right after the load still writes"},
        {0.5f, "focusLost", 2, "a focus loss half a second later writes again"},
        {0.0f, "resume", 2, "resuming never saves"},
        {0.0f, "focusGained", 2, "regaining focus never saves"},
        {1.0f, "quit", 3, "quit writes even within 3 s of the last save"},
    };
    for (const Step& step : script)
    {
        SCOPED_TRACE(step.why);
        // Zero means no frame runs in between. The count is checked right after the event, so the
        // save has to happen inside the handler and not at the next step.
        if (step.secondsBefore > 0.0f)
            runtime->Step(step.secondsBefore);
        std::string event = step.event;
        if (event == "pause")
            application->OnApplicationPause.Raise(true);
        else if (event == "resume")
            application->OnApplicationPause.Raise(false);
        else if (event == "focusLost")
            application->OnApplicationFocus.Raise(false);
        else if (event == "focusGained")
            application->OnApplicationFocus.Raise(true);
        else
            application->OnApplicationQuit.Raise();
        EXPECT_EQ(saveCount, step.savesAfter);
    }
    EXPECT_TRUE(fs::exists(saves->GetSaveFilePath()));
}

TEST_F(StartupGameManagerTest, ProgressJustAfterAnAutoSaveIsWrittenOnPause)
{
    Build();
    Load(1.0f);
    // The load frame starts the interval. Exactly 30 s is not enough, so the save falls on the
    // 31st frame.
    for (int second = 0; second < 31; ++second)
        runtime->Step(1.0f);
    ASSERT_EQ(saveCount, 1) << "the auto-save ran";
    saves->GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency = 777;
    runtime->Step(1.0f);
    application->OnApplicationPause.Raise(true);
    EXPECT_EQ(saveCount, 2);
    // Read from disk, since the count alone would not show that the new value got there.
    EXPECT_NE(SaveTestText().find("\"HardCurrency\":777"), std::string::npos)
        << "the gems bought a second after the auto-save are on disk";
}

TEST_F(StartupGameManagerTest, TheAutoSaveKeepsItsPaceWhenTheWallClockMoves)
{
    struct Case
    {
        double wallClockJump;
        const char* why;
    };
    for (const Case& c : std::vector<Case>{{-86400.0, "a day back"},
                                           {-365.0 * 86400.0, "a year back"},
                                           {365.0 * 86400.0, "a year forward"}})
    {
        SCOPED_TRACE(c.why);
        // The fixture lives through the three rounds, so the count is reset by hand. The data
        // folder is kept, so a later round starts with what the one before saved.
        saveCount = 0;
        Build();
        Load(1.0f);
        // Moves the wall clock alone. An auto-save timed by it would come at once after a jump
        // forward, and not for a day or a year after a jump back.
        runtime->GetClock().AdvanceWallClock(c.wallClockJump);
        for (int second = 1; second <= 30; ++second)
        {
            runtime->Step(1.0f);
            ASSERT_EQ(saveCount, 0) << "saved " << second << " s after the load";
        }
        runtime->Step(1.0f);
        EXPECT_EQ(saveCount, 1) << "the first auto-save comes 30 s of play after the load";
        for (int second = 1; second <= 31; ++second)
            runtime->Step(1.0f);
        EXPECT_EQ(saveCount, 2) << "and the next 30 s later";
        subscriptions.clear();
        runtime.reset();
    }
}

TEST_F(StartupGameManagerTest, FirstAutoSaveComesMoreThanThirtySecondsAfterTheLoad)
{
    Build();
    // The app has been up for a while before the main scene loads.
    runtime->GetClock().AdvanceWallClock(20.0);
    // The 20 s before the load must not count; if they did, the save would come after about 10 s
    // of play and the loop below would fail.
    Load(1.0f);
    for (int second = 1; second <= 30; ++second)
    {
        runtime->Step(1.0f);
        ASSERT_EQ(saveCount, 0) << "saved " << second << " s after the load";
    }
    runtime->Step(1.0f);
    EXPECT_EQ(saveCount, 1);
    for (int second = 1; second <= 30; ++second)
        runtime->Step(1.0f);
    EXPECT_EQ(saveCount, 1);
    runtime->Step(1.0f);
    EXPECT_EQ(saveCount, 2) << "then every 30 s";
}

TEST_F(StartupGameManagerTest, BeforeTheGameIsLoadedNothingSavesAndTheLoopOnlyTracksTime)
{
    // A world without its documents: the configuration never loads, so neither does the game.
    fs::path content = dataDir / "content";
    fs::create_directories(content / "IdlerBundles" / "maincontent_dragons");
    Engine::LogCapture log;
    Build(content);
    ASSERT_FALSE(configs->IsConfigsLoaded());
    for (int i = 0; i < 4; ++i)
        runtime->Step(1.0f);
    application->OnApplicationPause.Raise(true);
    application->OnApplicationFocus.Raise(false);
    application->OnApplicationQuit.Raise();
    // Long enough to trip the 10 s gap, the 5 s hint and the 30 s auto-save in a loaded game, so
    // the zero counts below mean something.
    runtime->Step(40.0f);
    runtime->GetClock().AdvanceWallClock(100.0);
    runtime->Step(1.0f);

    EXPECT_FALSE(manager->IsGameLoaded());
    EXPECT_EQ(saveCount, 0);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "Trying to save game before it loaded"))
        << "the lifecycle handlers must not even ask for a save";
    EXPECT_FALSE(fs::exists(saves->GetSaveFilePath()));
    EXPECT_TRUE(gaps.empty());
    EXPECT_EQ(tipsStarted, 0);
    EXPECT_TRUE(loadingScreen->IsActive()) << "the loading screen stays up";
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Waiting for a configuration that failed to load"));
}

TEST_F(StartupGameManagerTest, HintsFollowIdleTimeInputAndOpenPopups)
{
    Build();
    Load();
    struct Frame
    {
        float seconds;
        bool input;
        bool popup;
        int started;
        int stopped;
        const char* why;
    };
    // The counts are cumulative. Idle time must be more than 5 s: 5.0 does nothing, 5.25 starts
    // hints. Time under a popup still counts as idle, since after 10.25 s of it a single 0.25 s
    // frame without the popup is enough.
    const std::vector<Frame> script = {
        {0.25f, true, false, 0, 0, "input resets the idle time"},
        {5.0f, false, false, 0, 0, "exactly 5 s idle is not enough"},
        {0.25f, false, false, 1, 0, "more than 5 s idle starts hints"},
        {1.0f, false, false, 1, 0, "started once"},
        {0.25f, true, false, 1, 1, "the first frame with input stops them"},
        {0.25f, true, false, 1, 1, "stopped once"},
        {5.0f, false, false, 1, 1, "another 5 s are needed"},
        {0.25f, false, false, 2, 1, "then they start again"},
        {0.25f, true, false, 2, 2, "input stops them"},
        {10.0f, false, true, 2, 2, "never while a popup is open"},
        {0.25f, false, true, 2, 2, "still open"},
        {0.25f, false, false, 3, 2, "closing the popup lets them start"},
    };
    for (const Frame& frame : script)
    {
        SCOPED_TRACE(frame.why);
        inputHeld = frame.input;
        popupOpen = frame.popup;
        runtime->Step(frame.seconds);
        EXPECT_EQ(tipsStarted, frame.started);
        EXPECT_EQ(tipsStopped, frame.stopped);
    }
}

TEST_F(StartupGameManagerTest, SettingShowTipsRaisesOnlyOnChange)
{
    Build();
    // No frame has run here: the setter works before the game is loaded, and hints begin switched
    // off, so the first call is a change.
    manager->SetShowTips(true);
    manager->SetShowTips(true);
    EXPECT_EQ(tipsStarted, 1);
    EXPECT_TRUE(manager->ShowTips());
    manager->SetShowTips(false);
    manager->SetShowTips(false);
    EXPECT_EQ(tipsStopped, 1);
    EXPECT_FALSE(manager->ShowTips());
}

namespace
{
struct BrokenItemsCase
{
    const char* name;
    const char* gameItems;
    const char* reason; // a fragment of what the error screen names
};

// Reuses the fixture and adds the parameter. WithParamInterface is used because the fixture
// already derives from Test, which TestWithParam would bring in a second time.
class BrokenItemsContentTest : public StartupGameManagerTest,
                               public ::testing::WithParamInterface<BrokenItemsCase>
{
};
} // namespace

TEST_P(BrokenItemsContentTest, ShowsTheErrorScreenAndLeavesTheSaveUntouched)
{
    // A player's save from a good start first.
    Build();
    Load();
    ASSERT_TRUE(saves->SaveNow());
    const std::string before = SaveTestText();
    ASSERT_FALSE(before.empty());
    subscriptions.clear();
    runtime.reset();
    // Forgets any saves counted with the good content; from here on there must be none.
    saveCount = 0;

    const fs::path shipped = fs::path(ZEMBRA_CONTENT_DIR) / "IdlerBundles" / "maincontent_dragons";
    const fs::path content = dataDir / "content";
    const fs::path bundle = content / "IdlerBundles" / "maincontent_dragons";
    fs::create_directories(bundle);
    // The shipped Balance.json leaves GameItems.json as the one damaged document, so the reason
    // shown must come from it.
    fs::copy_file(shipped / "Balance.json", bundle / "Balance.json");
    std::ofstream(bundle / "GameItems.json") << GetParam().gameItems;
    Engine::LogCapture log;
    Build(content);
    for (int i = 0; i < 4; ++i)
        runtime->Step(1.0f);
    // Pause, quit and 40 s of play would each write in a running game. Here none may, or the
    // player's progress could be replaced.
    application->OnApplicationPause.Raise(true);
    application->OnApplicationQuit.Raise();
    runtime->Step(40.0f);

    EXPECT_FALSE(manager->IsGameLoaded());
    EXPECT_EQ(saveCount, 0);
    EXPECT_EQ(SaveTestText(), before) << "the save file is not written";
    EXPECT_TRUE(loadingScreen->OverlayShown());
    EXPECT_NE(loadingScreen->ContentError().find(GetParam().reason), std::string::npos)
        << loadingScreen->ContentError();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "The game can not start, its content is damaged"));
}

// Each case damages one thing and gives words the error screen must contain. Entries are counted
// from 0 and levels from 1 without gaps, so entry 1 has to be level 2 and is reported when it
// holds 3. The case name becomes part of the test name, so it must be unique and hold just
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Content, BrokenItemsContentTest,
    ::testing::Values(
        BrokenItemsCase{"EmptyList", R"({"GameItems": []})", "lists no creatures"},
        BrokenItemsCase{
            "LevelZero",
            R"({"GameItems": [{"Level": 0, "AnimationName": "Dragon_01", "Price": "1", "Earnings": "1"}]})",
            "entry 0 has level 0"},
        BrokenItemsCase{
            "LevelsOutOfOrder",
            R"({"GameItems": [{"Level": 1, "AnimationName": "Dragon_01"}, {"Level": 3, "AnimationName": "Dragon_03"}]})",
            "entry 1 has level 3"},
        BrokenItemsCase{"MissingAnimationName", R"({"GameItems": [{"Level": 1, "Price": "1"}]})",
                        "level 1 names no AnimationName"},
        BrokenItemsCase{"NotJson", R"({"GameItems": [)", "GameItems.json is malformed"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(StartupGameManagerTest, WhileSavesFailTheAutoSaveRetriesEveryFewSecondsThenKeepsItsPace)
{
    Build();
    Load(1.0f);
    // A file where the save folder should be: every write fails until it goes.
    const fs::path folder = saves->GetSaveFilePath().parent_path();
    fs::remove_all(folder);
    fs::create_directories(folder.parent_path());
    std::ofstream(folder) << "in the way";
    ASSERT_TRUE(fs::is_regular_file(folder));
    // Runs one-second frames and returns how many write requests came in that time, failed ones
    // included.
    auto attemptsOver = [this](int seconds)
    {
        const int before = saveCount;
        for (int i = 0; i < seconds; ++i)
            runtime->Step(1.0f);
        return saveCount - before;
    };
    EXPECT_EQ(attemptsOver(31), 1) << "the first auto-save comes at its usual time";
    EXPECT_TRUE(saves->Health().writesFailing);
    // At one frame a second, a wait of more than N seconds ends on frame N + 1. If N were 5,
    // retries would fall on each sixth frame and 30 / 6 would give 5.
    EXPECT_EQ(attemptsOver(30), 30 / (GameManager::SecondsBetweenRetriesWhileSavesFail + 1));

    fs::remove(folder);
    // The save folder does not exist now, so this retry also has to create it.
    EXPECT_EQ(attemptsOver(GameManager::SecondsBetweenRetriesWhileSavesFail + 1), 1);
    EXPECT_FALSE(saves->Health().writesFailing);
    EXPECT_TRUE(fs::exists(saves->GetSaveFilePath()));
    // One frame short of the normal interval; if the retry pace were still on, writes would show
    // up here.
    EXPECT_EQ(attemptsOver(GameManager::SecondsBetweenAutoSaves - 1), 0) << "back to one save every 30 s";
}
