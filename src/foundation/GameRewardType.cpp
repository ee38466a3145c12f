#include "foundation/GameRewardType.h"

#include "foundation/EnumNameTable.h"

namespace ZembraClicker
{

namespace
{
constexpr EnumNameTable<GameRewardType, 3> Names({{
    {GameRewardType::Unknown, "Unknown"},
    {GameRewardType::SoftCurrency, "SoftCurrency"},
    {GameRewardType::HardCurrency, "HardCurrency"},
}});
} // namespace

std::string_view GameRewardTypeName(GameRewardType value)
{
    return Names.Name(value);
}

std::optional<GameRewardType> ParseGameRewardType(std::string_view name)
{
    return Names.Parse(name);
}

} // namespace ZembraClicker
