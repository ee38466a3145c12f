/*
 * Ends when the boost window is closed, whichever way that happens, and pays the reward in one
 * place. A click on the button, Update finding the window closed, and a start with nothing to
 * close all go through CompleteStep. The gems are added in OnCompleteStep, so none of those paths
 * needs its own grant.
 */
#include "tutorialflow/TutorialSpeedBoostCloseStepHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/windows/SpeedBoostWindowHandler.h"

namespace ZembraClicker
{

void TutorialSpeedBoostCloseStepHandler::Construct(TutorialSteps step, TutorialManager& tutorialManager,
                                                   TutorialDarkPanelHandler& darkPanel,
                                                   Engine::Image& swipeCursor, PlayerInfoController& player,
                                                   SpeedBoostWindowHandler& speedBoostWindow,
                                                   Engine::Button& targetButton)
{
    ConstructPointing(step, tutorialManager, &darkPanel, &swipeCursor);
    _player = &player;
    SpeedBoostWindowHandlerRef = speedBoostWindow.GetHandle<SpeedBoostWindowHandler>();
    TargetButton = targetButton.GetHandle<Engine::Button>();
}

void TutorialSpeedBoostCloseStepHandler::OnStartStep()
{
    Engine::Button* button = TargetButton.Get();
    if (button)
        Hold(Engine::Subscription(button->onClick, [this] { CompleteStep(); }));
    // Comes before the window test, so the step is already active if it completes at once below.
    Activate();
    SpeedBoostWindowHandler* window = SpeedBoostWindowHandlerRef.Get();
    // A missing button ends the step even with the window open, since there would be nothing to
    // point at.
    if (!window || !window->IsOpen() || !button)
    {
        CompleteStep();
        return;
    }
    PointAt(button->Object());
}

void TutorialSpeedBoostCloseStepHandler::OnCompleteStep(bool completed)
{
    // A step that ends with completed false pays nothing; otherwise 10 gems are added under the
    // "tutorial_step" label.
    if (completed && _player)
        _player->AddHardCurrency(HardCurrencyReward, "tutorial_step");
}

void TutorialSpeedBoostCloseStepHandler::Update(float)
{
    // Closed some other way, the window is closed all the same: that is what the step asked.
    if (IsActive())
        if (SpeedBoostWindowHandler* window = SpeedBoostWindowHandlerRef.Get(); window && !window->IsOpen())
            CompleteStep();
}

} // namespace ZembraClicker
