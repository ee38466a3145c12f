/*
 * Finds one unopened loot box on the grid and points at its cell, while accepting the opening of
 * any box as success. OnStartStep subscribes first, then searches, then either points or completes
 * at once. The search runs once per start, so the pointer does not move on to another box later.
 */
#include "tutorialflow/TutorialTapLootBoxStepHandler.h"

#include "board/GameItem.h"
#include "board/GridController.h"
#include "board/ParkingPlatform.h"
#include "engine/base/Log.h"
#include "tutorial/TutorialManager.h"

namespace ZembraClicker
{

void TutorialTapLootBoxStepHandler::Construct(TutorialSteps step, TutorialManager& tutorialManager,
                                              TutorialDarkPanelHandler& darkPanel, Engine::Image& swipeCursor,
                                              GridController& grid)
{
    ConstructPointing(step, tutorialManager, &darkPanel, &swipeCursor);
    _grid = &grid;
}

void TutorialTapLootBoxStepHandler::SubscribeToLootBoxOpened()
{
    // The handle of the opened box is ignored, so opening a box other than the one pointed at also
    // ends the step.
    Hold(Engine::Subscription(Tutorial().OnLootBoxOpened,
                              [this](const Engine::Handle<GameItem>&) { CompleteStep(); }));
}

void TutorialTapLootBoxStepHandler::OnStartStep()
{
    SubscribeToLootBoxOpened();
    ParkingPlatform* target = nullptr;
    if (_grid)
        for (const auto& handle : _grid->ParkingPlatforms)
            if (ParkingPlatform* platform = handle.Get())
                if (GameItem* item = platform->ParkedItem(); item && !item->IsLootBoxOpened())
                {
                    target = platform;
                    break;
                }
    Activate();
    if (!target)
    {
        Engine::Log::Error(
            "Error during tutrial step {0}. There are no LootBoxes to open. Should be at least 1.",
            TutorialStepName(TutorialStep()).value_or("Unknown"));
        CompleteStep();
        // Leaving here is required, because target is null and is dereferenced below.
        return;
    }
    PointAtCell(*target);
}

void TutorialTapLootBoxStepHandler::PointAtCell(ParkingPlatform& platform)
{
    const WorldBounds bounds = platform.GetWorldspaceBounds();
    FocusOnBounds(Enclose(bounds, nullptr));
    // If the cell's centre has no screen point, the focus is still set and only the blinking hand
    // is left out.
    if (auto at = ScreenPointOfWorld(bounds.Center))
        BlinkCursorAt(*at);
}

} // namespace ZembraClicker
