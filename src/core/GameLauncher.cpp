#include "core/GameLauncher.h"

#include "engine/Automation.h"

namespace ZembraClicker
{

// Scaffolding until the start-up sequence lands: the three scenes exist but are empty.
void LaunchGame(Engine::Runtime& runtime)
{
    runtime.RegisterScene(0, "Initialization", [](Engine::Scene&) {});
    runtime.RegisterScene(1, "Loading", [](Engine::Scene&) {});
    runtime.RegisterScene(2, "MainGame", [](Engine::Scene&) {});
    runtime.Service<Engine::Automation>().stateProvider = [] { return nlohmann::json{{"world", "Dragons"}}; };
    runtime.LoadScene(0);
}

} // namespace ZembraClicker
