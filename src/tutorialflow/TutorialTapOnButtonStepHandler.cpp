#include "tutorialflow/TutorialTapOnButtonStepHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialManager.h"
#include "ui/GameWindow.h"
#include "ui/MainUiCanvasHandler.h"

namespace ZembraClicker
{

void TutorialTapOnButtonStepHandler::Construct(TutorialSteps step, TutorialManager& tutorialManager,
                                               TutorialDarkPanelHandler& darkPanel,
                                               Engine::Image& swipeCursor, MainUiCanvasHandler& mainUi,
                                               Target target)
{
    ConstructPointing(step, tutorialManager, &darkPanel, &swipeCursor);
    _mainUi = mainUi.GetHandle<MainUiCanvasHandler>();
    if (target.Button)
        _targetButton = target.Button->GetHandle<Engine::Button>();
    Engine::GameObject* image = target.Image    ? target.Image
                                : target.Button ? &target.Button->Object()
                                                : nullptr;
    if (image)
        TargetUiImage = image->GetHandle();
    if (target.Window)
        _window = target.Window->GetHandle<GameWindow>();
    _completesOn = target.CompletesOn;
}

void TutorialTapOnButtonStepHandler::SetGameItemLevelRequired(PlayerInfoController& player, int level)
{
    _player = &player;
    GameItemLevelRequired = level;
}

void TutorialTapOnButtonStepHandler::OnStartStep()
{
    _presented = false;
    HoldMilestoneWindowsClosing([this] { CheckIfCanStartTutorialStep(); });
    Activate();
    CheckIfCanStartTutorialStep();
}

void TutorialTapOnButtonStepHandler::CheckIfCanStartTutorialStep()
{
    if (!IsActive())
        return;
    if (_player && _player->MaxGameItemLevelReached() < GameItemLevelRequired)
        return;
    // A window that points into its own window never waits; the main screen's buttons do.
    if (!_window && MilestoneWindowOpen())
        return;
    Present();
}

void TutorialTapOnButtonStepHandler::PrepareScreen()
{
    if (MainUiCanvasHandler* mainUi = _mainUi.Get())
    {
        GameWindow* window = _window.Get();
        mainUi->CloseAllPopupWindowsExcept(window ? &window->Object() : nullptr);
    }
}

void TutorialTapOnButtonStepHandler::Present()
{
    PrepareScreen();
    if (!_presented)
    {
        if (_completesOn)
            Hold(Engine::Subscription(*_completesOn, [this] { CompleteStep(); }));
        else if (Engine::Button* button = _targetButton.Get())
            Hold(Engine::Subscription(button->onClick, [this] { CompleteStep(); }));
    }
    _presented = true;
    if (Engine::GameObject* image = TargetUiImage.Get())
    {
        PointAt(*image);
    }
}

void TutorialTapOnButtonStepHandler::Update(float)
{
    if (!_presented || !IsActive())
        return;
    // A new-level or level-up window that came after the prompt goes first; the prompt comes
    // again when it closes.
    if (!_window && MilestoneWindowOpen())
    {
        HideFocusAndCursor();
        return;
    }
    // The window the button lives in went away (a restart, the developer tools): nothing is left
    // to press, so the step is taken as declined rather than left pointing at nothing.
    if (GameWindow* window = _window.Get(); window && !window->IsOpen())
        CompleteStep();
}

} // namespace ZembraClicker
