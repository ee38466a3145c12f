#pragma once
// Holds the game's two containers for one runtime: the app-wide one, alive for the whole run,
// and the one of the scene that is loaded now. A scene's container is dropped when that scene
// unloads, once its objects are gone: the scene's components go first, then its plain
// services in reverse order of construction. Lives in the runtime's service registry.
#include "app/DiContainer.h"
#include "engine/base/Event.h"

#include <memory>

namespace ZembraClicker
{

class ProjectContext
{
public:
    explicit ProjectContext(Engine::Runtime& runtime);
    ~ProjectContext();
    ProjectContext(const ProjectContext&) = delete;
    ProjectContext& operator=(const ProjectContext&) = delete;

    DiContainer& Container() { return *_projectContainer; }
    Engine::Runtime& Runtime() const { return _runtime; }
    // The app-wide set is built once per run, by the first scene.
    bool IsProjectInstalled() const { return _projectInstalled; }
    void MarkProjectInstalled() { _projectInstalled = true; }
    // A fresh child of the app-wide container for the scene being built now.
    DiContainer& BeginSceneContainer();
    // The loaded scene's container, or none.
    DiContainer* SceneContainer() const { return _sceneContainer.get(); }
    // The developer tools asked for a finished tutorial; it holds for every load of this run.
    void RequestFinishedTutorial() { _finishedTutorialRequested = true; }
    bool FinishedTutorialRequested() const { return _finishedTutorialRequested; }

private:
    Engine::Runtime& _runtime;
    std::unique_ptr<DiContainer> _projectContainer;
    std::unique_ptr<DiContainer> _sceneContainer;
    // The unloading scene's container, kept until its objects have been torn down.
    std::unique_ptr<DiContainer> _retiredContainer;
    bool _projectInstalled = false;
    bool _finishedTutorialRequested = false;
    Engine::Subscription _sceneUnloading;
    Engine::Subscription _sceneLoaded;
};

} // namespace ZembraClicker
