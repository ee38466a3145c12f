#pragma once
// Points at the selector's buy button until it is pressed. The lesson is about decorating, not
// saving up: a player who cannot afford the skin being looked at is given what is missing, so the
// button can be pressed and the tutorial never waits on a price it cannot reach.
#include "tutorialflow/TutorialTapOnButtonStepHandler.h"

namespace ZembraClicker
{

class RoomItemSelectorWindowHandler;

class TutorialRoomItemBuyStepHandler : public TutorialTapOnButtonStepHandler
{
public:
    void Construct(TutorialSteps step, TutorialManager& tutorialManager, TutorialDarkPanelHandler& darkPanel,
                   Engine::Image& swipeCursor, MainUiCanvasHandler& mainUi, PlayerInfoController& player,
                   RoomItemSelectorWindowHandler& selector, Engine::Button& buyButton);

protected:
    void PrepareScreen() override;

private:
    PlayerInfoController* _wallet = nullptr;
    Engine::Handle<RoomItemSelectorWindowHandler> _selector;
};

} // namespace ZembraClicker
