/*
 * Finds a world's entry in the save document by scanning the list, then reads or replaces the
 * rooms record in it. Dragons also uses the document-level record, as a fallback when reading and
 * as a second copy when writing.
 */
#include "meta/RoomsSaveSlot.h"

namespace ZembraClicker
{

namespace
{
PlayerInfoSaveEntryDtoV2* EntryOf(GameSaveDtoV2& document, GameEnvironment world)
{
    for (auto& entry : document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList)
        if (entry.GameEnvironment == world)
            return &entry;
    return nullptr;
}

const PlayerInfoSaveEntryDtoV2* EntryOf(const GameSaveDtoV2& document, GameEnvironment world)
{
    return EntryOf(const_cast<GameSaveDtoV2&>(document), world);
}
} // namespace

std::optional<RoomsSaveEntryDto> RoomsSaveSlot::Read(const GameSaveDtoV2& document, GameEnvironment world)
{
    if (const auto* entry = EntryOf(document, world); entry && entry->RoomsSaveEntryDto)
        return entry->RoomsSaveEntryDto;
    // Reached when the entry is missing or has no rooms. Other worlds get nothing, so they never
    // inherit the Dragons rooms.
    if (world == GameEnvironment::Dragons)
        return document.RoomsSaveEntryDto;
    return std::nullopt;
}

bool RoomsSaveSlot::Write(GameSaveDtoV2& document, GameEnvironment world, const RoomsSaveEntryDto& record)
{
    // Checked before either copy is written, so a false result leaves the document unchanged, the
    // shared record included.
    auto* entry = EntryOf(document, world);
    if (!entry)
        return false;
    entry->RoomsSaveEntryDto = record;
    if (world == GameEnvironment::Dragons)
        document.RoomsSaveEntryDto = record;
    return true;
}

} // namespace ZembraClicker
