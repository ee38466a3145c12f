/*
 * Hooks both save records into nlohmann's json conversions, which find these functions by
 * argument-dependent lookup; each direction goes through the field walker bound to SaveJsonRules,
 * so the short version record and the full document follow the same rules.
 */
#include "save/SaveDocumentJson.h"

#include "foundation/JsonFieldReader.h"
#include "foundation/JsonFieldWriter.h"
#include "save/SaveJsonRules.h"

namespace ZembraClicker
{

namespace
{
using Reader = JsonFieldReader<SaveJsonRules>;
using Writer = JsonFieldWriter<SaveJsonRules>;
} // namespace

void to_json(nlohmann::json& node, const GameSaveVersionedDto& value)
{
    node = Writer::Write(value);
}

void from_json(const nlohmann::json& node, GameSaveVersionedDto& value)
{
    Reader::Read(node, value, "");
}

void to_json(nlohmann::json& node, const GameSaveDtoV2& value)
{
    node = Writer::Write(value);
}

void from_json(const nlohmann::json& node, GameSaveDtoV2& value)
{
    Reader::Read(node, value, "");
}

} // namespace ZembraClicker
