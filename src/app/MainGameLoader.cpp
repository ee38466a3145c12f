/*
 * Runs world switches as a coroutine on the routine scheduler, so LoadEnvironment and
 * ReloadCurrentEnvironment return before the switch is done. SwitchWorld first refuses what it
 * cannot do, then covers the screen, makes the world current, goes through the loading scene,
 * loads bundles and refreshes atlases, and ends by loading the main scene. Init must run first,
 * since a switch without its managers only logs an error. The _loadingInProgress flag spans the
 * waits and keeps two switches from interleaving.
 */
#include "app/MainGameLoader.h"

#include "app/BuildConstants.h"
#include "app/LoadingScreenSplashHandler.h"
#include "app/SingleInstanceGuard.h"
#include "engine/base/Log.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "foundation/GlobalConstants.h"
#include "services/AssetBundlesManager.h"
#include "services/AtlasManager.h"
#include "services/AudioManager.h"

namespace ZembraClicker
{

void MainGameLoader::Init(AssetBundlesManager& assetBundlesManager,
                          LoadingScreenSplashHandler& loadingScreenSplashHandler, AtlasManager& atlasManager)
{
    if (SingleInstanceGuard::IsDuplicate(*this))
    {
        Engine::Log::Error("There are more than one MainGameLoader in scene. Should never happen.");
        // Destroys this component as well, so the return must follow before any member is set.
        GetRuntime().DestroyImmediate(Object());
        return;
    }
    // The two managers are kept as plain pointers and must outlive this loader; the loading screen
    // is a handle and may go earlier.
    _assetBundlesManager = &assetBundlesManager;
    _loadingScreenSplashHandler = loadingScreenSplashHandler.GetHandle<LoadingScreenSplashHandler>();
    _atlasManager = &atlasManager;
}

void MainGameLoader::Start()
{
    // Without an Application service the version and path are empty, and the line is still logged.
    const auto* application = GetRuntime().GetService<Engine::Application>();
    std::string version = application ? application->version : std::string();
    std::filesystem::path resources =
        application ? application->streamingAssetsPath : std::filesystem::path();
    Engine::Log::Info("Game version: " +
                      BuildConstants::Of(GetRuntime()).GetFullVersionString(version, resources));
}

void MainGameLoader::LoadDeafultEnvironmentIfFirstTime()
{
    if (_loadedAtLeastOneTime)
        return;
    // Set before the switch starts. A later switch to Monsters, say, passes through the loading
    // scene, which calls this again; the flag stops that call from requesting Dragons.
    _loadedAtLeastOneTime = true;
    LoadEnvironment(GameEnvironment::Dragons);
}

void MainGameLoader::LoadEnvironment(GameEnvironment environment)
{
    GetRuntime().Service<Engine::RoutineScheduler>().Start(*this, SwitchWorld(environment));
}

void MainGameLoader::ReloadCurrentEnvironment()
{
    if (!_assetBundlesManager)
        return;
    // The true argument gets past the check that refuses the world already being played.
    GetRuntime().Service<Engine::RoutineScheduler>().Start(
        *this, SwitchWorld(_assetBundlesManager->CurrentGameEnvironment(), true));
}

bool MainGameLoader::IsCurrentEnvironment(GameEnvironment environment) const
{
    return _assetBundlesManager && _assetBundlesManager->CurrentGameEnvironment() == environment;
}

Engine::Routine MainGameLoader::SwitchWorld(GameEnvironment environment, bool evenIfCurrent)
{
    if (!_assetBundlesManager || !_atlasManager)
    {
        Engine::Log::Error("MainGameLoader was not initialised; can not load environment ({0}).",
                           GameEnvironmentName(environment));
        co_return;
    }
    Engine::Runtime& runtime = GetRuntime();
    GameEnvironment current = _assetBundlesManager->CurrentGameEnvironment();
    if (_loadingInProgress)
    {
        Engine::Log::Error("Trying to load environment (" + std::string(GameEnvironmentName(environment)) +
                           "), from (" + std::string(GameEnvironmentName(current)) +
                           ") but there is already another loading in progress.");
        co_return;
    }
    const Engine::Scene* active = runtime.ActiveScene();
    // The same world is refused only when its main scene is up. On a cold start the current world
    // may already equal the requested one, yet the scene still has to be loaded.
    if (!evenIfCurrent && environment == current && active &&
        active->Index() == GlobalConstants::Scenes::MainGame)
    {
        Engine::Log::Info("Trying to load environment (" + std::string(GameEnvironmentName(environment)) +
                          "), but we are already in it.");
        co_return;
    }

    // Raised before the first wait, so a request arriving during any wait below is refused.
    _loadingInProgress = true;
    // The delay lets the loading screen cover the board before it goes. On a cold start there is
    // no board and the screen already covers everything, so the player waits for nothing.
    bool alreadyCovered = false;
    if (auto* loadingScreen = _loadingScreenSplashHandler.Get())
    {
        // Must be read before ShowLoadingScreen, which switches the overlay on and would make a
        // hidden one count as shown.
        alreadyCovered = loadingScreen->OverlayShown() && loadingScreen->OverlayAlpha() >= 1.0f;
        loadingScreen->ShowLoadingScreen();
    }
    // Worked out before the wait, while the active scene is still the one being left.
    const bool boardShown = active && active->Index() == GlobalConstants::Scenes::MainGame;
    // The world fades out with the loading screen coming in (only the main scene has sound).
    if (active)
        for (Engine::GameObject* root : active->Roots())
            if (auto* audioManager = root->GetComponentInChildren<AudioManager>())
            {
                audioManager->SetMute(true);
                break;
            }
    // The 0.7 seconds outlast the 0.5 second fade-in, so the overlay is opaque when the scene
    // goes. A visible board waits even under a full overlay.
    if (boardShown || !alreadyCovered)
        co_await Engine::WaitSeconds(DelayBeforeSwitchSeconds);

    // The world becomes current before its bundles load, and the atlases are refreshed only once
    // those are in.
    _assetBundlesManager->SetCurrentGameEnvironment(environment);
    // Leaving the main scene drops every main-scene service.
    runtime.LoadScene(GlobalConstants::Scenes::Loading);
    // The waits between the steps let frames run, so the overlay can keep moving.
    co_await Engine::NextFrame();

    _assetBundlesManager->LoadAllBundles();
    co_await Engine::NextFrame();

    _atlasManager->RefreshAtlases();
    co_await Engine::NextFrame();

    runtime.LoadScene(GlobalConstants::Scenes::MainGame);
    // Cleared only after the main scene load was requested, so the next switch can start from
    // there.
    _loadingInProgress = false;
}

} // namespace ZembraClicker
