#pragma once
// The stored form of the save document's records (see docs/save-format.md). Reading writes only
// the members the text has, over an object the caller constructed, so a missing member keeps the
// record's default; unknown members are ignored. A member of the wrong kind, an unknown enum name
// or a date-time that does not parse throws SaveFormatError (JsonSerializerPlix turns that into a
// failed read). Money is written as plain decimal digits, so no digit is lost; the older
// "1,234K" text form still reads.
#include "save/GameSaveDtoV2.h"

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>

namespace ZembraClicker
{

class SaveFormatError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

void to_json(nlohmann::json& node, const GameSaveVersionedDto& value);
void from_json(const nlohmann::json& node, GameSaveVersionedDto& value);

void to_json(nlohmann::json& node, const GameSaveDtoV2& value);
void from_json(const nlohmann::json& node, GameSaveDtoV2& value);

void to_json(nlohmann::json& node, const GlobalPlayerInfoSaveEntryDto& value);
void from_json(const nlohmann::json& node, GlobalPlayerInfoSaveEntryDto& value);

void to_json(nlohmann::json& node, const PlayerInfoSaveEntryDtoV2& value);
void from_json(const nlohmann::json& node, PlayerInfoSaveEntryDtoV2& value);

void to_json(nlohmann::json& node, const RoomsSaveEntryDto& value);
void from_json(const nlohmann::json& node, RoomsSaveEntryDto& value);

} // namespace ZembraClicker
