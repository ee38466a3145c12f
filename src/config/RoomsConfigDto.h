#pragma once
// The records of Rooms.json: the rooms, their decorations with four skins each, and the creatures
// that appear in a room as its quest rewards are claimed. The skin record is also what the save
// document keeps per room item.
#include "foundation/BigInt.h"

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace ZembraClicker
{

struct RoomItemSkinInfoConfigDto
{
    int SkinId = 0;
    BigInt Price;
    bool Owned = false;
    bool Selected = false;

    RoomItemSkinInfoConfigDto() = default;
    RoomItemSkinInfoConfigDto(const RoomItemSkinInfoConfigDto& other);
    RoomItemSkinInfoConfigDto& operator=(const RoomItemSkinInfoConfigDto& other);
    RoomItemSkinInfoConfigDto(RoomItemSkinInfoConfigDto&&) noexcept = default;
    RoomItemSkinInfoConfigDto& operator=(RoomItemSkinInfoConfigDto&&) noexcept = default;
    ~RoomItemSkinInfoConfigDto() = default;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("SkinId", self.SkinId);
        field("Price", self.Price);
        field("Owned", self.Owned);
        field("Selected", self.Selected);
    }
};

struct RoomItemInfoConfigDto
{
    int RoomItemId = 0;
    // Local position of the item's picture in the room (x, y, z).
    std::vector<float> Position;
    std::vector<RoomItemSkinInfoConfigDto> RoomItemSkinsList;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("RoomItemId", self.RoomItemId);
        field("Position", self.Position);
        field("RoomItemSkinsList", self.RoomItemSkinsList);
    }
};

struct RoomGameItemInfoConfigDto
{
    // Whose skeleton the creature shows.
    int GameItemLevel = 0;
    // World position (x, y, z).
    std::vector<float> Position;
    // Local scale (x, y, z).
    std::vector<float> Scale;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("GameItemLevel", self.GameItemLevel);
        field("Position", self.Position);
        field("Scale", self.Scale);
    }
};

struct RoomInfoConfigDto
{
    int RoomId = 0;
    std::vector<RoomItemInfoConfigDto> RoomItemsInfoList;
    std::vector<RoomGameItemInfoConfigDto> RoomGameItemsInfoList;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("RoomId", self.RoomId);
        field("RoomItemsInfoList", self.RoomItemsInfoList);
        field("RoomGameItemsInfoList", self.RoomGameItemsInfoList);
    }
};

struct RoomsConfigDto
{
    int StartingRoomId = 1;
    std::vector<RoomInfoConfigDto> RoomsInfo;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("StartingRoomId", self.StartingRoomId);
        field("RoomsInfo", self.RoomsInfo);
    }

    // Throws ConfigFormatError naming the member at fault.
    static RoomsConfigDto FromJson(const nlohmann::json& node, const std::string& path);
};

void to_json(nlohmann::json& node, const RoomsConfigDto& value);

} // namespace ZembraClicker
