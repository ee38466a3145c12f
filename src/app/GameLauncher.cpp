/*
 * Wires the game into a runtime: finds or creates the one ProjectContext, registers three scene
 * callbacks that share it, hooks up state reporting for automation, then loads the first scene.
 * Each callback begins a scene container before running its installer, so bindings are made when a
 * scene is built, not at launch.
 */
#include "app/GameLauncher.h"

#include "app/GameInstaller.h"
#include "app/GameStateDescriber.h"
#include "app/InitSceneInstaller.h"
#include "app/LoadingSceneInstaller.h"
#include "app/ProjectContext.h"
#include "app/ProjectInstaller.h"
#include "app/TutorialInstaller.h"
#include "engine/scene/Automation.h"
#include "foundation/GlobalConstants.h"

#include <memory>

namespace ZembraClicker
{

void LaunchGame(Engine::Runtime& runtime)
{
    // The game's containers are the game's own: the runtime only holds them, it never makes them.
    ProjectContext* existing = runtime.GetService<ProjectContext>();
    // A context already in the runtime is reused with its installed mark. The scene callbacks hold
    // it by reference, so it must outlive them.
    ProjectContext& context =
        existing ? *existing : runtime.AddService(std::make_unique<ProjectContext>(runtime));
    using Scenes = GlobalConstants::Scenes;

    runtime.RegisterScene(Scenes::Initialization, "Initialization",
                          [&context](Engine::Scene& scene)
                          {
                              context.BeginSceneContainer();
                              // If Initialization is built again on the same context, the project
                              // bindings are skipped and only the scene's own are made.
                              if (!context.IsProjectInstalled())
                              {
                                  ProjectInstaller::InstallBindings(scene, context.Container());
                                  context.MarkProjectInstalled();
                              }
                              InitSceneInstaller::InstallBindings(scene, context.Container());
                          });
    runtime.RegisterScene(Scenes::Loading, "Loading",
                          [&context](Engine::Scene& scene)
                          {
                              context.BeginSceneContainer();
                              LoadingSceneInstaller::InstallBindings(scene, context.Container());
                          });
    runtime.RegisterScene(Scenes::MainGame, "MainGame",
                          [&context](Engine::Scene& scene)
                          { GameInstaller::InstallBindings(scene, context.BeginSceneContainer()); });

    TutorialInstaller::RegisterFinishCommand(runtime, context);
    // Both providers copy this pointer, which keeps the one describer alive after the function
    // returns.
    auto describer = std::make_shared<GameStateDescriber>(context);
    runtime.Service<Engine::Automation>().stateProvider = [describer] { return describer->Describe(); };
    runtime.Service<Engine::Automation>().loadedProvider = [describer] { return describer->IsLoaded(); };
    // Last, so the callbacks and providers are in place before a scene is built.
    runtime.LoadScene(Scenes::Initialization);
}

} // namespace ZembraClicker
