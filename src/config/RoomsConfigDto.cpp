#include "config/RoomsConfigDto.h"

#include "config/ConfigJsonReader.h"
#include "config/ConfigJsonWriter.h"

namespace ZembraClicker
{

namespace
{
// One member list per record, read and written alike.
constexpr auto SkinFields = [](auto& skin, auto&& field)
{
    field("SkinId", skin.SkinId);
    field("Price", skin.Price);
    field("Owned", skin.Owned);
    field("Selected", skin.Selected);
};

constexpr auto RoomItemFields = [](auto& item, auto&& field)
{
    field("RoomItemId", item.RoomItemId);
    field("Position", item.Position);
    field("RoomItemSkinsList", item.RoomItemSkinsList);
};

constexpr auto RoomCreatureFields = [](auto& creature, auto&& field)
{
    field("GameItemLevel", creature.GameItemLevel);
    field("Position", creature.Position);
    field("Scale", creature.Scale);
};

constexpr auto RoomFields = [](auto& room, auto&& field)
{
    field("RoomId", room.RoomId);
    field("RoomItemsInfoList", room.RoomItemsInfoList);
    field("RoomGameItemsInfoList", room.RoomGameItemsInfoList);
};

constexpr auto RoomsFields = [](auto& document, auto&& field)
{
    field("StartingRoomId", document.StartingRoomId);
    field("RoomsInfo", document.RoomsInfo);
};
} // namespace

RoomItemSkinInfoConfigDto::RoomItemSkinInfoConfigDto(const RoomItemSkinInfoConfigDto& other)
    : SkinId(other.SkinId), Price(other.Price.Clone()), Owned(other.Owned), Selected(other.Selected)
{
}

RoomItemSkinInfoConfigDto& RoomItemSkinInfoConfigDto::operator=(const RoomItemSkinInfoConfigDto& other)
{
    if (this != &other)
        *this = RoomItemSkinInfoConfigDto(other);
    return *this;
}

RoomItemSkinInfoConfigDto RoomItemSkinInfoConfigDto::FromJson(const nlohmann::json& node,
                                                              const std::string& path)
{
    return ConfigJsonReader::ReadFields<RoomItemSkinInfoConfigDto>(node, path, SkinFields);
}

RoomItemInfoConfigDto RoomItemInfoConfigDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    return ConfigJsonReader::ReadFields<RoomItemInfoConfigDto>(node, path, RoomItemFields);
}

RoomGameItemInfoConfigDto RoomGameItemInfoConfigDto::FromJson(const nlohmann::json& node,
                                                              const std::string& path)
{
    return ConfigJsonReader::ReadFields<RoomGameItemInfoConfigDto>(node, path, RoomCreatureFields);
}

RoomInfoConfigDto RoomInfoConfigDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    return ConfigJsonReader::ReadFields<RoomInfoConfigDto>(node, path, RoomFields);
}

RoomsConfigDto RoomsConfigDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    return ConfigJsonReader::ReadFields<RoomsConfigDto>(node, path, RoomsFields);
}

void from_json(const nlohmann::json& node, RoomItemSkinInfoConfigDto& value)
{
    value = RoomItemSkinInfoConfigDto::FromJson(node, "");
}

void to_json(nlohmann::json& node, const RoomItemSkinInfoConfigDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, SkinFields);
}

void to_json(nlohmann::json& node, const RoomItemInfoConfigDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, RoomItemFields);
}

void to_json(nlohmann::json& node, const RoomGameItemInfoConfigDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, RoomCreatureFields);
}

void to_json(nlohmann::json& node, const RoomInfoConfigDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, RoomFields);
}

void from_json(const nlohmann::json& node, RoomsConfigDto& value)
{
    value = RoomsConfigDto::FromJson(node, "");
}

void to_json(nlohmann::json& node, const RoomsConfigDto& value)
{
    node = ConfigJsonWriter::WriteFields(value, RoomsFields);
}

} // namespace ZembraClicker
