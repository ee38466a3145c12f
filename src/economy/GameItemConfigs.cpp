/*
 * Maps a level counted from 1 to its entry in the configured list.
 */
#include "economy/GameItemConfigs.h"

namespace ZembraClicker
{

const GameItemDto* GameItemConfigs::Find(int level) const
{
    const auto& configured = _configs.GetGameItemsDto().GameItems;
    // Tested before the cast below, where level 0 would become a huge unsigned index.
    if (level < 1 || level > static_cast<int>(configured.size()))
        return nullptr;
    return &configured[static_cast<std::size_t>(level - 1)];
}

} // namespace ZembraClicker
