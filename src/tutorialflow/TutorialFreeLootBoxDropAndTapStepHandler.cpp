/*
 * Spawns an item on the grid and finds the platform that received it by comparing which platforms
 * were occupied before and after. The box-opened subscription is made before the spawn, and the
 * pointing comes last, once the platform is known.
 */
#include "tutorialflow/TutorialFreeLootBoxDropAndTapStepHandler.h"

#include "board/GameItem.h"
#include "board/GridController.h"
#include "board/ParkingPlatform.h"
#include "economy/LootBoxTier.h"
#include "engine/base/Log.h"

#include <vector>

namespace ZembraClicker
{

void TutorialFreeLootBoxDropAndTapStepHandler::OnStartStep()
{
    SubscribeToLootBoxOpened();
    GridController* grid = Grid();
    // Occupancy before the spawn, one entry per platform in grid order. With {true, false, false}
    // before and {true, false, true} after, platform 2 is the one to point at.
    std::vector<bool> takenBefore;
    if (grid)
        for (const auto& handle : grid->ParkingPlatforms)
            takenBefore.push_back(handle && handle->ParkedItem());
    if (grid)
        grid->SpawnNewGameItemByLevel(FreeItemLevel, LootBoxTier::Tier1, false);
    ParkingPlatform* spawned = nullptr;
    if (grid)
        for (std::size_t i = 0; i < grid->ParkingPlatforms.size() && i < takenBefore.size(); ++i)
            if (ParkingPlatform* platform = grid->ParkingPlatforms[i].Get();
                platform && !takenBefore[i] && platform->ParkedItem())
                spawned = platform;
    // Must come before CompleteStep below: ending a step that is not active does nothing, so the
    // tutorial manager would not hear of it.
    Activate();
    if (!spawned)
    {
        Engine::Log::Error(
            "Error during tutrial step {0}. There are no LootBoxes to open. Should be at least 1.",
            TutorialStepName(TutorialStep()).value_or("Unknown"));
        CompleteStep();
        return;
    }
    PointAtCell(*spawned);
}

} // namespace ZembraClicker
