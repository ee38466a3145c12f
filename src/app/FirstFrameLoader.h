#pragma once
// What the first two scenes' loaders share: each is injected with the world loader and, on its
// scene's first frame, takes the start-up one step further exactly once.
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class MainGameLoader;

class FirstFrameLoader : public Engine::Component
{
public:
    void Init(MainGameLoader& mainGameLoader);
    bool LoadingStarted() const { return _loadingStarted; }

protected:
    void Update(float dt) final;
    // The step itself; the world loader is null when it has gone (or was never injected).
    virtual void StartLoading(MainGameLoader* mainGameLoader) = 0;

private:
    Engine::Handle<MainGameLoader> _mainGameLoader;
    bool _loadingStarted = false;
};

} // namespace ZembraClicker
