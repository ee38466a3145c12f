#pragma once
// The first scene's only job: on its first frame, go on to the loading scene.
#include "app/FirstFrameLoader.h"

namespace ZembraClicker
{

class InitSceneGameLoader : public FirstFrameLoader
{
public:
    // A second loader destroys itself at once with an error.
    void Init(MainGameLoader& mainGameLoader);

protected:
    void StartLoading(MainGameLoader* mainGameLoader) override;
};

} // namespace ZembraClicker
