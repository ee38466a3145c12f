#pragma once
// The quest of each room: 10, 20 and then 30 bought skins pay an income, a speed and a shop
// discount upgrade at the room's own level, in that order; a stage opens only once the room
// before has claimed at least as many. Claiming raises the upgrade (never lowers it) and counts the stage.
#include "save/RoomsSaveEntryDto.h"

#include <optional>
#include <string_view>

namespace ZembraClicker
{

class PlayerInfoController;

enum class RoomRewardType
{
    Income = 1,
    Speed = 2,
    ShopDiscount = 3,
    None = 4
};

std::string_view RoomRewardTypeName(RoomRewardType type);

class RoomQuestRules
{
public:
    static constexpr int SkinsPerStage = 10;
    static constexpr int StagesCount = 3;

    struct Stage
    {
        RoomRewardType Type = RoomRewardType::None;
        int Progress = 0;
        int Target = 0;
        bool RewardAvailable = false;
    };

    // Nothing when the record has no room of that id.
    static std::optional<Stage> StageOf(const RoomsSaveEntryDto& record, int roomId);

    // Gives the room's current reward to the player and counts it; false (nothing changes) when
    // there is none. Does not check availability: the button that calls it does.
    static bool Claim(RoomsSaveEntryDto& record, int roomId, PlayerInfoController& player);
};

} // namespace ZembraClicker
