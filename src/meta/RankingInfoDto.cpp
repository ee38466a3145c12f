#include "meta/RankingInfoDto.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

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

// A whole number that fits an int. The library's own conversion of 1e300 or 2^40 to int is
// undefined behaviour, so a file holding one is refused like any other damaged file.
int ReadInt(const nlohmann::json& node, const char* key)
{
    const nlohmann::json& value = node.at(key);
    constexpr auto Min = std::numeric_limits<int>::min();
    constexpr auto Max = std::numeric_limits<int>::max();
    if (value.is_number_unsigned())
    {
        if (const auto number = value.get<std::uint64_t>(); number <= static_cast<std::uint64_t>(Max))
            return static_cast<int>(number);
    }
    else if (value.is_number_integer())
    {
        if (const auto number = value.get<std::int64_t>(); number >= Min && number <= Max)
            return static_cast<int>(number);
    }
    else if (value.is_number_float())
    {
        const double number = value.get<double>();
        if (std::isfinite(number) && number == std::trunc(number) && number >= Min && number <= Max)
            return static_cast<int>(number);
    }
    throw std::invalid_argument(std::string(key) + " is not a whole number that fits 32 bits");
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
                dto.PendingRewards.push_back({ReadDate(reward, "TourneyStartDate"), ReadInt(reward, "Place"),
                                              ReadInt(reward, "HardCurrency")});
        return dto;
    }
    catch (const std::exception& e)
    {
        error = e.what();
        return std::nullopt;
    }
}

} // namespace ZembraClicker
