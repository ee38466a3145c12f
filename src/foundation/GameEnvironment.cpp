#include "foundation/GameEnvironment.h"

namespace ZembraClicker
{

std::string_view GameEnvironmentName(GameEnvironment environment)
{
    switch (environment)
    {
    case GameEnvironment::Dragons:
        return "Dragons";
    case GameEnvironment::Monsters:
        return "Monsters";
    case GameEnvironment::BabyDragons:
        return "BabyDragons";
    }
    return "Dragons";
}

std::optional<GameEnvironment> ParseGameEnvironment(std::string_view name)
{
    for (auto environment : AllGameEnvironments)
        if (GameEnvironmentName(environment) == name)
            return environment;
    return std::nullopt;
}

} // namespace ZembraClicker
