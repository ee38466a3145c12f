#pragma once
// A reward of a quest: what it pays and how much.
#include "foundation/GameRewardType.h"

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace ZembraClicker
{

struct GameReward
{
    ZembraClicker::GameRewardType GameRewardType = ZembraClicker::GameRewardType::Unknown;
    int GameRewardValue = 0;

    static GameReward FromJson(const nlohmann::json& node, const std::string& path);
    friend bool operator==(const GameReward&, const GameReward&) = default;
};

void from_json(const nlohmann::json& node, GameReward& value);
void to_json(nlohmann::json& node, const GameReward& value);

} // namespace ZembraClicker
