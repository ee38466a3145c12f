#pragma once
// The player's rooms: which room the screen starts on, the skins bought and selected for every
// room item, and which room rewards were claimed.
#include "foundation/GlobalConstants.h"
#include "config/RoomsConfigDto.h"

#include <array>
#include <vector>

namespace ZembraClicker
{

struct RoomItemInfoSaveEntryDto
{
    int RoomItemId = 0;
    // The same record as the configuration's, so bought and selected flags sit next to the price.
    std::vector<RoomItemSkinInfoConfigDto> RoomItemSkinsList;
};

struct RoomInfoSaveEntryDto
{
    int RoomId = 0;
    std::vector<RoomItemInfoSaveEntryDto> RoomItemsInfoList;
};

struct RoomsSaveEntryDto
{
    int StartingRoomId = 1;
    std::vector<RoomInfoSaveEntryDto> RoomsInfo;
    std::array<int, GlobalConstants::RoomsCount> RoomRewardsClaimed{};
};

} // namespace ZembraClicker
