#pragma once
// The first scene binds nothing of its own; it holds the loader that moves on to the loading scene.
#include "app/DiContainer.h"
#include "engine/scene/Scene.h"

namespace ZembraClicker
{

class InitSceneInstaller
{
public:
    static void InstallBindings(Engine::Scene& scene, DiContainer& container);
};

} // namespace ZembraClicker
