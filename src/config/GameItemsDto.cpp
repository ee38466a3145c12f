/*
 * Deep-copies item records and converts the whole document to and from JSON under the shared
 * configuration rules.
 */
#include "config/GameItemsDto.h"

#include "config/ConfigJsonRules.h"
#include "foundation/JsonFieldReader.h"
#include "foundation/JsonFieldWriter.h"

namespace ZembraClicker
{

// The members are listed by hand, so a new field must be added here too, or copies would carry its
// default.
GameItemDto::GameItemDto(const GameItemDto& other)
    : Name(other.Name), Level(other.Level), Speed(other.Speed), Earnings(other.Earnings.Clone()),
      AnimationName(other.AnimationName), Price(other.Price.Clone()),
      PriceHardCurrency(other.PriceHardCurrency), ExperienceForMerging(other.ExperienceForMerging)
{
}

GameItemDto& GameItemDto::operator=(const GameItemDto& other)
{
    // The temporary selects the move assignment, so this does not call itself, and the copy is
    // complete before the target changes.
    if (this != &other)
        *this = GameItemDto(other);
    return *this;
}

GameItemsDto GameItemsDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    GameItemsDto document;
    JsonFieldReader<ConfigJsonRules>::Read(node, document, path);
    return document;
}

void to_json(nlohmann::json& node, const GameItemsDto& value)
{
    node = JsonFieldWriter<ConfigJsonRules>::Write(value);
}

} // namespace ZembraClicker
