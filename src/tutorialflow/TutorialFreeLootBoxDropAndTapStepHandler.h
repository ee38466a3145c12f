#pragma once
// Drops a free level-2 creature in a loot box onto the board and points at it until a loot box
// opens. With no room on the board the grid says so, and the step counts as done.
#include "tutorialflow/TutorialTapLootBoxStepHandler.h"

namespace ZembraClicker
{

class TutorialFreeLootBoxDropAndTapStepHandler : public TutorialTapLootBoxStepHandler
{
public:
    static constexpr int FreeItemLevel = 2;

protected:
    void OnStartStep() override;
};

} // namespace ZembraClicker
