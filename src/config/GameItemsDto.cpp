#include "config/GameItemsDto.h"

#include "config/ConfigJsonReader.h"
#include "config/ConfigJsonWriter.h"

namespace ZembraClicker
{

namespace
{
// One member list per record, read and written alike.
constexpr auto ItemFields = [](auto& item, auto&& field)
{
    field("Name", item.Name);
    field("Level", item.Level);
    field("Speed", item.Speed);
    field("Earnings", item.Earnings);
    field("AnimationName", item.AnimationName);
    field("Price", item.Price);
    field("PriceHardCurrency", item.PriceHardCurrency);
    field("ExperienceForMerging", item.ExperienceForMerging);
};

constexpr auto ItemsFields = [](auto& document, auto&& field) { field("GameItems", document.GameItems); };
} // namespace

GameItemDto::GameItemDto(const GameItemDto& other)
    : Name(other.Name), Level(other.Level), Speed(other.Speed), Earnings(other.Earnings.Clone()),
      AnimationName(other.AnimationName), Price(other.Price.Clone()),
      PriceHardCurrency(other.PriceHardCurrency), ExperienceForMerging(other.ExperienceForMerging)
{
}

GameItemDto& GameItemDto::operator=(const GameItemDto& other)
{
    if (this != &other)
        *this = GameItemDto(other);
    return *this;
}

GameItemDto GameItemDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    return ConfigJsonReader::ReadFields<GameItemDto>(node, path, ItemFields);
}

GameItemsDto GameItemsDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    return ConfigJsonReader::ReadFields<GameItemsDto>(node, path, ItemsFields);
}

void from_json(const nlohmann::json& node, GameItemDto& value)
{
    value = GameItemDto::FromJson(node, "");
}

void to_json(nlohmann::json& node, const GameItemDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, ItemFields);
}

void from_json(const nlohmann::json& node, GameItemsDto& value)
{
    value = GameItemsDto::FromJson(node, "");
}

void to_json(nlohmann::json& node, const GameItemsDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, ItemsFields);
}

} // namespace ZembraClicker
