#pragma once
// The game's state as the scenario "state" line shows it: one JSON object with the current
// world and the player's numbers. Each service that holds a part of that state adds its
// members here, reading the live services of the loaded main scene.
#include <nlohmann/json.hpp>

namespace Engine
{
class Runtime;
}

namespace ZembraClicker
{

class DiContainer;
class ProjectContext;

class GameStateDescriber
{
public:
    explicit GameStateDescriber(ProjectContext& context) : _context(context) {}

    nlohmann::json Describe() const;
    // Describe()'s "loaded", without the rest.
    bool IsLoaded() const;

private:
    static void DescribeTimedRewards(DiContainer& scene, nlohmann::json& state);
    static void DescribeNotifications(Engine::Runtime& runtime, nlohmann::json& state);

    ProjectContext& _context;
};

} // namespace ZembraClicker
