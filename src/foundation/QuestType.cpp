/*
 * Converts between QuestType and its text, with both directions served by one constant name table.
 */
#include "foundation/QuestType.h"

#include "foundation/EnumNameTable.h"

namespace ZembraClicker
{

namespace
{
// A new member needs its row here and the 3 raised to match.
constexpr EnumNameTable<QuestType, 3> QuestTypeNames({{
    {QuestType::Unknown, "Unknown"},
    {QuestType::Daily, "Daily"},
    {QuestType::Achievement, "Achievement"},
}});
} // namespace

std::string_view QuestTypeName(QuestType value)
{
    return QuestTypeNames.Name(value);
}

std::optional<QuestType> ParseQuestType(std::string_view name)
{
    return QuestTypeNames.Parse(name);
}

} // namespace ZembraClicker
