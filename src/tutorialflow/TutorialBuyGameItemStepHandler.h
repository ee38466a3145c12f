#pragma once
// Points at the buy button until the player buys a creature (any purchase ends the step).
#include "tutorialflow/TutorialPointingStepHandler.h"

namespace ZembraClicker
{

class PlayerInfoController;

class TutorialBuyGameItemStepHandler : public TutorialPointingStepHandler
{
public:
    void Construct(TutorialSteps step, TutorialManager& tutorialManager, TutorialDarkPanelHandler& darkPanel,
                   Engine::Image& swipeCursor, PlayerInfoController& player, Engine::GameObject& buyButton);

protected:
    void OnStartStep() override;

private:
    PlayerInfoController* _player = nullptr;
    Engine::Handle<Engine::GameObject> BuyButton;
};

} // namespace ZembraClicker
