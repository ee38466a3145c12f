/*
 * Copies skin records together with their money and converts the rooms document to and from JSON
 * under the shared configuration rules.
 */
#include "config/RoomsConfigDto.h"

#include "config/ConfigJsonRules.h"
#include "foundation/JsonFieldReader.h"
#include "foundation/JsonFieldWriter.h"

namespace ZembraClicker
{

// Price is cloned explicitly; a member added to the record must be listed here as well.
RoomItemSkinInfoConfigDto::RoomItemSkinInfoConfigDto(const RoomItemSkinInfoConfigDto& other)
    : SkinId(other.SkinId), Price(other.Price.Clone()), Owned(other.Owned), Selected(other.Selected)
{
}

RoomItemSkinInfoConfigDto& RoomItemSkinInfoConfigDto::operator=(const RoomItemSkinInfoConfigDto& other)
{
    // Moving from a finished temporary avoids recursion and leaves the target untouched if copying
    // throws.
    if (this != &other)
        *this = RoomItemSkinInfoConfigDto(other);
    return *this;
}

RoomsConfigDto RoomsConfigDto::FromJson(const nlohmann::json& node, const std::string& path)
{
    RoomsConfigDto document;
    JsonFieldReader<ConfigJsonRules>::Read(node, document, path);
    return document;
}

void to_json(nlohmann::json& node, const RoomsConfigDto& value)
{
    node = JsonFieldWriter<ConfigJsonRules>::Write(value);
}

} // namespace ZembraClicker
