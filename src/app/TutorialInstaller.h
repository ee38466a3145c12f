#pragma once
// Sets the tutorial up in the main scene: its overlay and narrator, one step handler per step of
// the order (each told what it points at and what it listens to), and the sequencer's services.
// Also the developer command "finishTutorial" and the state line's "tutorialStep".
#include "ui/MainScreenBuilder.h"

#include <nlohmann/json.hpp>

namespace Engine
{
class Runtime;
class Scene;
} // namespace Engine

namespace ZembraClicker
{

class DiContainer;
class GameManager;
class ProjectContext;
class TutorialManager;

class TutorialInstaller
{
public:
    static constexpr const char* FinishCommand = "finishTutorial";

    // After the main screen is constructed and before the game loads (inside the BuildScope).
    static void Install(Engine::Runtime& runtime, Engine::Scene& scene, DiContainer& container,
                        MainScreenBuilder::MainScreen& ui, GameManager& gameManager,
                        UiBuilder::SpriteSource sprites);
    // The app-wide developer command: finishes the running tutorial, or, before the main scene has
    // loaded, the one it loads.
    static void RegisterFinishCommand(Engine::Runtime& runtime, ProjectContext& context);
    static void DescribeState(DiContainer& scene, nlohmann::json& state);
};

} // namespace ZembraClicker
