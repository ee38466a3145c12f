#pragma once
// Keeps the new-level window in focus until it closes; when the window is not up the step counts
// as done at once.
#include "tutorialflow/TutorialPointingStepHandler.h"

namespace ZembraClicker
{

class TutorialCloseNewGameItemMergedWindowStepHandler : public TutorialPointingStepHandler
{
public:
    void Construct(TutorialSteps step, TutorialManager& tutorialManager, TutorialDarkPanelHandler& darkPanel,
                   Engine::GameObject& mergeWindowPanel);

protected:
    void OnStartStep() override;

private:
    Engine::Handle<Engine::GameObject> MergeWindowPanel;
};

} // namespace ZembraClicker
