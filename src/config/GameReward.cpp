/*
 * Reads and writes a reward through one shared member list, so both directions use the same JSON
 * keys.
 */
#include "config/GameReward.h"

#include "config/ConfigJsonReader.h"
#include "config/ConfigJsonWriter.h"

namespace ZembraClicker
{

namespace
{
// The generic parameter lets the list bind to a mutable record when reading and a const one when
// writing.
constexpr auto RewardFields = [](auto& reward, auto&& field)
{
    field("GameRewardType", EnumMember(reward.GameRewardType, &ParseGameRewardType, &GameRewardTypeName));
    field("GameRewardValue", reward.GameRewardValue);
};
} // namespace

GameReward GameReward::FromJson(const nlohmann::json& node, const std::string& path)
{
    return ConfigJsonReader::ReadFields<GameReward>(node, path, RewardFields);
}

void from_json(const nlohmann::json& node, GameReward& value)
{
    // This conversion hook receives no location, hence the empty path.
    value = GameReward::FromJson(node, "");
}

void to_json(nlohmann::json& node, const GameReward& value)
{
    node = ConfigJsonWriter::WriteFields(value, RewardFields);
}

} // namespace ZembraClicker
