#pragma once
// One row of the shop: a creature's picture, name, level, speed and earnings bars and the one
// way the player can get it now (money, gems, a video, or nothing yet). The shop fills the
// values and then calls Init with the row's state.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/content/SpriteAtlas.h"
#include "engine/scene/Component.h"
#include "engine/skeleton/SkeletonData.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Engine
{
class Button;
class LocalizedText;
class SkeletonGraphic;
class Slider;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class GameItemShopPanelHandler : public Engine::Component
{
public:
    enum class GameItemShopPanelState
    {
        Default = 0,
        OnlyForHardCurrency = 1,
        OpenedButLocked = 2,
        Hidden = 3,
        OnlyForWatchingAds = 4
    };
    static constexpr std::string_view HiddenName = "??????";

    // The row's widgets, made by the row template.
    struct Widgets
    {
        Engine::Handle<Engine::Text> Name;
        Engine::Handle<Engine::LocalizedText> LevelLocalizationParamsManager;
        Engine::Handle<Engine::Text> Price;
        Engine::Handle<Engine::Text> PriceFake;
        Engine::Handle<Engine::Text> PriceHardCurrency;
        Engine::Handle<Engine::Slider> SpeedSlider;
        Engine::Handle<Engine::Slider> EarningsSlider;
        Engine::Handle<Engine::SkeletonGraphic> ItemSkeletonView;
        Engine::Handle<Engine::Text> ShopDiscountText;
        Engine::Handle<Engine::GameObject> UnavailableTabObjects;
        Engine::Handle<Engine::Button> BuyButton;
        Engine::Handle<Engine::Button> BuyButtonFake;
        Engine::Handle<Engine::Button> BuyHardCurrencyButton;
        Engine::Handle<Engine::Button> BuyUnavailableButton;
        Engine::Handle<Engine::Button> BuyFreeAdsButton;
    };
    void SetWidgets(Widgets widgets) { _widgets = std::move(widgets); }
    const Widgets& GetWidgets() const { return _widgets; }

    // Values filled by the shop before Init.
    std::string NameValue;
    int LevelValue = 1;
    std::string PriceValue;
    std::string PriceHardCurrencyValue;
    float SpeedSliderValue = 0.0f;
    float EarningsSliderValue = 0.0f;
    std::shared_ptr<const Engine::SkeletonData> ItemSkeletonData;
    std::shared_ptr<const Engine::SpriteAtlas> ItemSkeletonAtlas;
    float ShopDiscountUpgradeMultiplier = 1.0f;

    void Init(GameItemShopPanelState state);
    void UpdatePrice(const std::string& newPrice);
    // Shows the money button or its greyed twin; only a row that sells for money has either.
    void SetAffordable(bool enoughMoney);
    // The listeners of the four action buttons are replaced, never added.
    void SetActions(std::function<void()> buy, std::function<void()> buyForHardCurrency,
                    std::function<void()> buyForAds);

    GameItemShopPanelState CurrentGameItemShopPanelState() const { return _state; }
    // The action button shown now (the money button or its twin, gems, ad or locked).
    Engine::Button* VisibleActionButton() const;
    // "-15%", or empty when the multiplier is no real discount.
    static std::string DiscountText(float multiplier);

private:
    Widgets _widgets;
    GameItemShopPanelState _state = GameItemShopPanelState::Default;
    Engine::Subscription _buy;
    Engine::Subscription _buyForHardCurrency;
    Engine::Subscription _buyForAds;
};

} // namespace ZembraClicker
