#pragma once
// The three content worlds. The numbers are stored in the save document.
#include <array>
#include <optional>
#include <string_view>

namespace ZembraClicker
{

enum class GameEnvironment
{
    Dragons = 0,
    Monsters = 1,
    BabyDragons = 2
};

inline constexpr std::array<GameEnvironment, 3> AllGameEnvironments = {
    GameEnvironment::Dragons, GameEnvironment::Monsters, GameEnvironment::BabyDragons};

std::string_view GameEnvironmentName(GameEnvironment environment);
std::optional<GameEnvironment> ParseGameEnvironment(std::string_view name);
// What analytics events of this world start with ("md_" for Dragons).
std::string_view GameEnvironmentPrefix(GameEnvironment environment);

} // namespace ZembraClicker
