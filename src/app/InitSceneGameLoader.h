#pragma once
// The first scene's only job: on its first frame, go on to the loading scene.
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class MainGameLoader;

class InitSceneGameLoader : public Engine::Component
{
public:
    // A second loader destroys itself at once with an error.
    void Init(MainGameLoader& mainGameLoader);
    bool LoadingStarted() const { return _loadingStarted; }

protected:
    void Update(float dt) override;

private:
    MainGameLoader* _mainGameLoader = nullptr;
    bool _loadingStarted = false;
};

} // namespace ZembraClicker
