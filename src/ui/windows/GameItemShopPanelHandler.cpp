/*
 * Draws one creature's shop panel from values its owner has placed in the panel's fields, then
 * shows the button that fits the panel's state. Init does the full drawing and must run after
 * those fields are filled; UpdatePrice and SetAffordable make small changes afterwards. The state
 * kept by Init decides whether SetAffordable may act. SetActions attaches the click handlers
 * separately, and VisibleActionButton reports which button is currently shown.
 */
#include "ui/windows/GameItemShopPanelHandler.h"

#include "engine/base/Log.h"
#include "engine/content/LocalizedText.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

#include <cmath>

namespace ZembraClicker
{

namespace
{
// Switches the whole object that carries the component, so a button disappears together with its
// children. An empty handle is ignored.
template <typename T> void Show(const Engine::Handle<T>& handle, bool shown)
{
    if (auto* component = handle.Get())
        component->Object().SetActive(shown);
}

void SetText(const Engine::Handle<Engine::Text>& text, const std::string& value)
{
    if (auto* t = text.Get())
        t->SetText(value);
}
} // namespace

// Turns a price multiplier into a badge text: 0.75 gives "-25%". Zero, negative values and
// anything from 0.99 up give an empty text, which Init takes as no discount, so "-0%" cannot
// appear.
std::string GameItemShopPanelHandler::DiscountText(float multiplier)
{
    if (multiplier <= 0.0f || multiplier >= 0.99f)
        return "";
    // Rounding absorbs the float's error: 0.8f is stored slightly above 0.8, the result is just
    // under 20, and cutting it off would show 19.
    return "-" + std::to_string(std::lround(100.0 - static_cast<double>(multiplier) * 100.0)) + "%";
}

void GameItemShopPanelHandler::Init(GameItemShopPanelState state)
{
    _state = state;
    Engine::SkeletonGraphic* picture = _widgets.ItemSkeletonView.Get();
    if (picture)
    {
        picture->SetSkeletonData(ItemSkeletonData, ItemSkeletonAtlas);
        picture->PlayLooping("idle");
    }
    SetText(_widgets.Name, NameValue);
    if (auto* level = _widgets.LevelLocalizationParamsManager.Get())
        level->SetParameterValue("LEVEL", std::to_string(LevelValue));
    SetText(_widgets.Price, PriceValue);
    SetText(_widgets.PriceFake, PriceValue);
    SetText(_widgets.PriceHardCurrency, PriceHardCurrencyValue);
    // The sliders serve as gauges here; setting them without notifying keeps a redraw from being
    // taken for a change of value.
    if (auto* slider = _widgets.SpeedSlider.Get())
        slider->SetValueWithoutNotify(SpeedSliderValue);
    if (auto* slider = _widgets.EarningsSlider.Get())
        slider->SetValueWithoutNotify(EarningsSliderValue);

    const std::string discount = DiscountText(ShopDiscountUpgradeMultiplier);
    SetText(_widgets.ShopDiscountText, discount);
    // The label's parent is switched, so the badge around the text goes away with it when there is
    // no discount.
    if (auto* text = _widgets.ShopDiscountText.Get())
        if (auto* parent = text->Object().Parent())
            parent->SetActive(!discount.empty());

    // A panel can be drawn again in another state, so everything a state may switch on is cleared
    // first, and the picture's colour and speed are restored. Without this, a panel that was
    // Hidden would stay black and frozen after being revealed.
    Show(_widgets.BuyButton, false);
    Show(_widgets.BuyButtonFake, false);
    Show(_widgets.BuyHardCurrencyButton, false);
    Show(_widgets.BuyUnavailableButton, false);
    Show(_widgets.BuyFreeAdsButton, false);
    if (auto* overlay = _widgets.UnavailableTabObjects.Get())
        overlay->SetActive(false);
    if (picture)
    {
        picture->SetColor(Engine::Color::White());
        picture->SetTimeScale(1.0f);
    }

    switch (state)
    {
    case GameItemShopPanelState::Default:
        Show(_widgets.BuyButton, true);
        break;
    case GameItemShopPanelState::OnlyForHardCurrency:
        Show(_widgets.BuyHardCurrencyButton, true);
        break;
    case GameItemShopPanelState::OpenedButLocked:
        Show(_widgets.BuyUnavailableButton, true);
        break;
    case GameItemShopPanelState::Hidden:
        if (auto* overlay = _widgets.UnavailableTabObjects.Get())
            overlay->SetActive(true);
        // Replaces the real name written above, which is why the switch has to come after the
        // general filling. The speed gauge is emptied below for the same reason.
        SetText(_widgets.Name, std::string(HiddenName));
        if (picture)
        {
            // Black tint and zero time scale turn the creature into a still silhouette.
            picture->SetColor(Engine::Color::Black());
            picture->SetTimeScale(0.0f);
        }
        if (auto* slider = _widgets.SpeedSlider.Get())
            slider->SetValueWithoutNotify(0.0f);
        Show(_widgets.BuyUnavailableButton, true);
        break;
    case GameItemShopPanelState::OnlyForWatchingAds:
        Show(_widgets.BuyFreeAdsButton, true);
        break;
    default:
        // An unlisted value is logged and drawn with the ordinary buy button, so the panel is not
        // left without one.
        Engine::Log::Error("Unknown GameItemShopPanelState: " + std::to_string(static_cast<int>(state)));
        Show(_widgets.BuyButton, true);
        break;
    }
}

void GameItemShopPanelHandler::UpdatePrice(const std::string& newPrice)
{
    // Stored as well as shown, so a later Init draws the new price and not the old one. The hard
    // currency price is separate and stays as it is.
    PriceValue = newPrice;
    SetText(_widgets.Price, newPrice);
    SetText(_widgets.PriceFake, newPrice);
}

void GameItemShopPanelHandler::SetAffordable(bool enoughMoney)
{
    // Other states show a different button, and going on would put a buy button beside it. Init
    // always starts Default with the real button, so affordability has to be applied again after
    // each Init.
    if (_state != GameItemShopPanelState::Default)
        return;
    Show(_widgets.BuyButton, enoughMoney);
    Show(_widgets.BuyButtonFake, !enoughMoney);
}

void GameItemShopPanelHandler::SetActions(std::function<void()> buy, std::function<void()> buyForHardCurrency,
                                          std::function<void()> buyForAds)
{
    _buy = {};
    _buyForHardCurrency = {};
    _buyForAds = {};
    if (auto* button = _widgets.BuyButton.Get())
        _buy = Engine::Subscription(button->onClick, std::move(buy));
    if (auto* button = _widgets.BuyHardCurrencyButton.Get())
        _buyForHardCurrency = Engine::Subscription(button->onClick, std::move(buyForHardCurrency));
    if (auto* button = _widgets.BuyFreeAdsButton.Get())
        _buyForAds = Engine::Subscription(button->onClick, std::move(buyForAds));
}

Engine::Button* GameItemShopPanelHandler::VisibleActionButton() const
{
    for (const auto* handle : {&_widgets.BuyButton, &_widgets.BuyButtonFake, &_widgets.BuyHardCurrencyButton,
                               &_widgets.BuyFreeAdsButton, &_widgets.BuyUnavailableButton})
        if (auto* button = handle->Get(); button && button->Object().ActiveSelf())
            return button;
    return nullptr;
}

} // namespace ZembraClicker
