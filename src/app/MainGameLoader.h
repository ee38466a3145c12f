#pragma once
// Switches between the content worlds: shows the loading screen, makes the new world current,
// swaps its bundle and atlas in and reloads the main scene, which rebuilds every main-scene
// service for that world. An app-wide object; at most one switch runs at a time.
#include "engine/base/Handle.h"
#include "engine/motion/Routine.h"
#include "engine/scene/Component.h"
#include "foundation/GameEnvironment.h"

namespace ZembraClicker
{

class AssetBundlesManager;
class AtlasManager;
class LoadingScreenSplashHandler;

class MainGameLoader : public Engine::Component
{
public:
    static constexpr float DelayBeforeSwitchSeconds = 0.7f;

    // A second loader destroys itself at once with an error.
    void Init(AssetBundlesManager& assetBundlesManager,
              LoadingScreenSplashHandler& loadingScreenSplashHandler, AtlasManager& atlasManager);

    // The first call of the run enters Dragons; later calls do nothing.
    void LoadDeafultEnvironmentIfFirstTime();
    void LoadEnvironment(GameEnvironment environment);
    void LoadDragons() { LoadEnvironment(GameEnvironment::Dragons); }
    void LoadMonsters() { LoadEnvironment(GameEnvironment::Monsters); }
    void LoadBabyDragons() { LoadEnvironment(GameEnvironment::BabyDragons); }
    bool IsCurrentEnvironment(GameEnvironment environment) const;
    // Loads the current world's main scene again, so every service reads a replaced save.
    void ReloadCurrentEnvironment();

    bool IsLoadingInProgress() const { return _loadingInProgress; }

protected:
    void Start() override;

private:
    Engine::Routine SwitchWorld(GameEnvironment environment, bool evenIfCurrent = false);

    AssetBundlesManager* _assetBundlesManager = nullptr;
    Engine::Handle<LoadingScreenSplashHandler> _loadingScreenSplashHandler;
    AtlasManager* _atlasManager = nullptr;
    bool _loadedAtLeastOneTime = false;
    bool _loadingInProgress = false;
};

} // namespace ZembraClicker
