/*
 * Forwards the start request to the world loader; a null loader is ignored.
 */
#include "app/LoadingSceneGameLoader.h"

#include "app/MainGameLoader.h"

namespace ZembraClicker
{

void LoadingSceneGameLoader::StartLoading(MainGameLoader* mainGameLoader)
{
    if (mainGameLoader)
        mainGameLoader->LoadDeafultEnvironmentIfFirstTime();
}

} // namespace ZembraClicker
