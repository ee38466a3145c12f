/*
 * Guards the init scene against a second loader, passes the surviving one on to the base class's
 * Init, and opens the loading scene when loading starts.
 */
#include "app/InitSceneGameLoader.h"

#include "app/SingleInstanceGuard.h"
#include "engine/base/Log.h"
#include "engine/scene/Runtime.h"
#include "foundation/GlobalConstants.h"

namespace ZembraClicker
{

void InitSceneGameLoader::Init(MainGameLoader& mainGameLoader)
{
    if (SingleInstanceGuard::IsDuplicate(*this))
    {
        Engine::Log::Error("There are more than one InitSceneGameLoader in scene. Should never happen.");
        GetRuntime().DestroyImmediate(Object());
        // Leaving here keeps the destroyed duplicate from reaching the base Init.
        return;
    }
    FirstFrameLoader::Init(mainGameLoader);
}

void InitSceneGameLoader::StartLoading(MainGameLoader*)
{
    GetRuntime().LoadScene(GlobalConstants::Scenes::Loading);
}

} // namespace ZembraClicker
