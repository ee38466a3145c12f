#pragma once
// Shows two creatures on the board and a hand dragging one onto the other until any merge
// happens. It picks the first two of the same level (in board order), else the first two. With
// fewer than two on the board it points at the buy button and looks again after every purchase
// or opened box, so the player is never left without a way on.
#include "tutorialflow/TutorialPointingStepHandler.h"

#include <optional>
#include <utility>
#include <vector>

namespace ZembraClicker
{

class GridController;
class PlayerInfoController;

class TutorialGameItemMergeStepHandler : public TutorialPointingStepHandler
{
public:
    void Construct(TutorialSteps step, TutorialManager& tutorialManager, TutorialDarkPanelHandler& darkPanel,
                   Engine::Image& swipeCursor, GridController& grid, PlayerInfoController* player,
                   Engine::GameObject* buyButton);

    // The cells to show for item levels in board order (0 = free cell): the first pair of equal
    // levels, else the first two occupied cells; nothing with fewer than two.
    static std::optional<std::pair<int, int>> ChooseCells(const std::vector<int>& levels);

protected:
    void OnStartStep() override;

private:
    void Present();

    GridController* _grid = nullptr;
    PlayerInfoController* _player = nullptr;
    Engine::Handle<Engine::GameObject> _buyButton;
};

} // namespace ZembraClicker
