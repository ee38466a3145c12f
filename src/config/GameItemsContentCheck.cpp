/*
 * Walks the list in order and stops at the first problem, so the message describes only the
 * earliest fault.
 */
#include "config/GameItemsContentCheck.h"

#include <fmt/format.h>

namespace ZembraClicker
{

std::optional<std::string> GameItemsContentCheck::FindProblem(const GameItemsDto& items)
{
    if (items.GameItems.empty())
        return std::string("GameItems.json lists no creatures.");
    for (std::size_t i = 0; i < items.GameItems.size(); ++i)
    {
        // Tying the level to the position also rules out gaps and duplicates: levels 1, 2, 2 fail
        // at entry 2, where 3 is expected.
        const GameItemDto& item = items.GameItems[i];
        // Entry i is level i + 1 everywhere the game looks a level up.
        if (item.Level != static_cast<int>(i) + 1)
            return fmt::format("GameItems.json: entry {0} has level {1}, expected {2}.", i, item.Level,
                               i + 1);
        if (item.AnimationName.empty())
            return fmt::format("GameItems.json: level {0} names no AnimationName.", item.Level);
    }
    return std::nullopt;
}

} // namespace ZembraClicker
