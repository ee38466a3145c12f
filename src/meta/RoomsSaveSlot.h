#pragma once
// Where a world keeps its rooms in the save document. Rooms, their art, money and upgrades belong
// to a world, so each world entry carries its own record. Documents from before that kept one
// shared record, which was always the first world's progress: Dragons reads it while it has no
// record of its own, and keeps writing it so an older build still finds its rooms.
#include "foundation/GameEnvironment.h"
#include "save/GameSaveDtoV2.h"

#include <optional>

namespace ZembraClicker
{

class RoomsSaveSlot
{
public:
    // The world's record as saved, nothing when it has none yet.
    static std::optional<RoomsSaveEntryDto> Read(const GameSaveDtoV2& document, GameEnvironment world);
    // Stores the record in the world's entry (creating no entry: false when it is missing).
    static bool Write(GameSaveDtoV2& document, GameEnvironment world, const RoomsSaveEntryDto& record);
};

} // namespace ZembraClicker
