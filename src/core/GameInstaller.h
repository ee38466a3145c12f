#pragma once
// Binds the main scene's set, rebuilt each time the main scene loads: its scene objects first
// (in the order the game relies on), then the windows set in the installer, then the plain
// services. The objects are built here too, and every component is injected before any of
// them runs its creation-time code.
#include "core/DiContainer.h"
#include "core/SaveDefaultsSource.h"
#include "engine/Scene.h"

namespace ZembraClicker
{

class AssetBundlesManager;
class ConfigsManager;

class GameInstaller
{
public:
    static void InstallBindings(Engine::Scene& scene, DiContainer& container);

    // What a new player's document is made from: the current world, its item prices, and the
    // quests open from the start.
    static SaveDefaultsSource MakeSaveDefaults(AssetBundlesManager& assetBundlesManager,
                                               ConfigsManager& configsManager);
};

} // namespace ZembraClicker
