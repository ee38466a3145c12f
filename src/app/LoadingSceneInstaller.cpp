/*
 * Creates the loading scene's root loader object and gives it the MainGameLoader resolved from the
 * container, so that must be bound beforehand.
 */
#include "app/LoadingSceneInstaller.h"

#include "app/LoadingSceneGameLoader.h"
#include "app/MainGameLoader.h"

namespace ZembraClicker
{

void LoadingSceneInstaller::InstallBindings(Engine::Scene& scene, DiContainer& container)
{
    Engine::Runtime::BuildScope scope(scene.GetRuntime());
    auto& loader = scene.CreateRoot("LoadingSceneGameLoader").AddComponent<LoadingSceneGameLoader>();
    loader.Init(container.Resolve<MainGameLoader>());
}

} // namespace ZembraClicker
