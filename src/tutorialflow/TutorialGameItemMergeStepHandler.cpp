/*
 * Present is the centre of this step: it runs at the start and again after a purchase or an opened
 * box. It turns the board into a list of levels, lets ChooseCells pick two cells, then puts the
 * focus around both and sets the hand dragging between them. A merge event completes the step,
 * whichever items were merged.
 */
#include "tutorialflow/TutorialGameItemMergeStepHandler.h"

#include "board/GameItem.h"
#include "board/GridController.h"
#include "board/ParkingPlatform.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "tutorial/TutorialManager.h"

namespace ZembraClicker
{

void TutorialGameItemMergeStepHandler::Construct(TutorialSteps step, TutorialManager& tutorialManager,
                                                 TutorialDarkPanelHandler& darkPanel,
                                                 Engine::Image& swipeCursor, GridController& grid,
                                                 PlayerInfoController* player, Engine::GameObject* buyButton)
{
    ConstructPointing(step, tutorialManager, &darkPanel, &swipeCursor);
    _grid = &grid;
    _player = player;
    if (buyButton)
        _buyButton = buyButton->GetHandle();
}

// The pair whose first cell comes earliest wins, not the closest pair: {2, 3, 3, 2} gives cells 0
// and 3. With no equal levels, as in {0, 3, 0, 5}, the occupied cells 1 and 3 are returned.
std::optional<std::pair<int, int>>
TutorialGameItemMergeStepHandler::ChooseCells(const std::vector<int>& levels)
{
    // The check for a level above 0 sits in the inner loop's condition, so a free cell is skipped
    // as the first of a pair and two zeros are not taken for equal levels.
    for (std::size_t first = 0; first < levels.size(); ++first)
        for (std::size_t second = first + 1; levels[first] > 0 && second < levels.size(); ++second)
            if (levels[second] == levels[first])
                return std::pair<int, int>{int(first), int(second)};
    std::vector<int> taken;
    for (std::size_t i = 0; i < levels.size() && taken.size() < 2; ++i)
        if (levels[i] > 0)
            taken.push_back(int(i));
    if (taken.size() < 2)
        return std::nullopt;
    return std::pair<int, int>{taken[0], taken[1]};
}

void TutorialGameItemMergeStepHandler::OnStartStep()
{
    Hold(Engine::Subscription(Tutorial().OnGameItemMerged,
                              [this](const Engine::Handle<GameItem>&) { CompleteStep(); }));
    if (_player)
        Hold(Engine::Subscription(_player->OnNewGameItemBought, [this] { Present(); }));
    Hold(Engine::Subscription(Tutorial().OnLootBoxOpened,
                              [this](const Engine::Handle<GameItem>&) { Present(); }));
    // Present returns at once while the step is inactive, so this has to run first.
    Activate();
    Present();
}

void TutorialGameItemMergeStepHandler::Present()
{
    if (!IsActive() || !_grid)
        return;
    std::vector<int> levels;
    // Each platform adds an entry, even a missing or empty one, so that an index in levels stays
    // the platform's index for PlatformAt below. An opened item counts as at least level 1,
    // because 0 means a free cell.
    for (const auto& handle : _grid->ParkingPlatforms)
    {
        const ParkingPlatform* platform = handle.Get();
        const GameItem* item = platform ? platform->ParkedItem() : nullptr;
        // A closed box cannot be dragged yet: it does not count until it opens.
        levels.push_back(item && item->IsLootBoxOpened() ? std::max(item->Level, 1) : 0);
    }
    auto cells = ChooseCells(levels);
    if (!cells)
    {
        Engine::Log::Error(
            "Error during tutrial step {0}. There are not enough GameItems to merge. Should be at least 2.",
            TutorialStepName(TutorialStep()).value_or("Unknown"));
        if (Engine::GameObject* buy = _buyButton.Get())
        {
            PointAt(*buy);
        }
        // The step stays active here, so its hooks remain and the next purchase or opened box runs
        // Present again.
        return;
    }
    const ParkingPlatform* first = _grid->PlatformAt(cells->first);
    const ParkingPlatform* second = _grid->PlatformAt(cells->second);
    if (!first || !second)
        return;
    const WorldBounds firstBounds = first->GetWorldspaceBounds();
    const WorldBounds secondBounds = second->GetWorldspaceBounds();
    FocusOnBounds(Enclose(firstBounds, &secondBounds));
    // The hand starts on the later cell and moves to the earlier one: for cells 1 and 3 it drags
    // from 3 to 1. Without a main camera there are no screen points, and only the focus is set.
    auto from = ScreenPointOfWorld(secondBounds.Center);
    auto to = ScreenPointOfWorld(firstBounds.Center);
    if (from && to)
        DragCursor(*from, *to);
}

} // namespace ZembraClicker
