/*
 * Runs the subclass's loading step on the first Update, setting the flag first so it happens once.
 */
#include "app/FirstFrameLoader.h"

#include "app/MainGameLoader.h"

namespace ZembraClicker
{

void FirstFrameLoader::Init(MainGameLoader& mainGameLoader)
{
    _mainGameLoader = mainGameLoader.GetHandle<MainGameLoader>();
}

void FirstFrameLoader::Update(float)
{
    if (_loadingStarted)
        return;
    _loadingStarted = true;
    StartLoading(_mainGameLoader.Get());
}

} // namespace ZembraClicker
