#include "app/ProjectContext.h"

namespace ZembraClicker
{

ProjectContext::ProjectContext(Engine::Runtime& runtime)
    : _runtime(runtime), _projectContainer(std::make_unique<DiContainer>(&runtime))
{
    _sceneUnloading = Engine::Subscription(_runtime.SceneUnloading,
                                           [this](int)
                                           {
                                               if (_sceneContainer)
                                                   _retiredContainer = std::move(_sceneContainer);
                                           });
    // Raised after the old scene's objects are gone and the new scene is built.
    _sceneLoaded = Engine::Subscription(_runtime.SceneLoaded, [this](int) { _retiredContainer.reset(); });
}

ProjectContext::~ProjectContext()
{
    // The runtime tears its objects down before its services, so only services are left here.
    _retiredContainer.reset();
    _sceneContainer.reset();
    _projectContainer.reset();
}

DiContainer& ProjectContext::BeginSceneContainer()
{
    _retiredContainer.reset();
    _sceneContainer = std::make_unique<DiContainer>(&_runtime, _projectContainer.get());
    return *_sceneContainer;
}

} // namespace ZembraClicker
