/*
 * Completes its step on the player's purchase event and points at the buy button until then.
 * Construct has to run before the step starts, as it supplies both the player and the button.
 */
#include "tutorialflow/TutorialBuyGameItemStepHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

void TutorialBuyGameItemStepHandler::Construct(TutorialSteps step, TutorialManager& tutorialManager,
                                               TutorialDarkPanelHandler& darkPanel,
                                               Engine::Image& swipeCursor, PlayerInfoController& player,
                                               Engine::GameObject& buyButton)
{
    ConstructPointing(step, tutorialManager, &darkPanel, &swipeCursor);
    _player = &player;
    BuyButton = buyButton.GetHandle();
}

void TutorialBuyGameItemStepHandler::OnStartStep()
{
    if (_player)
        Hold(Engine::Subscription(_player->OnNewGameItemBought, [this] { CompleteStep(); }));
    Activate();
    // If the button no longer exists, the step still waits for the purchase, with nothing pointed
    // at.
    if (Engine::GameObject* button = BuyButton.Get())
    {
        PointAt(*button);
    }
}

} // namespace ZembraClicker
