/*
 * Starts the whole game on a fresh runtime, steps it frame by frame and checks how it gets from
 * launch to a loaded world and from one world to another. The fixture owns the runtime and a data
 * folder per test, and the tests reach the loader, the bundles and the main scene through the
 * project context. A switch replaces the main scene, so the old GameManager is watched through a
 * handle until it dies, and only then is the new one looked for. Launching again keeps the data
 * folder, which makes it a restart on the same save.
 */
#include "app/GameLauncher.h"
#include "app/GameManager.h"
#include "app/InitSceneGameLoader.h"
#include "app/LoadingScreenSplashHandler.h"
#include "app/MainGameLoader.h"
#include "app/ProjectContext.h"
#include "config/ConfigsManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/PosixFileStore.h"
#include "engine/scene/Application.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Runtime.h"
#include "foundation/GlobalConstants.h"
#include "save/SaveManager.h"
#include "services/AssetBundlesManager.h"
#include "services/AtlasManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

using namespace ZembraClicker;
namespace fs = std::filesystem;

namespace
{
// Reads the expected name from the content itself, so the tests follow a change of the item list.
// A missing key or an empty list throws and fails the test.
std::string FirstItemNameOf(const std::string& bundle)
{
    std::ifstream file(fs::path(ZEMBRA_CONTENT_DIR) / "IdlerBundles" / bundle / "GameItems.json");
    return nlohmann::json::parse(file).at("GameItems").at(0).at("Name").get<std::string>();
}

// The whole start-up as a host runs it: LaunchGame on a runtime with a data folder.
class StartupWorldSwitchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test's name is part of the path, so tests of this fixture do not find each other's
        // saves.
        dataDir =
            fs::temp_directory_path() /
            ("zembra_ws_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dataDir);
        Launch();
    }
    void TearDown() override
    {
        Shutdown();
        fs::remove_all(dataDir);
    }

    // The subscription goes first because it is attached to an event that the runtime owns. Safe
    // to call with nothing running, as the first Launch does.
    void Shutdown()
    {
        sceneLoads.Reset();
        runtime.reset();
    }

    // Also called in the middle of a test to start the game anew. It leaves the data folder alone,
    // so whatever was saved before is there for the new start.
    void Launch()
    {
        Shutdown();
        runtime = std::make_unique<Engine::Runtime>();
        auto app = std::make_unique<Engine::Application>();
        app->persistentDataPath = dataDir;
        app->streamingAssetsPath = ZEMBRA_CONTENT_DIR;
        application = &runtime->AddService(std::move(app));
        runtime->AddService<Engine::IFileStore>(std::make_unique<Engine::PosixFileStore>());
        loadedScenes.clear();
        // Subscribed before LaunchGame so that a scene loaded during the launch itself is recorded
        // too.
        sceneLoads =
            Engine::Subscription(runtime->SceneLoaded, [this](int index) { loadedScenes.push_back(index); });
        LaunchGame(*runtime);
        context = runtime->GetService<ProjectContext>();
    }

    // The main scene's manager when the game is loaded, else none.
    GameManager* LoadedManager() const
    {
        // Between two scenes there may be no container, or one without a GameManager, so both are
        // checked before resolving.
        DiContainer* scene = context->SceneContainer();
        if (!scene || !scene->HasBinding<GameManager>())
            return nullptr;
        GameManager& manager = scene->Resolve<GameManager>();
        return manager.IsGameLoaded() ? &manager : nullptr;
    }

    // Returns at once if a manager is already loaded, without a single step. After asking for a
    // switch, wait for the old manager to die first, or this hands back the old one. It throws
    // because an ASSERT cannot be used in a function that returns a value.
    GameManager& RunUntilLoaded()
    {
        for (int frame = 0; frame < 600 && !LoadedManager(); ++frame)
            runtime->Step(1.0f / 60.0f);
        GameManager* manager = LoadedManager();
        if (!manager)
            throw std::runtime_error("the game did not load within 10 s");
        return *manager;
    }

    // Starts a switch and runs until a new main scene is loaded.
    GameManager& SwitchTo(GameEnvironment world)
    {
        // The handle can be asked whether the old manager still lives after its scene is gone,
        // which a plain reference could not.
        Engine::Handle<GameManager> old = RunUntilLoaded().GetHandle<GameManager>();
        Loader().LoadEnvironment(world);
        for (int frame = 0; frame < 600 && old; ++frame)
            runtime->Step(1.0f / 60.0f);
        return RunUntilLoaded();
    }

    MainGameLoader& Loader() { return context->Container().Resolve<MainGameLoader>(); }
    AssetBundlesManager& Bundles() { return context->Container().Resolve<AssetBundlesManager>(); }
    DiContainer& Scene() { return *context->SceneContainer(); }

    fs::path dataDir;
    std::vector<int> loadedScenes;
    Engine::Subscription sceneLoads;
    std::unique_ptr<Engine::Runtime> runtime;
    // Both pointers lead into the current runtime and are good only until the next Shutdown;
    // Launch sets them again.
    Engine::Application* application = nullptr;
    ProjectContext* context = nullptr;
};
} // namespace

TEST_F(StartupWorldSwitchTest, ColdStartPassesTheLoadingSceneIntoDragons)
{
    // SetUp has already launched once, before this capture existed. The second launch puts the
    // start-up messages into the log, and Launch also clears the list of scenes.
    Engine::LogCapture log;
    Launch();
    RunUntilLoaded();
    using Scenes = GlobalConstants::Scenes;
    EXPECT_EQ(loadedScenes,
              (std::vector<int>{Scenes::Initialization, Scenes::Loading, Scenes::Loading, Scenes::MainGame}));
    EXPECT_EQ(Bundles().CurrentGameEnvironment(), GameEnvironment::Dragons);
    EXPECT_EQ(Scene().Resolve<ConfigsManager>().GetGameItemsDto().GameItems.at(0).Name,
              FirstItemNameOf("maincontent_dragons"));
    EXPECT_NE(runtime->PersistentScene().Find("LoadingScreen"), nullptr)
        << "app-wide objects survive the loads";
    EXPECT_NE(runtime->PersistentScene().Find("MainGameLoader"), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Game version: v0.1.0("));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "AssetBundles loaded for Environment Dragons."));
}

TEST_F(StartupWorldSwitchTest, ColdStartEntersItsWorldWithoutTheSwitchDelay)
{
    // The loading screen covers everything from the first frame: nothing to wait for.
    Launch();
    int frames = 0;
    // The third entry is the second Loading scene in the order Initialization, Loading, Loading,
    // MainGame. The limit of 120 frames is 2 s.
    for (; frames < 120 && loadedScenes.size() < 3; ++frames)
        runtime->Step(1.0f / 60.0f);
    ASSERT_GE(loadedScenes.size(), 3u) << "the world's Loading scene never came";
    // With a delay of 0.7 s the limit is 0.35 s: 20 frames make 0.33 s and pass, while waiting out
    // the delay would take about 42.
    EXPECT_LT(float(frames) / 60.0f, MainGameLoader::DelayBeforeSwitchSeconds / 2.0f)
        << "the cold start sat out the world switch's delay (" << frames << " frames)";
    RunUntilLoaded();
    EXPECT_EQ(Bundles().CurrentGameEnvironment(), GameEnvironment::Dragons);
}

TEST_F(StartupWorldSwitchTest, WorldSwitchReloadsThatWorldsConfigurationAndSaveEntry)
{
    struct Case
    {
        GameEnvironment world;
        const char* bundle;
    };
    // The cold start ends in Dragons, so Dragons cannot come first: a request for the world
    // already shown is refused. Put last, it also checks the way back.
    for (const Case& c : std::vector<Case>{{GameEnvironment::Monsters, "maincontent_monsters"},
                                           {GameEnvironment::BabyDragons, "maincontent_babydragons"},
                                           {GameEnvironment::Dragons, "maincontent_dragons"}})
    {
        SCOPED_TRACE(c.bundle);
        SwitchTo(c.world);
        EXPECT_EQ(Bundles().CurrentGameEnvironment(), c.world);
        EXPECT_EQ(Bundles().LoadedBundleEnvironment(), static_cast<int>(c.world));
        EXPECT_EQ(Scene().Resolve<ConfigsManager>().GetGameItemsDto().GameItems.at(0).Name,
                  FirstItemNameOf(c.bundle));
        SaveManager& saves = Scene().Resolve<SaveManager>();
        auto* entry = saves.GetCurrentGameEnvironmentDtoFromSaveFile(*saves.GetLatestSaveFile());
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GameEnvironment, c.world);
        EXPECT_FALSE(Loader().IsLoadingInProgress());
        EXPECT_FALSE(context->Container().Resolve<LoadingScreenSplashHandler>().IsActive());
    }
}

TEST_F(StartupWorldSwitchTest, SwitchShowsTheLoadingScreenAndKeepsTheSceneUntilTheDelayIsOver)
{
    RunUntilLoaded();
    auto& loadingScreen = context->Container().Resolve<LoadingScreenSplashHandler>();
    Engine::Handle<GameManager> old = Scene().Resolve<GameManager>().GetHandle<GameManager>();
    Loader().LoadMonsters();
    // No frame has run since the request, so these three must already hold when LoadMonsters
    // returns.
    EXPECT_TRUE(loadingScreen.IsActive());
    EXPECT_TRUE(loadingScreen.OverlayShown());
    EXPECT_TRUE(Loader().IsLoadingInProgress());
    // 30 frames are 0.5 s, still inside the 0.7 s delay. The loop below allows one more second for
    // the old scene to go.
    for (int frame = 0; frame < 30; ++frame)
        runtime->Step(1.0f / 60.0f);
    EXPECT_TRUE(old.IsAlive()) << "the main scene stays for the 0.7 s before the switch";
    EXPECT_EQ(Bundles().CurrentGameEnvironment(), GameEnvironment::Dragons);
    for (int frame = 0; frame < 60 && old.IsAlive(); ++frame)
        runtime->Step(1.0f / 60.0f);
    EXPECT_FALSE(old.IsAlive());
    EXPECT_TRUE(loadingScreen.IsActive()) << "shown until the new main scene is loaded";
    RunUntilLoaded();
    EXPECT_FALSE(loadingScreen.IsActive());
}

TEST_F(StartupWorldSwitchTest, RequestsForTheShownWorldOrDuringASwitchAreRefused)
{
    GameManager& manager = RunUntilLoaded();
    Engine::Handle<GameManager> handle = manager.GetHandle<GameManager>();
    {
        Engine::LogCapture log;
        Loader().LoadDragons();
        // Two seconds are well past the switch delay, so a reload wrongly started here would have
        // destroyed the old manager by the check below.
        for (int frame = 0; frame < 120; ++frame)
            runtime->Step(1.0f / 60.0f);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info,
                                 "Trying to load environment (Dragons), but we are already in it."));
        EXPECT_TRUE(handle.IsAlive()) << "the shown world must not be reloaded";
        EXPECT_FALSE(Loader().IsLoadingInProgress());
    }
    {
        Engine::LogCapture log;
        Loader().LoadMonsters();
        // Asked in the same frame as the first request. The delay is still running, so the message
        // names Dragons as the current world, and Monsters must win in the end.
        Loader().LoadBabyDragons();
        EXPECT_TRUE(
            log.Contains(Engine::LogLevel::Error,
                         "Trying to load environment (BabyDragons), from (Dragons) but there is already "
                         "another loading in progress."));
        for (int frame = 0; frame < 120 && handle.IsAlive(); ++frame)
            runtime->Step(1.0f / 60.0f);
        RunUntilLoaded();
        EXPECT_EQ(Bundles().CurrentGameEnvironment(), GameEnvironment::Monsters);
    }
}

TEST_F(StartupWorldSwitchTest, ColdStartEntersDragonsWhateverWorldWasPlayedLast)
{
    SwitchTo(GameEnvironment::BabyDragons);
    runtime->Step(5.0f);
    application->OnApplicationQuit.Raise();
    // Checked before the relaunch, because the path comes from a scene that Launch destroys.
    // Without a save on disk the rest would only repeat an ordinary first start.
    ASSERT_TRUE(fs::exists(Scene().Resolve<SaveManager>().GetSaveFilePath()));

    Launch();
    RunUntilLoaded();
    EXPECT_EQ(Bundles().CurrentGameEnvironment(), GameEnvironment::Dragons);
    EXPECT_EQ(Scene().Resolve<ConfigsManager>().GetGameItemsDto().GameItems.at(0).Name,
              FirstItemNameOf("maincontent_dragons"));
}

TEST_F(StartupWorldSwitchTest, ASecondLoaderOrLoadingScreenRemovesItselfAndTheFirstKeepsWorking)
{
    RunUntilLoaded();
    struct Case
    {
        const char* message;
        std::function<void(Engine::GameObject&)> addAndInit;
    };
    std::vector<Case> cases = {
        {"There are more than one MainGameLoader in scene. Should never happen.",
         [this](Engine::GameObject& object)
         {
             object.AddComponent<MainGameLoader>().Init(
                 Bundles(), context->Container().Resolve<LoadingScreenSplashHandler>(),
                 context->Container().Resolve<AtlasManager>());
         }},
        {"There are more than one LoadingScreenSplashHandler in scene. Should never happen.",
         [](Engine::GameObject& object) { object.AddComponent<LoadingScreenSplashHandler>().Init(); }},
    };
    // The first scene's loader is gone by now: a second one needs a first one beside it.
    Engine::GameObject& firstInit = runtime->CreateObject("FirstInitLoader");
    auto& firstInitLoader = firstInit.AddComponent<InitSceneGameLoader>();
    firstInitLoader.Init(Loader());
    // Even disabled, it counts as the first one that the last case needs.
    firstInitLoader.SetEnabled(false);
    cases.push_back({"There are more than one InitSceneGameLoader in scene. Should never happen.",
                     [this](Engine::GameObject& object)
                     { object.AddComponent<InitSceneGameLoader>().Init(Loader()); }});

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        Engine::LogCapture log;
        Engine::GameObject& object = runtime->CreateObject("Duplicate");
        // Taken before the component is added, since the object is expected to be destroyed during
        // that call and the reference must not be used afterwards.
        Engine::Handle<Engine::GameObject> handle = object.GetHandle();
        c.addAndInit(object);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.message));
        EXPECT_FALSE(handle.IsAlive()) << "the duplicate must destroy its object at once";
    }
    runtime->Destroy(firstInit);
    // A full switch needs both the first loader and the first loading screen, so it shows that the
    // duplicates did not take their place.
    SwitchTo(GameEnvironment::Monsters);
    EXPECT_EQ(Bundles().CurrentGameEnvironment(), GameEnvironment::Monsters);
}

TEST_F(StartupWorldSwitchTest, TheInstalledGameManagerHearsTheEnginesInput)
{
    GameManager& manager = RunUntilLoaded();
    // Hints are due after 5 s, so six seconds of frames leave one to spare.
    for (int frame = 0; frame < 6 * 60 && !manager.ShowTips(); ++frame)
        runtime->Step(1.0f / 60.0f);
    ASSERT_TRUE(manager.ShowTips()) << "hints start after 5 s without input";
    // The key stays down over the step, so the manager can notice it in its own frame; it is
    // released only after the check.
    runtime->Service<Engine::EventSystem>().KeyDown(32);
    runtime->Step(1.0f / 60.0f);
    EXPECT_FALSE(manager.ShowTips()) << "a held key counts as input";
    runtime->Service<Engine::EventSystem>().KeyUp(32);
}
