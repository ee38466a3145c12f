#pragma once
// What a reward pays: money or hard currency.
// Configuration and save documents write it as its member name or its number.
#include <optional>
#include <string_view>

namespace ZembraClicker
{

enum class GameRewardType
{
    Unknown = 0,
    SoftCurrency = 1,
    HardCurrency = 2
};

// The member's name; empty for a number that names no member.
std::string_view GameRewardTypeName(GameRewardType value);
std::optional<GameRewardType> ParseGameRewardType(std::string_view name);

} // namespace ZembraClicker
