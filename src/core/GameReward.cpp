/*
 * Converts a reward, a type plus a value, between JSON and its record.
 */
#include "core/GameReward.h"

#include "core/ConfigJsonReader.h"
#include "core/ConfigJsonWriter.h"

namespace ZembraClicker
{

GameReward GameReward::FromJson(const nlohmann::json& node, const std::string& path)
{
    ConfigJsonReader reader(node, path);
    GameReward reward;
    // The type travels as text: ParseGameRewardType matches names exactly and gives nullopt for
    // others.
    reader.ReadEnum("GameRewardType", reward.GameRewardType, &ParseGameRewardType);
    reader.Read("GameRewardValue", reward.GameRewardValue);
    return reward;
}

void from_json(const nlohmann::json& node, GameReward& value)
{
    value = GameReward::FromJson(node, "");
}

void to_json(nlohmann::json& node, const GameReward& value)
{
    // A type without a table entry has an empty name, so its number is written instead.
    node = nlohmann::json{
        {"GameRewardType",
         ConfigJsonWriter::EnumValue(value.GameRewardType, GameRewardTypeName(value.GameRewardType))},
        {"GameRewardValue", value.GameRewardValue}};
}

} // namespace ZembraClicker
