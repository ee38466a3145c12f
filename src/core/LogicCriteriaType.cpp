/*
 * Maps criteria types to their JSON names and back through one table, so both directions agree.
 */
#include "core/LogicCriteriaType.h"

#include <array>
#include <utility>

namespace ZembraClicker
{

namespace
{
// The strings are the document format, including the spelling "PlayeLevel": changing one makes
// documents that hold the old text fail to match. The array size must grow along with the list.
constexpr std::array<std::pair<LogicCriteriaType, std::string_view>, 7> Names = {{
    {LogicCriteriaType::None, "None"},
    {LogicCriteriaType::PlayeLevel, "PlayeLevel"},
    {LogicCriteriaType::MaxGameItemReached, "MaxGameItemReached"},
    {LogicCriteriaType::GameItemsMerged, "GameItemsMerged"},
    {LogicCriteriaType::RewardedAdsWatched, "RewardedAdsWatched"},
    {LogicCriteriaType::GameItemsOfLevelCollected, "GameItemsOfLevelCollected"},
    {LogicCriteriaType::QuestFinished, "QuestFinished"},
}};
} // namespace

std::string_view LogicCriteriaTypeName(LogicCriteriaType value)
{
    for (const auto& [member, name] : Names)
        if (member == value)
            return name;
    return {};
}

std::optional<LogicCriteriaType> ParseLogicCriteriaType(std::string_view name)
{
    for (const auto& [member, memberName] : Names)
        if (memberName == name)
            return member;
    return std::nullopt;
}

} // namespace ZembraClicker
