#pragma once
// The tournament file's document: when the running tournament started, the reference item level
// of its bots, the player's global earnings at its start and the bots in generation order. Place
// rewards that were worked out but not yet paid rides along until the save holds it, so a kill
// between the end of a tournament and the payment cannot lose it.
#include "engine/base/DateTimeOffset.h"

#include <optional>
#include <string>
#include <vector>

namespace ZembraClicker
{

struct RankingTableEntryDto
{
    std::string Name;
    // BigInt text forms.
    std::string EarningsPerSecond = "1";
    std::string EarningsGrowthPerDay = "1";
};

struct PendingTournamentRewardDto
{
    // The start of the tournament the reward is for; it tells one payment from the next.
    Engine::DateTimeOffset TourneyStartDate;
    int Place = 0;
    int HardCurrency = 0;
};

struct RankingInfoDto
{
    Engine::DateTimeOffset TourneyStartDate;
    int TourneyStartGameItemLevel = 1;
    std::string MoneyEarnedAtTheStartOfTourney = "0";
    std::vector<RankingTableEntryDto> RankingTableDtos;
    // Oldest first.
    std::vector<PendingTournamentRewardDto> PendingRewards;

    // One line of JSON, members in the file's order.
    std::string ToJsonText() const;
    // Nothing (with the reason) when the text is not such a document.
    static std::optional<RankingInfoDto> FromJsonText(const std::string& text, std::string& error);
};

} // namespace ZembraClicker
