#pragma once
// Binds the main scene's set, rebuilt each time the main scene loads: its scene objects first
// (in the order the game relies on), then the windows set in the installer, then the plain
// services. The objects are built here too, and every component is injected before any of
// them runs its creation-time code.
#include "app/DiContainer.h"
#include "engine/scene/Scene.h"
#include "save/SaveDefaultsSource.h"
#include "ui/MainScreenBuilder.h"

namespace ZembraClicker
{

class AdsManager;
class AssetBundlesManager;
class ConfigsManager;
class GameManager;

class GameInstaller
{
public:
    static void InstallBindings(Engine::Scene& scene, DiContainer& container);

    // What a new player's document is made from: the current world, its item prices, and the
    // quests open from the start.
    static SaveDefaultsSource MakeSaveDefaults(AssetBundlesManager& assetBundlesManager,
                                               ConfigsManager& configsManager);

private:
    // Gives the main screen, its windows and the ads their services once the set is bound.
    static void ConstructMainScreen(Engine::Runtime& runtime, DiContainer& container,
                                    MainScreenBuilder::MainScreen& ui, AdsManager& adsManager,
                                    GameManager& gameManager);
    // The timed rewards' windows, buttons and flying bonus.
    static void ConstructTimedRewards(Engine::Runtime& runtime, DiContainer& container,
                                      MainScreenBuilder::MainScreen& ui, AdsManager& adsManager);
};

} // namespace ZembraClicker
