/*
 * Works out which quest stage a room is on from its count of claimed rewards, and pays that stage
 * as a player upgrade. StageOf derives everything afresh from the record and stores nothing. Claim
 * relies on it for the reward type, upgrades the player, then writes the new count back, which
 * moves the next StageOf call on by one stage.
 */
#include "meta/RoomQuestRules.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "meta/RoomsRecordRules.h"

#include <algorithm>

namespace ZembraClicker
{

std::string_view RoomRewardTypeName(RoomRewardType type)
{
    switch (type)
    {
    case RoomRewardType::Income:
        return "Income";
    case RoomRewardType::Speed:
        return "Speed";
    case RoomRewardType::ShopDiscount:
        return "ShopDiscount";
    case RoomRewardType::None:
        return "None";
    }
    return "Unknown";
}

std::optional<RoomQuestRules::Stage> RoomQuestRules::StageOf(const RoomsSaveEntryDto& record, int roomId)
{
    const RoomInfoSaveEntryDto* room = RoomsRecordRules::FindRoom(record, roomId);
    if (!room)
        return std::nullopt;
    Stage stage;
    const int claimed = RoomsRecordRules::RewardsClaimed(record, roomId);
    // The count doubles as the stage index: 0 claimed gives Income, 2 gives ShopDiscount, and 3
    // gives None.
    stage.Type = claimed >= 0 && claimed < StagesCount ? static_cast<RoomRewardType>(claimed + 1)
                                                       : RoomRewardType::None;
    const int type = static_cast<int>(stage.Type);
    stage.Progress = RoomsRecordRules::BoughtSkins(*room);
    // Speed is type 2, so its target is 20 skins. None is type 4 and would give 40, which the cap
    // holds at 30.
    stage.Target = std::min(type * SkinsPerStage, StagesCount * SkinsPerStage);
    // Room 1 has nobody before it.
    const int previousClaimed =
        roomId < 2 ? StagesCount : RoomsRecordRules::RewardsClaimed(record, roomId - 1);
    stage.RewardAvailable =
        stage.Type != RoomRewardType::None && stage.Progress >= stage.Target && previousClaimed >= type;
    return stage;
}

bool RoomQuestRules::Claim(RoomsSaveEntryDto& record, int roomId, PlayerInfoController& player)
{
    const std::optional<Stage> stage = StageOf(record, roomId);
    if (!stage || stage->Type == RoomRewardType::None)
    {
        Engine::Log::Error("Trying to give user reward but there is none. in RoomQuestPanelHandler");
        return false;
    }
    // The stage pays the room's own level, but a level the player already has above it stays:
    // a claim must never take progress back.
    switch (stage->Type)
    {
    case RoomRewardType::Income:
        player.GivePlayerIncomeUpgrade(std::max(roomId, player.IncomeUpgradeLevel()));
        break;
    case RoomRewardType::Speed:
        player.GivePlayerSpeedUpgrade(std::max(roomId, player.SpeedUpgradeLevel()));
        break;
    case RoomRewardType::ShopDiscount:
        player.GivePlayerShopDiscountUpgrade(std::max(roomId, player.ShopDiscountUpgradeLevel()));
        break;
    case RoomRewardType::None:
        return false;
    }
    // Type is the old count plus one, so storing it counts exactly one more stage. Room ids start
    // at 1, the slots at 0.
    record.RoomRewardsClaimed[static_cast<std::size_t>(roomId - 1)] = static_cast<int>(stage->Type);
    return true;
}

} // namespace ZembraClicker
