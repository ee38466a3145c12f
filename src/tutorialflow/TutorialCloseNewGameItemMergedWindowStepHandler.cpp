/*
 * Completes its step when the manager relays that the window closed, or at once if the panel is
 * missing or inactive at the start.
 */
#include "tutorialflow/TutorialCloseNewGameItemMergedWindowStepHandler.h"

#include "engine/scene/GameObject.h"
#include "tutorial/TutorialManager.h"

namespace ZembraClicker
{

void TutorialCloseNewGameItemMergedWindowStepHandler::Construct(TutorialSteps step,
                                                                TutorialManager& tutorialManager,
                                                                TutorialDarkPanelHandler& darkPanel,
                                                                Engine::GameObject& mergeWindowPanel)
{
    ConstructPointing(step, tutorialManager, &darkPanel, nullptr);
    MergeWindowPanel = mergeWindowPanel.GetHandle();
}

void TutorialCloseNewGameItemMergedWindowStepHandler::OnStartStep()
{
    // Comes before the early exit below, because CompleteStep does nothing for a step that is not
    // running.
    Activate();
    Hold(Engine::Subscription(Tutorial().OnNewGameItemMergedWindowClosed, [this] { CompleteStep(); }));
    Engine::GameObject* panel = MergeWindowPanel.Get();
    if (!panel || !panel->ActiveInHierarchy())
    {
        CompleteStep();
        // CompleteStep may already have started the next step, so focusing after it could pull the
        // overlay back to this one.
        return;
    }
    FocusOnTarget(*panel);
}

} // namespace ZembraClicker
