#pragma once
// The loading scene's only job: on its first frame, ask the world loader for the first world
// of the run (a world switch passes through this scene too, and then nothing happens).
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class MainGameLoader;

class LoadingSceneGameLoader : public Engine::Component
{
public:
    void Init(MainGameLoader& mainGameLoader);
    bool LoadingStarted() const { return _loadingStarted; }

protected:
    void Update(float dt) override;

private:
    Engine::Handle<MainGameLoader> _mainGameLoader;
    bool _loadingStarted = false;
};

} // namespace ZembraClicker
