#pragma once
// Once the player has 10 gems and level 3, opens the boost window (if it is not up), closes every
// other window and points at the button that buys boost time for gems, until it is pressed. The
// gems and the level are looked at again on every level-up and gem change.
#include "tutorialflow/TutorialPointingStepHandler.h"

namespace ZembraClicker
{

class MainUiCanvasHandler;
class PlayerInfoController;
class SpeedBoostWindowHandler;

class TutorialSpeedBoostBuyStepHandler : public TutorialPointingStepHandler
{
public:
    static constexpr int HardCurrencyRequired = 10;
    static constexpr int PlayerLevelRequired = 3;

    void Construct(TutorialSteps step, TutorialManager& tutorialManager, TutorialDarkPanelHandler& darkPanel,
                   Engine::Image& swipeCursor, PlayerInfoController& player, MainUiCanvasHandler& mainUi,
                   SpeedBoostWindowHandler& speedBoostWindow, Engine::Button& targetButton);

protected:
    void OnStartStep() override;
    void Update(float dt) override;

private:
    void CheckIfCanStartTutorialStep();
    void DoStartStep();

    PlayerInfoController* _player = nullptr;
    Engine::Handle<MainUiCanvasHandler> _mainUi;
    Engine::Handle<SpeedBoostWindowHandler> SpeedBoostWindowHandlerRef;
    Engine::Handle<Engine::Button> TargetButton;
    bool _presented = false;
};

} // namespace ZembraClicker
