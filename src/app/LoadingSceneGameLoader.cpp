#include "app/LoadingSceneGameLoader.h"

#include "app/MainGameLoader.h"

namespace ZembraClicker
{

void LoadingSceneGameLoader::Init(MainGameLoader& mainGameLoader)
{
    _mainGameLoader = mainGameLoader.GetHandle<MainGameLoader>();
}

void LoadingSceneGameLoader::Update(float)
{
    if (_loadingStarted)
        return;
    _loadingStarted = true;
    if (auto* loader = _mainGameLoader.Get())
        loader->LoadDeafultEnvironmentIfFirstTime();
}

} // namespace ZembraClicker
