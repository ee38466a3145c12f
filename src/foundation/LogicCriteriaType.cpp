/*
 * Converts between LogicCriteriaType and its text by handing both directions to one constant name
 * table, so naming and parsing can't disagree.
 */
#include "foundation/LogicCriteriaType.h"

#include "foundation/EnumNameTable.h"

namespace ZembraClicker
{

namespace
{
// The numbers jump from 5 to 50, so a row's position is not its member's number. A new member
// needs a row here and the 7 raised.
constexpr EnumNameTable<LogicCriteriaType, 7> LogicCriteriaTypeNames({{
    {LogicCriteriaType::None, "None"},
    {LogicCriteriaType::PlayeLevel, "PlayeLevel"},
    {LogicCriteriaType::MaxGameItemReached, "MaxGameItemReached"},
    {LogicCriteriaType::GameItemsMerged, "GameItemsMerged"},
    {LogicCriteriaType::RewardedAdsWatched, "RewardedAdsWatched"},
    {LogicCriteriaType::GameItemsOfLevelCollected, "GameItemsOfLevelCollected"},
    {LogicCriteriaType::QuestFinished, "QuestFinished"},
}});
} // namespace

std::string_view LogicCriteriaTypeName(LogicCriteriaType value)
{
    return LogicCriteriaTypeNames.Name(value);
}

std::optional<LogicCriteriaType> ParseLogicCriteriaType(std::string_view name)
{
    return LogicCriteriaTypeNames.Parse(name);
}

} // namespace ZembraClicker
