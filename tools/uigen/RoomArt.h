#pragma once
// One room's atlas "Room_NN": the background "back_NN" and every item's picture in each of its
// skins, "room_items_RR_II_SS". Items keep one kind per id across rooms (sofa, rug, lamp, ...);
// each room has its own palette and each skin its own shape and finish, skin 0 the plainest.
#include "ArtCatalog.h"
#include "Sprite.h"
#include "WorldStyle.h"

#include <string>
#include <vector>

namespace ZembraClicker::UiGen
{

class RoomArt
{
public:
    static std::string AtlasName(int roomId);                        // "Room_03"
    static std::string BackgroundName(int roomId);                   // "back_03"
    static std::string ItemName(int roomId, int itemId, int skinId); // "room_items_02_07_03"

    static std::vector<Sprite> Make(const WorldStyle& world, const RoomLayout& room);
    // The room's walls and floor, with a ledge under each standing item placed up on the wall.
    static Sprite Background(const WorldStyle& world, const RoomLayout& room);
    static Sprite Item(const WorldStyle& world, int roomId, int itemId, int skinId);
};

} // namespace ZembraClicker::UiGen
