/*
 * Sets up one skin's panel in the shop so that it offers the single action that fits the skin:
 * buy, watch an ad, select, or a disabled selected mark. StateFor turns ownership, selection and
 * price into a state, Init shows the widgets for the state it is given, and VisibleActionButton
 * finds the button left showing.
 */
#include "ui/windows/PlatformSkinPanelHandler.h"

#include "board/BoardSkinTables.h"
#include "engine/base/Log.h"
#include "engine/content/LocalizedText.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace ZembraClicker
{

// Ownership is tested first, so selected has no effect on a skin that isn't owned. Unowned at
// price 50 gives the hard currency offer; at 0 or below it gives the ad offer.
PlatformSkinPanelHandler::PlatformSkinPanelState PlatformSkinPanelHandler::StateFor(bool owned, bool selected,
                                                                                    int hardCurrencyPrice)
{
    if (!owned)
        return hardCurrencyPrice > 0 ? PlatformSkinPanelState::OnlyForHardCurrency
                                     : PlatformSkinPanelState::OnlyForWatchingAds;
    return selected ? PlatformSkinPanelState::Selected : PlatformSkinPanelState::Available;
}

void PlatformSkinPanelHandler::Init(const PlatformSkin& skin, PlatformSkinPanelState state,
                                    const Engine::Sprite& preview)
{
    _state = state;
    if (auto* image = _widgets.PlatformSkinPreview.Get())
    {
        image->SetSprite(preview);
        // A skin without a preview hides the image object instead of showing an empty picture.
        image->Object().SetActive(preview != nullptr);
    }
    if (auto* name = _widgets.PlatformSkinNameText.Get())
        name->SetText(skin.DisplayedName);
    if (auto* price = _widgets.PriceHardCurrency.Get())
        price->SetText(std::to_string(skin.HardCurrencyPrice));
    // All three buttons are hidden first, so a panel set up again for another state keeps no
    // button from the last one.
    for (auto* button :
         {_widgets.SelectButton.Get(), _widgets.BuyHardCurrencyButton.Get(), _widgets.BuyFreeAdsButton.Get()})
        if (button)
            button->Object().SetActive(false);
    auto showSelect = [this](const char* term, bool interactable)
    {
        if (auto* select = _widgets.SelectButton.Get())
        {
            select->Object().SetActive(true);
            select->SetInteractable(interactable);
        }
        if (auto* label = _widgets.SelectButtonTextLocalize.Get())
            label->SetTerm(term);
    };
    switch (state)
    {
    case PlatformSkinPanelState::OnlyForHardCurrency:
        if (auto* buy = _widgets.BuyHardCurrencyButton.Get())
            buy->Object().SetActive(true);
        break;
    case PlatformSkinPanelState::Available:
        showSelect("SkinsShop_Select", true);
        break;
    case PlatformSkinPanelState::Selected:
        // Uses the same button as Available, but disabled and relabelled, so the current skin
        // can't be selected again.
        showSelect("SkinsShop_Selected", false);
        break;
    case PlatformSkinPanelState::OnlyForWatchingAds:
        if (auto* ad = _widgets.BuyFreeAdsButton.Get())
            ad->Object().SetActive(true);
        break;
    // A value outside the enum is logged and still leaves a usable select button.
    default:
        Engine::Log::Error("Unknown CurrentPlatformSkinShopPanelState: {0}", int(state));
        showSelect("SkinsShop_Select", true);
        break;
    }
}

Engine::Button* PlatformSkinPanelHandler::VisibleActionButton() const
{
    // Init shows at most one of these, so their order doesn't matter. ActiveSelf reads the
    // button's own flag, so a hidden parent doesn't change the answer. Callers must handle null
    // when no button is active.
    for (auto* button :
         {_widgets.SelectButton.Get(), _widgets.BuyHardCurrencyButton.Get(), _widgets.BuyFreeAdsButton.Get()})
        if (button && button->Object().ActiveSelf())
            return button;
    return nullptr;
}

} // namespace ZembraClicker
