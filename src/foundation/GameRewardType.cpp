/*
 * Converts reward types to names and back through one constant table, so both directions agree.
 */
#include "foundation/GameRewardType.h"

#include "foundation/EnumNameTable.h"

namespace ZembraClicker
{

namespace
{
// Unknown is listed too, so parsing "Unknown" gives a value rather than nothing.
constexpr EnumNameTable<GameRewardType, 3> GameRewardTypeNames({{
    {GameRewardType::Unknown, "Unknown"},
    {GameRewardType::SoftCurrency, "SoftCurrency"},
    {GameRewardType::HardCurrency, "HardCurrency"},
}});
} // namespace

std::string_view GameRewardTypeName(GameRewardType value)
{
    return GameRewardTypeNames.Name(value);
}

std::optional<GameRewardType> ParseGameRewardType(std::string_view name)
{
    return GameRewardTypeNames.Parse(name);
}

} // namespace ZembraClicker
