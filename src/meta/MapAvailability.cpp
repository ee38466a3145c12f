/*
 * Opens a world once the saved highest item level of the world before it reaches a fixed
 * threshold.
 */
#include "meta/MapAvailability.h"

namespace ZembraClicker
{

namespace
{
int MaxLevelOf(const GameSaveDtoV2& document, GameEnvironment world)
{
    for (const auto& entry : document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList)
        if (entry.GameEnvironment == world)
            return entry.MaxGameItemLevelReached;
    // A world without a saved entry counts as level 0, below both thresholds, so the world after
    // it stays closed.
    return 0;
}
} // namespace

bool MapAvailability::IsAvailable(const GameSaveDtoV2& document, GameEnvironment world)
{
    switch (world)
    {
    case GameEnvironment::Dragons:
        return true;
    case GameEnvironment::Monsters:
        return MaxLevelOf(document, GameEnvironment::Dragons) >= MonstersOpensAtDragonsLevel;
    case GameEnvironment::BabyDragons:
        return MaxLevelOf(document, GameEnvironment::Monsters) >= BabyDragonsOpensAtMonstersLevel;
    }
    return false;
}

} // namespace ZembraClicker
