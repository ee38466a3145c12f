/*
 * The step runs on one subscription and a per-frame check. OnStartStep ties the target button's
 * click to CompleteStep and then presents the window; Update presents it again when it finds the
 * window closed while the step is active. The click subscription goes through Hold, so the base
 * class drops it when the step ends.
 */
#include "tutorialflow/TutorialFlyingBonusUfoBuyStepHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/FlyingBonusUfoWindow.h"

namespace ZembraClicker
{

void TutorialFlyingBonusUfoBuyStepHandler::Construct(TutorialSteps step, TutorialManager& tutorialManager,
                                                     TutorialDarkPanelHandler& darkPanel,
                                                     Engine::Image& swipeCursor, MainUiCanvasHandler& mainUi,
                                                     FlyingBonusUfoWindow& window,
                                                     Engine::Button& targetButton)
{
    ConstructPointing(step, tutorialManager, &darkPanel, &swipeCursor);
    _mainUi = mainUi.GetHandle<MainUiCanvasHandler>();
    FlyingBonusUfoWindowHandler = window.GetHandle<FlyingBonusUfoWindow>();
    TargetButton = targetButton.GetHandle<Engine::Button>();
}

void TutorialFlyingBonusUfoBuyStepHandler::OnStartStep()
{
    if (Engine::Button* button = TargetButton.Get())
        Hold(Engine::Subscription(button->onClick, [this] { CompleteStep(); }));
    Activate();
    Present();
}

void TutorialFlyingBonusUfoBuyStepHandler::Present()
{
    FlyingBonusUfoWindow* window = FlyingBonusUfoWindowHandler.Get();
    if (!window)
        return;
    ShowAlone(*window, _mainUi.Get());
    // Set on each presentation, after the window is surely asked to open, so a window that was
    // closed and brought back by Update has the flag as well.
    window->DontShowAdsGiveFreeReward = true;
    if (Engine::Button* button = TargetButton.Get())
    {
        PointAt(button->Object());
    }
}

void TutorialFlyingBonusUfoBuyStepHandler::Update(float)
{
    // Present opens a closed window, so the focus and the hand are set up again after a closing,
    // not on each frame. An empty window handle is skipped.
    if (IsActive())
        if (FlyingBonusUfoWindow* window = FlyingBonusUfoWindowHandler.Get(); window && !window->IsOpen())
            Present();
}

} // namespace ZembraClicker
