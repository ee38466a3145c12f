#pragma once
// The loading scene's only job: on its first frame, ask the world loader for the first world
// of the run (a world switch passes through this scene too, and then nothing happens).
#include "app/FirstFrameLoader.h"

namespace ZembraClicker
{

class LoadingSceneGameLoader : public FirstFrameLoader
{
protected:
    void StartLoading(MainGameLoader* mainGameLoader) override;
};

} // namespace ZembraClicker
