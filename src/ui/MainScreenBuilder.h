#pragma once
// Builds the main screen over the board by composing its parts: the head-up display (the top and
// bottom panels inside the safe area), the popup parent with its grey background and every popup
// window, the warning banner, the spinner and the local video card. Each part lays itself out and
// wires its own buttons; here only the buttons that open another part are wired. Every button
// gets a stable name that scenarios tap as "ui:NAME"; shop rows are "shop:LEVEL".
#include "ui/RoomScreenBuilder.h"
#include "ui/UiBuilder.h"

namespace Engine
{
class Runtime;
class Scene;
} // namespace Engine

namespace ZembraClicker
{

class AdsVideoCard;
class MapWindowHandler;
class RoomItemSelectorWindowHandler;
class RoomQuestsWindowHandler;
class FreeGameItemUpgradeWindowHandler;
class InfoMessageWindowHandler;
class LevelUpWindowHandler;
class MainScreenTimersHandler;
class MainUiCanvasHandler;
class NewMaxLevelGameItemReachedWindowHandler;
class OfflineEarningsWindow;
class RateUsWindowHandler;
class SettingsWindowHandler;
class ShopWindowHandler;
class SideMenuWindowHandler;
class SpinnerPopupHandler;
class ShowOrHideBasedOnMaxGameItemLevel;

class MainScreenBuilder
{
public:
    struct MainScreen
    {
        MainUiCanvasHandler& mainUi;
        MainScreenTimersHandler& timers;
        InfoMessageWindowHandler& info;
        SpinnerPopupHandler& spinner;
        SideMenuWindowHandler& sideMenu;
        SettingsWindowHandler& settings;
        RateUsWindowHandler& rateUs;
        ShopWindowHandler& shop;
        OfflineEarningsWindow& offlineEarnings;
        NewMaxLevelGameItemReachedWindowHandler& newMaxLevel;
        FreeGameItemUpgradeWindowHandler& upgradeOffer;
        LevelUpWindowHandler& levelUp;
        AdsVideoCard& adCard;
        // Elements shown only from a highest item level on (the boost button).
        ShowOrHideBasedOnMaxGameItemLevel& boostButtonGate;
        // The money label of the top panel (the one that punches on every payment).
        Engine::Text& moneyText;
        // The room screen, its two windows and the map.
        RoomScreenBuilder::Parts rooms;
        RoomItemSelectorWindowHandler& roomItemSelector;
        RoomQuestsWindowHandler& roomQuests;
        MapWindowHandler& map;
    };

    // Builds inside the scene (call within a BuildScope) and registers the control names.
    static MainScreen Build(Engine::Runtime& runtime, Engine::Scene& scene, UiBuilder::SpriteSource sprites);
};

} // namespace ZembraClicker
