/*
 * Maps quest types to their JSON names and back through one shared table.
 */
#include "core/QuestType.h"

#include <array>
#include <utility>

namespace ZembraClicker
{

namespace
{
constexpr std::array<std::pair<QuestType, std::string_view>, 3> Names = {{
    {QuestType::Unknown, "Unknown"},
    {QuestType::Daily, "Daily"},
    {QuestType::Achievement, "Achievement"},
}};
} // namespace

std::string_view QuestTypeName(QuestType value)
{
    for (const auto& [member, name] : Names)
        if (member == value)
            return name;
    // Callers must handle the empty view; ConfigJsonWriter::EnumValue answers it by writing the
    // number.
    return {};
}

std::optional<QuestType> ParseQuestType(std::string_view name)
{
    for (const auto& [member, memberName] : Names)
        if (memberName == name)
            return member;
    return std::nullopt;
}

} // namespace ZembraClicker
