#pragma once
// A reward of a quest: what it pays and how much.
#include "foundation/GameRewardType.h"
#include "foundation/JsonEnumMember.h"

namespace ZembraClicker
{

struct GameReward
{
    ZembraClicker::GameRewardType GameRewardType = ZembraClicker::GameRewardType::Unknown;
    int GameRewardValue = 0;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("GameRewardType", EnumMember(self.GameRewardType, &ParseGameRewardType, &GameRewardTypeName));
        field("GameRewardValue", self.GameRewardValue);
    }

    friend bool operator==(const GameReward&, const GameReward&) = default;
};

} // namespace ZembraClicker
