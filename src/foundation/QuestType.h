#pragma once
// Daily quests start again every day; achievements are paid once.
// Configuration and save documents write it as its member name or its number.
#include <optional>
#include <string_view>

namespace ZembraClicker
{

enum class QuestType
{
    Unknown = 0,
    Daily = 1,
    Achievement = 2
};

// The member's name; empty for a number that names no member.
std::string_view QuestTypeName(QuestType value);
std::optional<QuestType> ParseQuestType(std::string_view name);

} // namespace ZembraClicker
