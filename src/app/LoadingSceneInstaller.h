#pragma once
// The loading scene binds nothing of its own; it holds the loader that asks for the first world.
#include "app/DiContainer.h"
#include "engine/scene/Scene.h"

namespace ZembraClicker
{

class LoadingSceneInstaller
{
public:
    static void InstallBindings(Engine::Scene& scene, DiContainer& container);
};

} // namespace ZembraClicker
