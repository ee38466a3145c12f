/*
 * Gathers the sprites of the art modules into named atlases for one world. ReadRooms turns the
 * world's Rooms.json into layouts, or supplies a stock set, and Rooms makes one atlas from each
 * layout. MainUiItems and DynamicUi need only the world style. Nothing is cached, so each call
 * draws its sprites again.
 */
#include "ArtCatalog.h"

#include "BoardArt.h"
#include "EffectArt.h"
#include "IconArt.h"
#include "RoomArt.h"
#include "UpgradeArt.h"
#include "WidgetArt.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace ZembraClicker::UiGen
{

std::vector<RoomLayout> ArtCatalog::ReadRooms(const std::filesystem::path& contentDir,
                                              const WorldStyle& world)
{
    std::vector<RoomLayout> rooms;
    std::ifstream file(contentDir / "IdlerBundles" / world.MainBundle() / "Rooms.json");
    if (file)
    {
        // The false argument turns off parse exceptions: bad JSON yields a discarded value, which
        // the next check rejects so that the stock rooms are used.
        const auto document = nlohmann::json::parse(file, nullptr, false);
        if (!document.is_discarded() && document.contains("RoomsInfo") && document["RoomsInfo"].is_array())
        {
            for (const auto& room : document["RoomsInfo"])
            {
                RoomLayout layout;
                // value() supplies the default when a key is absent, so incomplete entries still
                // produce a room.
                layout.RoomId = room.value("RoomId", 0);
                for (const auto& item : room.value("RoomItemsInfoList", nlohmann::json::array()))
                {
                    RoomItemSkins skins;
                    skins.RoomItemId = item.value("RoomItemId", 0);
                    for (const auto& skin : item.value("RoomItemSkinsList", nlohmann::json::array()))
                        skins.SkinIds.push_back(skin.value("SkinId", 0));
                    const auto position = item.value("Position", std::vector<double>{0, 0, 0});
                    // Only the first two coordinates are kept, and a short array is filled with 0.
                    // Positions and Items grow together, so the same index means the same item in
                    // both.
                    layout.Positions.emplace_back(!position.empty() ? position[0] : 0,
                                                  position.size() > 1 ? position[1] : 0);
                    layout.Items.push_back(std::move(skins));
                }
                rooms.push_back(std::move(layout));
            }
        }
    }
    // Also covers a valid document whose room list is empty.
    if (rooms.empty())
    {
        for (int roomId = 1; roomId <= 6; ++roomId)
        {
            RoomLayout layout{roomId, {}, {}};
            for (int item = 1; item <= 10; ++item)
            {
                layout.Items.push_back(RoomItemSkins{item, {0, 1, 2, 3}});
                layout.Positions.emplace_back(0, 0);
            }
            rooms.push_back(std::move(layout));
        }
    }
    return rooms;
}

Atlas ArtCatalog::MainUiItems(const WorldStyle& world)
{
    Atlas atlas{world.MainBundle(), "MainUiItems", BoardArt::Make(world)};
    // Kept in a variable because EffectArt draws from the icons too. They are therefore copied
    // into the atlas, while the widget and effect sprites can be moved.
    const auto icons = IconArt::Make(world);
    for (auto* part : {&icons})
        atlas.Sprites.insert(atlas.Sprites.end(), part->begin(), part->end());
    for (auto& sprite : WidgetArt::Make(world))
        atlas.Sprites.push_back(std::move(sprite));
    for (auto& sprite : EffectArt::Make(world, icons))
        atlas.Sprites.push_back(std::move(sprite));
    return atlas;
}

Atlas ArtCatalog::DynamicUi(const WorldStyle& world)
{
    return Atlas{world.MainBundle(), "DynamicUi", UpgradeArt::Make(world)};
}

std::vector<Atlas> ArtCatalog::Rooms(const WorldStyle& world, const std::vector<RoomLayout>& rooms)
{
    std::vector<Atlas> atlases;
    atlases.reserve(rooms.size());
    // The atlases come out in the order of the rooms, one for each.
    for (const auto& room : rooms)
        atlases.push_back(Atlas{world.RoomBundle(room.RoomId), RoomArt::AtlasName(room.RoomId),
                                RoomArt::Make(world, room)});
    return atlases;
}

} // namespace ZembraClicker::UiGen
