#pragma once
// The player's rooms: which room the screen starts on, the skins bought and selected for every
// room item, and which room rewards were claimed.
#include "config/RoomsConfigDto.h"
#include "foundation/GlobalConstants.h"

#include <array>
#include <vector>

namespace ZembraClicker
{

struct RoomItemInfoSaveEntryDto
{
    int RoomItemId = 0;
    // The same record as the configuration's, so bought and selected flags sit next to the price.
    std::vector<RoomItemSkinInfoConfigDto> RoomItemSkinsList;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("RoomItemId", self.RoomItemId);
        field("RoomItemSkinsList", self.RoomItemSkinsList);
    }
};

struct RoomInfoSaveEntryDto
{
    int RoomId = 0;
    std::vector<RoomItemInfoSaveEntryDto> RoomItemsInfoList;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("RoomId", self.RoomId);
        field("RoomItemsInfoList", self.RoomItemsInfoList);
    }
};

struct RoomsSaveEntryDto
{
    int StartingRoomId = 1;
    std::vector<RoomInfoSaveEntryDto> RoomsInfo;
    std::array<int, GlobalConstants::RoomsCount> RoomRewardsClaimed{};

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("StartingRoomId", self.StartingRoomId);
        field("RoomsInfo", self.RoomsInfo);
        field("RoomRewardsClaimed", self.RoomRewardsClaimed);
    }
};

} // namespace ZembraClicker
