#pragma once
// Binds the app-wide set, which lives for the whole run: the content bundles and atlases, the
// loading screen and the world loader (and, as they arrive, analytics, the global debug tools,
// sharing and notifications). Its objects are built into the first scene and survive loads.
#include "app/DiContainer.h"
#include "engine/scene/Scene.h"

namespace ZembraClicker
{

class ProjectInstaller
{
public:
    static void InstallBindings(Engine::Scene& scene, DiContainer& container);
};

} // namespace ZembraClicker
