#pragma once
// Builds the main screen over the board: the head-up display (balances on top, shop, boost and
// menu buttons at the bottom, all inside the safe area), the popup parent with its grey
// background and every popup window, the warning banner, the spinner and the local video card.
// Every button gets a stable name that scenarios tap as "ui:NAME"; shop rows are "shop:LEVEL".
#include "ui/UiBuilder.h"

namespace Engine
{
class Runtime;
class Scene;
} // namespace Engine

namespace ZembraClicker
{

class AdsVideoCard;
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

// Where the main screen's own buttons sit, in design pixels: the bottom row from the safe
// area's bottom-left corner, the menu from its top-right corner. The board's buy button (500 x
// 230 at the bottom centre) and trash can (right, 233 up) share the bottom row.
namespace MainScreenLayout
{
inline constexpr Engine::Vec2 ShopCentre{120.0f, 150.0f};
inline constexpr float ShopDiameter = 170.0f;
inline constexpr Engine::Vec2 BoostCentre{120.0f, 330.0f};
inline constexpr float BoostDiameter = 140.0f;
inline constexpr Engine::Vec2 MenuCentreFromTopRight{-95.0f, -212.0f};
inline constexpr float MenuDiameter = 124.0f;
} // namespace MainScreenLayout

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
        // Settings toggles and version label, for the window's Init.
        Engine::GameObject& settingsMusicToggle;
        Engine::GameObject& settingsSfxToggle;
        Engine::Text& settingsVersion;
        // The money label of the top panel (the one that punches on every payment).
        Engine::Text& moneyText;
    };

    // Builds inside the scene (call within a BuildScope) and registers the control names.
    static MainScreen Build(Engine::Runtime& runtime, Engine::Scene& scene, UiBuilder::SpriteSource sprites);
};

} // namespace ZembraClicker
