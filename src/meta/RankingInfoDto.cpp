#include "meta/RankingInfoDto.h"

#include "engine/base/JsonInt.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>

namespace ZembraClicker
{

namespace
{
using ordered = nlohmann::ordered_json;

Engine::DateTimeOffset ReadDate(const nlohmann::json& node, const char* key)
{
    auto parsed = Engine::DateTimeOffset::Parse(node.at(key).get<std::string>());
    if (!parsed)
        throw std::invalid_argument(std::string(key) + " is not a date-time");
    return *parsed;
}

// A whole number that fits an int, no less than least; anything else makes the file damaged.
int ReadInt(const nlohmann::json& node, const char* key, int least = std::numeric_limits<int>::min())
{
    if (const auto number = Engine::JsonInt::OfWholeNumber(node.at(key)); number && *number >= least)
        return *number;
    throw std::invalid_argument(std::string(key) + " is not a whole number from " + std::to_string(least) +
                                " that fits 32 bits");
}
} // namespace

std::string RankingInfoDto::ToJsonText() const
{
    ordered bots = ordered::array();
    for (const auto& bot : RankingTableDtos)
        bots.push_back(ordered{{"Name", bot.Name},
                               {"EarningsPerSecond", bot.EarningsPerSecond},
                               {"EarningsGrowthPerDay", bot.EarningsGrowthPerDay}});
    ordered root;
    root["TourneyStartDate"] = TourneyStartDate.ToString();
    root["TourneyStartGameItemLevel"] = TourneyStartGameItemLevel;
    root["MoneyEarnedAtTheStartOfTourney"] = MoneyEarnedAtTheStartOfTourney;
    root["RankingTableDtos"] = std::move(bots);
    if (!PendingRewards.empty())
    {
        ordered pending = ordered::array();
        for (const auto& reward : PendingRewards)
            pending.push_back(ordered{{"TourneyStartDate", reward.TourneyStartDate.ToString()},
                                      {"Place", reward.Place},
                                      {"HardCurrency", reward.HardCurrency}});
        root["PendingRewards"] = std::move(pending);
    }
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<RankingInfoDto> RankingInfoDto::FromJsonText(const std::string& text, std::string& error)
{
    nlohmann::json node = nlohmann::json::parse(text, nullptr, false);
    if (node.is_discarded() || !node.is_object())
    {
        error = "not a JSON object";
        return std::nullopt;
    }
    try
    {
        RankingInfoDto dto;
        dto.TourneyStartDate = ReadDate(node, "TourneyStartDate");
        dto.TourneyStartGameItemLevel =
            node.contains("TourneyStartGameItemLevel") ? ReadInt(node, "TourneyStartGameItemLevel") : 1;
        dto.MoneyEarnedAtTheStartOfTourney = node.value("MoneyEarnedAtTheStartOfTourney", std::string("0"));
        for (const auto& bot : node.at("RankingTableDtos"))
            dto.RankingTableDtos.push_back({bot.at("Name").get<std::string>(),
                                            bot.at("EarningsPerSecond").get<std::string>(),
                                            bot.at("EarningsGrowthPerDay").get<std::string>()});
        if (auto pending = node.find("PendingRewards"); pending != node.end() && !pending->is_null())
            for (const auto& reward : *pending)
                // A negative reward would take gems away when it is paid.
                dto.PendingRewards.push_back({ReadDate(reward, "TourneyStartDate"),
                                              ReadInt(reward, "Place", 1),
                                              ReadInt(reward, "HardCurrency", 0)});
        return dto;
    }
    catch (const std::exception& e)
    {
        error = e.what();
        return std::nullopt;
    }
}

} // namespace ZembraClicker
