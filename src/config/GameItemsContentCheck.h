#pragma once
// Whether a world's creature list can carry a player's board. The reader keeps a record's
// defaults for missing members, which is right for a tool reading a draft, but a game started on
// an empty list, a level out of its place or a creature without art would rebuild the board from
// nothing and save that over the player's creatures. The start asks here first.
#include "config/GameItemsDto.h"

#include <optional>
#include <string>

namespace ZembraClicker
{

class GameItemsContentCheck
{
public:
    // Why the list cannot be played, naming the entry at fault; nothing when it can.
    static std::optional<std::string> FindProblem(const GameItemsDto& items);
};

} // namespace ZembraClicker
