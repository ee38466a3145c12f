/*
 * Holds back the boost purchase lesson until gems, level and milestone windows all allow it, then
 * keeps it on screen. Events for level-ups, gem changes and closing milestone windows feed
 * CheckIfCanStartTutorialStep, which hands over to DoStartStep once every condition holds. From
 * then on Update watches each frame for interruptions. The _presented flag tells the two phases
 * apart: while it is false only the events move the step forward.
 */
#include "tutorialflow/TutorialSpeedBoostBuyStepHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/SpeedBoostWindowHandler.h"

namespace ZembraClicker
{

void TutorialSpeedBoostBuyStepHandler::Construct(TutorialSteps step, TutorialManager& tutorialManager,
                                                 TutorialDarkPanelHandler& darkPanel,
                                                 Engine::Image& swipeCursor, PlayerInfoController& player,
                                                 MainUiCanvasHandler& mainUi,
                                                 SpeedBoostWindowHandler& speedBoostWindow,
                                                 Engine::Button& targetButton)
{
    ConstructPointing(step, tutorialManager, &darkPanel, &swipeCursor);
    _player = &player;
    _mainUi = mainUi.GetHandle<MainUiCanvasHandler>();
    SpeedBoostWindowHandlerRef = speedBoostWindow.GetHandle<SpeedBoostWindowHandler>();
    TargetButton = targetButton.GetHandle<Engine::Button>();
}

void TutorialSpeedBoostBuyStepHandler::OnStartStep()
{
    _presented = false;
    // The click is hooked at the start and not on presenting, so DoStartStep can run many times
    // without adding subscriptions.
    if (Engine::Button* button = TargetButton.Get())
        Hold(Engine::Subscription(button->onClick, [this] { CompleteStep(); }));
    if (_player)
    {
        Hold(Engine::Subscription(_player->OnLevelUp, [this](int) { CheckIfCanStartTutorialStep(); }));
        Hold(Engine::Subscription(_player->OnHardCurrencyChanged,
                                  [this](int) { CheckIfCanStartTutorialStep(); }));
    }
    HoldMilestoneWindowsClosing([this] { CheckIfCanStartTutorialStep(); });
    // The check returns at once while the step is inactive, so activation has to come first. The
    // direct call covers a player who already qualifies and may cause no further event.
    Activate();
    CheckIfCanStartTutorialStep();
}

void TutorialSpeedBoostBuyStepHandler::CheckIfCanStartTutorialStep()
{
    // Both limits are inclusive: 10 gems at level 3 pass, while 9 gems or level 2 leave the step
    // waiting for the next event.
    if (!IsActive() || !_player || _player->HardCurrency() < HardCurrencyRequired ||
        _player->PlayerLevel() < PlayerLevelRequired || MilestoneWindowOpen())
        return;
    DoStartStep();
}

void TutorialSpeedBoostBuyStepHandler::DoStartStep()
{
    SpeedBoostWindowHandler* window = SpeedBoostWindowHandlerRef.Get();
    if (!window)
        return;
    ShowAlone(*window, _mainUi.Get());
    // Set only once the window was there to show, so a missing window leaves the step unpresented
    // and a later event can try again.
    _presented = true;
    if (Engine::Button* button = TargetButton.Get())
    {
        PointAt(button->Object());
    }
}

void TutorialSpeedBoostBuyStepHandler::Update(float)
{
    if (!IsActive() || !_presented)
        return;
    // A new-level or level-up window that came after the lesson began goes first: the lesson
    // steps back and comes again when it closes.
    if (MilestoneWindowOpen())
    {
        HideFocusAndCursor();
        // With the flag cleared, Update stays idle and does not reopen the boost window over the
        // milestone window.
        _presented = false;
        return;
    }
    // Presented, the window stays up: should anything close it, it opens again.
    if (SpeedBoostWindowHandler* window = SpeedBoostWindowHandlerRef.Get(); window && !window->IsOpen())
        DoStartStep();
}

} // namespace ZembraClicker
