/*
 * Writes the level and price of a shop panel and shows the one buy button that fits its state.
 */
#include "ui/windows/UpgradeItemShopPanelHandler.h"

#include "engine/content/LocalizedText.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace ZembraClicker
{

void UpgradeItemShopPanelHandler::Init(UpgradeItemShopPanelState state)
{
    _state = state;
    // Level and PriceValue are read here, so set them before calling Init; later changes appear
    // only after another call.
    if (auto* name = _widgets.NameLocalizationParamsManager.Get())
        name->SetParameterValue("LEVEL", std::to_string(Level));
    if (auto* price = _widgets.Price.Get())
        price->SetText(PriceValue.ToString());
    auto show = [](const Engine::Handle<Engine::Button>& button, bool shown)
    {
        if (auto* b = button.Get())
            b->Object().SetActive(shown);
    };
    show(_widgets.BuyButton, state == UpgradeItemShopPanelState::Default);
    show(_widgets.BuyOwnedButton, state == UpgradeItemShopPanelState::Owned);
    show(_widgets.BuyLockedButton, state == UpgradeItemShopPanelState::Locked);
}

} // namespace ZembraClicker
