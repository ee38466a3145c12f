#pragma once
// The stored form of the save document (see docs/save-format.md), for JsonSerializerPlix: every
// record names its members in its own Fields list and SaveJsonRules decides how money and times
// are kept. Reading writes only the members the text has, over an object the caller constructed,
// so a missing member keeps the record's default. A member of the wrong kind, an unknown enum
// name or a date-time that does not parse throws SaveFormatError naming the member's whole path.
#include "save/GameSaveDtoV2.h"
#include "save/SaveFormatError.h"

#include <nlohmann/json_fwd.hpp>

namespace ZembraClicker
{

void to_json(nlohmann::json& node, const GameSaveVersionedDto& value);
void from_json(const nlohmann::json& node, GameSaveVersionedDto& value);

void to_json(nlohmann::json& node, const GameSaveDtoV2& value);
void from_json(const nlohmann::json& node, GameSaveDtoV2& value);

} // namespace ZembraClicker
