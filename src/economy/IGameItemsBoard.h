#pragma once
// What the economy needs of the board of platforms: room for a bought item, placing new items,
// the owned skins, and the items standing on it (for the income and the next-level progress).
#include "economy/LootBoxTier.h"
#include "foundation/BigInt.h"

#include <functional>

namespace ZembraClicker
{

class IGameItemsBoard
{
public:
    virtual ~IGameItemsBoard() = default;

    virtual bool HasFreeSpace() const = 0;
    // A new item of the level in a loot box of the tier on a free platform; when the board is full
    // it is queued until a platform frees if the flag is set, otherwise it is not made.
    virtual void SpawnNewGameItemByLevel(int level, LootBoxTier tier, bool addToQueueIfNoFreeSpace) = 0;
    virtual void AddPlatformSkinToBoughtList(int skinId) = 0;
    virtual void AddBackgroundSkinToBoughtList(int skinId) = 0;

    // Calls the visitor once for every platform that is not free, with its item's level and base
    // income per second (earnings × speed, before any multiplier). Items in flight count.
    using ParkedGameItemVisitor = std::function<void(int level, const BigInt& baseIncomePerSecond)>;
    virtual void ForEachParkedGameItem(const ParkedGameItemVisitor& visitor) const = 0;
};

} // namespace ZembraClicker
