#pragma once
// One tile of the skins shop's platform list: the platform's picture, its name and the one
// action its state offers (buy for gems, watch a video, select, or the greyed "Selected").
#include "engine/base/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <string>

namespace Engine
{
class Button;
class Image;
class LocalizedText;
class Text;
} // namespace Engine

namespace ZembraClicker
{

struct PlatformSkin;

class PlatformSkinPanelHandler : public Engine::Component
{
public:
    enum class PlatformSkinPanelState
    {
        OnlyForHardCurrency = 0,
        Available = 1,
        Selected = 2,
        OnlyForWatchingAds = 3
    };

    // A free skin nobody owns yet is the one a video unlocks.
    static PlatformSkinPanelState StateFor(bool owned, bool selected, int hardCurrencyPrice);

    struct Widgets
    {
        Engine::Handle<Engine::Image> PlatformSkinPreview;
        Engine::Handle<Engine::Text> PlatformSkinNameText;
        Engine::Handle<Engine::Text> PriceHardCurrency;
        Engine::Handle<Engine::Button> SelectButton;
        Engine::Handle<Engine::LocalizedText> SelectButtonTextLocalize;
        Engine::Handle<Engine::Button> BuyHardCurrencyButton;
        Engine::Handle<Engine::Button> BuyFreeAdsButton;
    };
    void SetWidgets(Widgets widgets) { _widgets = std::move(widgets); }
    const Widgets& GetWidgets() const { return _widgets; }

    void Init(const PlatformSkin& skin, PlatformSkinPanelState state, const Engine::Sprite& preview);
    PlatformSkinPanelState CurrentPlatformSkinShopPanelState() const { return _state; }
    // The button the tile offers now.
    Engine::Button* VisibleActionButton() const;

private:
    Widgets _widgets;
    PlatformSkinPanelState _state = PlatformSkinPanelState::Available;
};

} // namespace ZembraClicker
