#pragma once
// What a quest counts. PlayeLevel keeps the spelling the documents use.
// Configuration and save documents write it as its member name or its number.
#include <optional>
#include <string_view>

namespace ZembraClicker
{

enum class LogicCriteriaType
{
    None = 0,
    PlayeLevel = 1,
    MaxGameItemReached = 2,
    GameItemsMerged = 3,
    RewardedAdsWatched = 4,
    GameItemsOfLevelCollected = 5,
    QuestFinished = 50
};

// The member's name; empty for a number that names no member.
std::string_view LogicCriteriaTypeName(LogicCriteriaType value);
std::optional<LogicCriteriaType> ParseLogicCriteriaType(std::string_view name);

} // namespace ZembraClicker
