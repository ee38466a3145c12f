/*
 * Fills the app-wide container and builds the two objects that outlive scene loads, the loading
 * screen and the world loader. Services are bound as factories and the two components as
 * instances; ResolveNonLazy then creates the services that must exist from the start. The Init
 * calls come last because MainGameLoader needs the bundles, the atlases and the loading screen to
 * be resolvable.
 */
#include "app/ProjectInstaller.h"

#include "app/DontDeleteOnLoad.h"
#include "app/LoadingScreenBuilder.h"
#include "app/LoadingScreenSplashHandler.h"
#include "app/MainGameLoader.h"
#include "engine/platform/IAnalytics.h"
#include "engine/platform/ILocalNotifications.h"
#include "engine/platform/ISocialShare.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "services/AnalyticsManager.h"
#include "services/AssetBundlesManager.h"
#include "services/AtlasManager.h"
#include "services/NotificationManager.h"
#include "services/SocialShareManager.h"

namespace ZembraClicker
{

void ProjectInstaller::InstallBindings(Engine::Scene& scene, DiContainer& container)
{
    Engine::Runtime& runtime = scene.GetRuntime();
    const auto* application = runtime.GetService<Engine::Application>();
    // Without an Application service the path is empty, and the bundles and overlay art are looked
    // up relative to that.
    std::filesystem::path streamingAssetsPath = application ? application->streamingAssetsPath : "";

    Engine::Runtime::BuildScope scope(runtime);

    // Bound without NonLazy, yet still created during ResolveNonLazy, because the AtlasManager
    // factory resolves it.
    container.BindSingle<AssetBundlesManager>(
        [streamingAssetsPath](DiContainer&)
        { return std::make_unique<AssetBundlesManager>(streamingAssetsPath); });
    container.BindSingleNonLazy<AtlasManager>(
        [](DiContainer& c) { return std::make_unique<AtlasManager>(c.Resolve<AssetBundlesManager>()); });
    // GetService can give null where the platform has no such service; the pointer is passed on
    // unchecked, as for sharing and notifications below.
    container.BindSingleNonLazy<AnalyticsManager>(
        [&runtime](DiContainer&)
        { return std::make_unique<AnalyticsManager>(runtime.GetService<Engine::IAnalytics>()); });
    // DebugManagerGlobal (scene object) binds here.

    Engine::GameObject& loadingScreenObject = scene.CreateRoot("LoadingScreen");
    loadingScreenObject.AddComponent<DontDeleteOnLoad>();
    LoadingScreenSplashHandler& loadingScreen =
        LoadingScreenBuilder::Build(loadingScreenObject, streamingAssetsPath);
    container.BindInstance(loadingScreen);

    Engine::GameObject& loaderObject = scene.CreateRoot("MainGameLoader");
    // SwitchWorld runs on this component across two scene loads, so the object has to survive
    // them.
    loaderObject.AddComponent<DontDeleteOnLoad>();
    MainGameLoader& mainGameLoader = loaderObject.AddComponent<MainGameLoader>();
    container.BindInstance(mainGameLoader);
    container.BindSingleNonLazy<SocialShareManager>(
        [&runtime](DiContainer&)
        {
            const auto* app = runtime.GetService<Engine::Application>();
            return std::make_unique<SocialShareManager>(
                runtime.GetService<Engine::ISocialShare>(),
                SocialShareManager::StorePageLink(app ? app->identifier : ""));
        });
    container.BindSingleNonLazy<NotificationManager>(
        [&runtime](DiContainer&)
        {
            auto* app = runtime.GetService<Engine::Application>();
            // The product name titles the notifications' owner, with a fixed name when there is no
            // Application.
            return std::make_unique<NotificationManager>(
                runtime.GetService<Engine::ILocalNotifications>(), runtime.GetClock(), app,
                app ? app->productName : std::string("Zembra Clicker"));
        });

    container.ResolveNonLazy();

    // The overlay goes first, so it is fully shown before the world loader is ready to start a
    // switch.
    loadingScreen.Init();
    mainGameLoader.Init(container.Resolve<AssetBundlesManager>(),
                        container.Resolve<LoadingScreenSplashHandler>(), container.Resolve<AtlasManager>());
}

} // namespace ZembraClicker
