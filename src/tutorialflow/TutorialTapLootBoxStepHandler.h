#pragma once
// Points at the first unopened loot box on the board until any loot box opens. With none left to
// open (the player was quicker) the step counts as done at once.
#include "tutorialflow/TutorialPointingStepHandler.h"

namespace ZembraClicker
{

class GridController;
class ParkingPlatform;

class TutorialTapLootBoxStepHandler : public TutorialPointingStepHandler
{
public:
    void Construct(TutorialSteps step, TutorialManager& tutorialManager, TutorialDarkPanelHandler& darkPanel,
                   Engine::Image& swipeCursor, GridController& grid);

protected:
    void OnStartStep() override;
    // Focus and hand on the cell's box.
    void PointAtCell(ParkingPlatform& platform);
    void SubscribeToLootBoxOpened();
    GridController* Grid() const { return _grid; }

private:
    GridController* _grid = nullptr;
};

} // namespace ZembraClicker
