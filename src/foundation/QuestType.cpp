#include "foundation/QuestType.h"

#include "foundation/EnumNameTable.h"

namespace ZembraClicker
{

namespace
{
constexpr EnumNameTable<QuestType, 3> Names({{
    {QuestType::Unknown, "Unknown"},
    {QuestType::Daily, "Daily"},
    {QuestType::Achievement, "Achievement"},
}});
} // namespace

std::string_view QuestTypeName(QuestType value)
{
    return Names.Name(value);
}

std::optional<QuestType> ParseQuestType(std::string_view name)
{
    return Names.Parse(name);
}

} // namespace ZembraClicker
