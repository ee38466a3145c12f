/*
 * Reads and writes the room layout: a document holds rooms, a room holds furnishing items and
 * creatures, and an item holds its skins. FromJson at each level fills a default record through
 * ConfigJsonReader and leaves nested lists to ReadList. Writing nests the same way, as nlohmann
 * calls the to_json of the element type for each list, so every level's keys must match its
 * reader's.
 */
#include "core/RoomsConfigDto.h"

#include "core/ConfigJsonReader.h"
#include "core/ConfigJsonWriter.h"

namespace ZembraClicker
{

namespace
{
// Converts element by element because nlohmann would widen a float vector to double: 1.1f would be
// written as 1.100000023841858 rather than 1.1.
nlohmann::json Numbers(const std::vector<float>& values)
{
    // Starting from array() makes an empty vector come out as []; a default json value would be
    // null.
    nlohmann::json list = nlohmann::json::array();
    for (float value : values)
        list.push_back(ConfigJsonWriter::Number(value));
    return list;
}
} // namespace

// The price is cloned explicitly. A new field must be added to this list, or copied skins lose it.
RoomItemSkinInfoConfigDto::RoomItemSkinInfoConfigDto(const RoomItemSkinInfoConfigDto& other)
    : SkinId(other.SkinId), Price(other.Price.Clone()), Owned(other.Owned), Selected(other.Selected)
{
}

RoomItemSkinInfoConfigDto& RoomItemSkinInfoConfigDto::operator=(const RoomItemSkinInfoConfigDto& other)
{
    // Builds the whole copy first and then moves it in, so a failing clone cannot leave a
    // half-changed skin. This depends on the class having a move assignment; without it the line
    // would recurse.
    if (this != &other)
        *this = RoomItemSkinInfoConfigDto(other);
    return *this;
}

RoomItemSkinInfoConfigDto RoomItemSkinInfoConfigDto::FromJson(const nlohmann::json& node,
                                                              const std::string& path)
{
    ConfigJsonReader reader(node, path);
    RoomItemSkinInfoConfigDto skin;
    reader.Read("SkinId", skin.SkinId);
    reader.Read("Price", skin.Price);
    reader.Read("Owned", skin.Owned);
    reader.Read("Selected", skin.Selected);
    return skin;
}

RoomItemInfoConfigDto RoomItemInfoConfigDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    ConfigJsonReader reader(node, path);
    RoomItemInfoConfigDto item;
    reader.Read("RoomItemId", item.RoomItemId);
    reader.Read("Position", item.Position);
    reader.ReadList("RoomItemSkinsList", item.RoomItemSkinsList);
    return item;
}

RoomGameItemInfoConfigDto RoomGameItemInfoConfigDto::FromJson(const nlohmann::json& node,
                                                              const std::string& path)
{
    ConfigJsonReader reader(node, path);
    RoomGameItemInfoConfigDto creature;
    reader.Read("GameItemLevel", creature.GameItemLevel);
    reader.Read("Position", creature.Position);
    reader.Read("Scale", creature.Scale);
    return creature;
}

RoomInfoConfigDto RoomInfoConfigDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    ConfigJsonReader reader(node, path);
    RoomInfoConfigDto room;
    reader.Read("RoomId", room.RoomId);
    reader.ReadList("RoomItemsInfoList", room.RoomItemsInfoList);
    reader.ReadList("RoomGameItemsInfoList", room.RoomGameItemsInfoList);
    return room;
}

RoomsConfigDto RoomsConfigDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    ConfigJsonReader reader(node, path);
    RoomsConfigDto document;
    reader.Read("StartingRoomId", document.StartingRoomId);
    reader.ReadList("RoomsInfo", document.RoomsInfo);
    return document;
}

void from_json(const nlohmann::json& node, RoomItemSkinInfoConfigDto& value)
{
    // Replaces the whole skin once reading has succeeded; members that value held before do not
    // carry over.
    value = RoomItemSkinInfoConfigDto::FromJson(node, "");
}

void to_json(nlohmann::json& node, const RoomItemSkinInfoConfigDto& value)
{
    // The price takes its short text form when that is exact. The save document writes the same
    // type with full digits through its own Write.
    node = nlohmann::json{{"SkinId", value.SkinId},
                          {"Price", ConfigJsonWriter::Money(value.Price)},
                          {"Owned", value.Owned},
                          {"Selected", value.Selected}};
}

void to_json(nlohmann::json& node, const RoomItemInfoConfigDto& value)
{
    // RoomItemSkinsList is passed as it is and relies on the skin overload above.
    node = nlohmann::json{{"RoomItemId", value.RoomItemId},
                          {"Position", Numbers(value.Position)},
                          {"RoomItemSkinsList", value.RoomItemSkinsList}};
}

void to_json(nlohmann::json& node, const RoomGameItemInfoConfigDto& value)
{
    node = nlohmann::json{{"GameItemLevel", value.GameItemLevel},
                          {"Position", Numbers(value.Position)},
                          {"Scale", Numbers(value.Scale)}};
}

void to_json(nlohmann::json& node, const RoomInfoConfigDto& value)
{
    node = nlohmann::json{{"RoomId", value.RoomId},
                          {"RoomItemsInfoList", value.RoomItemsInfoList},
                          {"RoomGameItemsInfoList", value.RoomGameItemsInfoList}};
}

void from_json(const nlohmann::json& node, RoomsConfigDto& value)
{
    value = RoomsConfigDto::FromJson(node, "");
}

void to_json(nlohmann::json& node, const RoomsConfigDto& value)
{
    node = nlohmann::json{{"StartingRoomId", value.StartingRoomId}, {"RoomsInfo", value.RoomsInfo}};
}

} // namespace ZembraClicker
