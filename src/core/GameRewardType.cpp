/*
 * Maps reward types to their JSON names and back by scanning one shared table, so both directions
 * agree.
 */
#include "core/GameRewardType.h"

#include <array>
#include <utility>

namespace ZembraClicker
{

namespace
{
constexpr std::array<std::pair<GameRewardType, std::string_view>, 3> Names = {{
    {GameRewardType::Unknown, "Unknown"},
    {GameRewardType::SoftCurrency, "SoftCurrency"},
    {GameRewardType::HardCurrency, "HardCurrency"},
}};
} // namespace

std::string_view GameRewardTypeName(GameRewardType value)
{
    for (const auto& [member, name] : Names)
        if (member == value)
            return name;
    // The empty view is the signal for "no name", on which ConfigJsonWriter::EnumValue writes the
    // number.
    return {};
}

std::optional<GameRewardType> ParseGameRewardType(std::string_view name)
{
    for (const auto& [member, memberName] : Names)
        if (memberName == name)
            return member;
    return std::nullopt;
}

} // namespace ZembraClicker
