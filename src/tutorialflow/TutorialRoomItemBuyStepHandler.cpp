/*
 * Uses the tap-on-button step for the pointing and adds a gift of money, so that the purchase it
 * asks for can be paid. PrepareScreen runs the base preparation, reads the price of the skin being
 * looked at and adds only what the wallet lacks. Once the money covers the price, running it again
 * gives nothing more.
 */
#include "tutorialflow/TutorialRoomItemBuyStepHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "ui/windows/RoomItemSelectorWindowHandler.h"

#include <fmt/format.h>

namespace ZembraClicker
{

void TutorialRoomItemBuyStepHandler::Construct(TutorialSteps step, TutorialManager& tutorialManager,
                                               TutorialDarkPanelHandler& darkPanel,
                                               Engine::Image& swipeCursor, MainUiCanvasHandler& mainUi,
                                               PlayerInfoController& player,
                                               RoomItemSelectorWindowHandler& selector,
                                               Engine::Button& buyButton)
{
    TutorialTapOnButtonStepHandler::Construct(step, tutorialManager, darkPanel, swipeCursor, mainUi,
                                              {&buyButton, nullptr, &selector, nullptr});
    _wallet = &player;
    _selector = selector.GetHandle<RoomItemSelectorWindowHandler>();
}

void TutorialRoomItemBuyStepHandler::PrepareScreen()
{
    TutorialTapOnButtonStepHandler::PrepareScreen();
    RoomItemSelectorWindowHandler* selector = _selector.Get();
    if (!selector || !_wallet)
        return;
    // Without a price there is nothing to measure the gap against, so no money is given.
    std::optional<BigInt> price = selector->LookedAtSkinPrice();
    if (!price)
        return;
    // The selector refreshes its button when the money changes.
    if (std::optional<BigInt> missing = price->TrySubstract(_wallet->GetCurrentMoney());
        missing && !missing->Value().empty())
    {
        // With a price of 500 and 320 in the wallet, 180 is missing. No result or an empty
        // difference does not get here.
        Engine::Log::Info(fmt::format("The tutorial gives {0} toward the room item it asks for.",
                                      missing->ToDecimalString()));
        // The exact gap is added by the call without multipliers, so the balance should meet the
        // price, 320 + 180 = 500, and not pass it.
        _wallet->AddMoneyNoMultipliers(*missing);
    }
}

} // namespace ZembraClicker
