#pragma once
// Keeps the flying bonus window up (opening it if need be), closes every other window, lets its
// video button give the reward without a video, and points at it until it is pressed.
#include "tutorialflow/TutorialPointingStepHandler.h"

namespace ZembraClicker
{

class FlyingBonusUfoWindow;
class MainUiCanvasHandler;

class TutorialFlyingBonusUfoBuyStepHandler : public TutorialPointingStepHandler
{
public:
    void Construct(TutorialSteps step, TutorialManager& tutorialManager, TutorialDarkPanelHandler& darkPanel,
                   Engine::Image& swipeCursor, MainUiCanvasHandler& mainUi, FlyingBonusUfoWindow& window,
                   Engine::Button& targetButton);

protected:
    void OnStartStep() override;
    void Update(float dt) override;

private:
    void Present();

    Engine::Handle<MainUiCanvasHandler> _mainUi;
    Engine::Handle<FlyingBonusUfoWindow> FlyingBonusUfoWindowHandler;
    Engine::Handle<Engine::Button> TargetButton;
};

} // namespace ZembraClicker
