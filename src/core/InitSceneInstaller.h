#pragma once
// The first scene binds nothing of its own; it holds the loader that moves on to the loading scene.
#include "core/DiContainer.h"
#include "engine/Scene.h"

namespace ZembraClicker
{

class InitSceneInstaller
{
public:
    static void InstallBindings(Engine::Scene& scene, DiContainer& container);
};

} // namespace ZembraClicker
