#pragma once
// Points at the boost window's close button until the window closes, then grants the player 10
// gems for the lesson (also when the window was not up at all).
#include "tutorialflow/TutorialPointingStepHandler.h"

namespace ZembraClicker
{

class PlayerInfoController;
class SpeedBoostWindowHandler;

class TutorialSpeedBoostCloseStepHandler : public TutorialPointingStepHandler
{
public:
    static constexpr int HardCurrencyReward = 10;

    void Construct(TutorialSteps step, TutorialManager& tutorialManager, TutorialDarkPanelHandler& darkPanel,
                   Engine::Image& swipeCursor, PlayerInfoController& player,
                   SpeedBoostWindowHandler& speedBoostWindow, Engine::Button& targetButton);

protected:
    void OnStartStep() override;
    void OnCompleteStep(bool completed) override;
    void Update(float dt) override;

private:
    PlayerInfoController* _player = nullptr;
    Engine::Handle<SpeedBoostWindowHandler> SpeedBoostWindowHandlerRef;
    Engine::Handle<Engine::Button> TargetButton;
};

} // namespace ZembraClicker
