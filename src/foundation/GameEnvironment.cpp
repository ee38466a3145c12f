/*
 * Maps each content world to its name and event prefix, and parses a name by comparing it with the
 * same name switch.
 */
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
    // Reached only by a number outside the enum, such as a cast 3, which is then named as Dragons.
    return "Dragons";
}

std::optional<GameEnvironment> ParseGameEnvironment(std::string_view name)
{
    for (auto environment : AllGameEnvironments)
        if (GameEnvironmentName(environment) == name)
            return environment;
    // Matching is exact, so "dragons" gives nothing.
    return std::nullopt;
}

std::string_view GameEnvironmentPrefix(GameEnvironment environment)
{
    switch (environment)
    {
    case GameEnvironment::Dragons:
        return "md_";
    case GameEnvironment::Monsters:
        return "mm_";
    case GameEnvironment::BabyDragons:
        return "bd_";
    }
    return "na_";
}

} // namespace ZembraClicker
