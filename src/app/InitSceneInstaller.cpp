/*
 * Builds the first scene's loader object and hands it the app-wide MainGameLoader, which must
 * already be resolvable from the given container.
 */
#include "app/InitSceneInstaller.h"

#include "app/InitSceneGameLoader.h"
#include "app/MainGameLoader.h"

namespace ZembraClicker
{

void InitSceneInstaller::InstallBindings(Engine::Scene& scene, DiContainer& container)
{
    Engine::Runtime::BuildScope scope(scene.GetRuntime());
    auto& loader = scene.CreateRoot("InitSceneGameLoader").AddComponent<InitSceneGameLoader>();
    loader.Init(container.Resolve<MainGameLoader>());
}

} // namespace ZembraClicker
