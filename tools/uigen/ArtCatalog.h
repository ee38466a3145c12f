#pragma once
// Every atlas this generator owns, per world: the world's MainUiItems and DynamicUi atlases and one
// Room_NN atlas per room. Room items and their skins come from the world's Rooms.json.
#include "Sprite.h"
#include "WorldStyle.h"

#include <filesystem>
#include <vector>

namespace ZembraClicker::UiGen
{

struct RoomItemSkins
{
    int RoomItemId = 0;
    std::vector<int> SkinIds;
};

struct RoomLayout
{
    int RoomId = 0;
    std::vector<RoomItemSkins> Items;
    std::vector<std::pair<double, double>> Positions; // item picture positions, world units
};

class ArtCatalog
{
public:
    // Reads the rooms of a world from its Rooms.json; six rooms of ten items with skins 0 to 3 when
    // the document is missing or unreadable.
    static std::vector<RoomLayout> ReadRooms(const std::filesystem::path& contentDir,
                                             const WorldStyle& world);

    static Atlas MainUiItems(const WorldStyle& world);
    static Atlas DynamicUi(const WorldStyle& world);
    static std::vector<Atlas> Rooms(const WorldStyle& world, const std::vector<RoomLayout>& rooms);
};

} // namespace ZembraClicker::UiGen
