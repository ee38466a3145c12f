/*
 * Reads and writes the catalogue of game items. The document's FromJson hands its one list to the
 * reader, and GameItemDto::FromJson fills an item from its object; the to_json pair mirrors this,
 * so the key strings must match in both directions.
 */
#include "core/GameItemsDto.h"

#include "core/ConfigJsonReader.h"
#include "core/ConfigJsonWriter.h"

namespace ZembraClicker
{

// Both amounts are cloned explicitly. A field added to the class has to be listed here as well, or
// copies lose it.
GameItemDto::GameItemDto(const GameItemDto& other)
    : Name(other.Name), Level(other.Level), Speed(other.Speed), Earnings(other.Earnings.Clone()),
      AnimationName(other.AnimationName), Price(other.Price.Clone()),
      PriceHardCurrency(other.PriceHardCurrency), ExperienceForMerging(other.ExperienceForMerging)
{
}

GameItemDto& GameItemDto::operator=(const GameItemDto& other)
{
    // The copy is built in full before it is moved in, so a failed clone leaves this item
    // untouched. The class must declare a move assignment, otherwise this line calls itself.
    if (this != &other)
        *this = GameItemDto(other);
    return *this;
}

GameItemDto GameItemDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    ConfigJsonReader reader(node, path);
    GameItemDto item;
    reader.Read("Name", item.Name);
    reader.Read("Level", item.Level);
    reader.Read("Speed", item.Speed);
    reader.Read("Earnings", item.Earnings);
    reader.Read("AnimationName", item.AnimationName);
    reader.Read("Price", item.Price);
    reader.Read("PriceHardCurrency", item.PriceHardCurrency);
    reader.Read("ExperienceForMerging", item.ExperienceForMerging);
    return item;
}

GameItemsDto GameItemsDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    ConfigJsonReader reader(node, path);
    GameItemsDto document;
    reader.ReadList("GameItems", document.GameItems);
    return document;
}

void from_json(const nlohmann::json& node, GameItemDto& value)
{
    value = GameItemDto::FromJson(node, "");
}

void to_json(nlohmann::json& node, const GameItemDto& value)
{
    // Speed goes through Number to avoid widened digits, and the two BigInt amounts through Money,
    // which falls back to full digits when the short text would lose value.
    node = nlohmann::json{{"Name", value.Name},
                          {"Level", value.Level},
                          {"Speed", ConfigJsonWriter::Number(value.Speed)},
                          {"Earnings", ConfigJsonWriter::Money(value.Earnings)},
                          {"AnimationName", value.AnimationName},
                          {"Price", ConfigJsonWriter::Money(value.Price)},
                          {"PriceHardCurrency", value.PriceHardCurrency},
                          {"ExperienceForMerging", value.ExperienceForMerging}};
}

void from_json(const nlohmann::json& node, GameItemsDto& value)
{
    value = GameItemsDto::FromJson(node, "");
}

void to_json(nlohmann::json& node, const GameItemsDto& value)
{
    node = nlohmann::json{{"GameItems", value.GameItems}};
}

} // namespace ZembraClicker
