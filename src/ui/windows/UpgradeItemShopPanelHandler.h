#pragma once
// One row of the shop's upgrades tab: an upgrade's name and level, its description, a price and
// the button of its state (buy, owned or locked).
#include "engine/base/Handle.h"
#include "engine/scene/Component.h"
#include "foundation/BigInt.h"

namespace Engine
{
class Button;
class LocalizedText;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class UpgradeItemShopPanelHandler : public Engine::Component
{
public:
    enum class UpgradeItemShopPanelState
    {
        Default = 0,
        Owned = 1,
        Locked = 2
    };

    struct Widgets
    {
        Engine::Handle<Engine::LocalizedText> NameLocalizationParamsManager;
        Engine::Handle<Engine::LocalizedText> DescriptionLocalizationParamsManager;
        Engine::Handle<Engine::Text> Price;
        Engine::Handle<Engine::Button> BuyButton;
        Engine::Handle<Engine::Button> BuyOwnedButton;
        Engine::Handle<Engine::Button> BuyLockedButton;
    };
    void SetWidgets(Widgets widgets) { _widgets = std::move(widgets); }
    const Widgets& GetWidgets() const { return _widgets; }

    int Level = 0;
    BigInt PriceValue;

    void Init(UpgradeItemShopPanelState state);
    UpgradeItemShopPanelState CurrentUpgradeItemShopPanelState() const { return _state; }

private:
    Widgets _widgets;
    UpgradeItemShopPanelState _state = UpgradeItemShopPanelState::Default;
};

} // namespace ZembraClicker
