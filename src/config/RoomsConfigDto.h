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

    static RoomItemSkinInfoConfigDto FromJson(const nlohmann::json& node, const std::string& path);
};

struct RoomItemInfoConfigDto
{
    int RoomItemId = 0;
    // Local position of the item's picture in the room (x, y, z).
    std::vector<float> Position;
    std::vector<RoomItemSkinInfoConfigDto> RoomItemSkinsList;

    static RoomItemInfoConfigDto FromJson(const nlohmann::json& node, const std::string& path);
};

struct RoomGameItemInfoConfigDto
{
    // Whose skeleton the creature shows.
    int GameItemLevel = 0;
    // World position (x, y, z).
    std::vector<float> Position;
    // Local scale (x, y, z).
    std::vector<float> Scale;

    static RoomGameItemInfoConfigDto FromJson(const nlohmann::json& node, const std::string& path);
};

struct RoomInfoConfigDto
{
    int RoomId = 0;
    std::vector<RoomItemInfoConfigDto> RoomItemsInfoList;
    std::vector<RoomGameItemInfoConfigDto> RoomGameItemsInfoList;

    static RoomInfoConfigDto FromJson(const nlohmann::json& node, const std::string& path);
};

struct RoomsConfigDto
{
    int StartingRoomId = 1;
    std::vector<RoomInfoConfigDto> RoomsInfo;

    static RoomsConfigDto FromJson(const nlohmann::json& node, const std::string& path);
};

void from_json(const nlohmann::json& node, RoomItemSkinInfoConfigDto& value);
void to_json(nlohmann::json& node, const RoomItemSkinInfoConfigDto& value);
void to_json(nlohmann::json& node, const RoomItemInfoConfigDto& value);
void to_json(nlohmann::json& node, const RoomGameItemInfoConfigDto& value);
void to_json(nlohmann::json& node, const RoomInfoConfigDto& value);
void from_json(const nlohmann::json& node, RoomsConfigDto& value);
void to_json(nlohmann::json& node, const RoomsConfigDto& value);

} // namespace ZembraClicker
