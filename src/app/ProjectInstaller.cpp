#include "app/ProjectInstaller.h"

#include "app/DontDeleteOnLoad.h"
#include "app/LoadingScreenBuilder.h"
#include "app/LoadingScreenSplashHandler.h"
#include "app/MainGameLoader.h"
#include "engine/scene/Application.h"
#include "services/AssetBundlesManager.h"
#include "services/AtlasManager.h"

namespace ZembraClicker
{

void ProjectInstaller::InstallBindings(Engine::Scene& scene, DiContainer& container)
{
    Engine::Runtime& runtime = scene.GetRuntime();
    const auto* application = runtime.GetService<Engine::Application>();
    std::filesystem::path streamingAssetsPath = application ? application->streamingAssetsPath : "";

    Engine::Runtime::BuildScope scope(runtime);

    container.BindSingle<AssetBundlesManager>(
        [streamingAssetsPath](DiContainer&)
        { return std::make_unique<AssetBundlesManager>(streamingAssetsPath); });
    container.BindSingleNonLazy<AtlasManager>(
        [](DiContainer& c) { return std::make_unique<AtlasManager>(c.Resolve<AssetBundlesManager>()); });
    // AnalyticsManager (constructed) and DebugManagerGlobal (scene object) bind here.

    Engine::GameObject& loadingScreenObject = scene.CreateRoot("LoadingScreen");
    loadingScreenObject.AddComponent<DontDeleteOnLoad>();
    LoadingScreenSplashHandler& loadingScreen =
        LoadingScreenBuilder::Build(loadingScreenObject, streamingAssetsPath);
    container.BindInstance(loadingScreen);

    Engine::GameObject& loaderObject = scene.CreateRoot("MainGameLoader");
    loaderObject.AddComponent<DontDeleteOnLoad>();
    MainGameLoader& mainGameLoader = loaderObject.AddComponent<MainGameLoader>();
    container.BindInstance(mainGameLoader);
    // SocialShareManager and NotificationManager (scene objects) bind here.

    container.ResolveNonLazy();

    loadingScreen.Init();
    mainGameLoader.Init(container.Resolve<AssetBundlesManager>(),
                        container.Resolve<LoadingScreenSplashHandler>(), container.Resolve<AtlasManager>());
}

} // namespace ZembraClicker
