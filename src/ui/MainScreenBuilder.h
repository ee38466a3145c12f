#pragma once
// Builds the main screen over the board by composing its parts: the head-up display (the top and
// bottom panels inside the safe area), the popup parent with its grey background and every popup
// window, the warning banner, the spinner and the local video card. Each part lays itself out and
// wires its own buttons; here only the buttons that open another part are wired. Every button
// gets a stable name that scenarios tap as "ui:NAME"; shop rows are "shop:LEVEL".
#include "ui/RoomScreenBuilder.h"
#include "ui/UiBuilder.h"

#include <vector>

namespace Engine
{
class Runtime;
class Scene;
} // namespace Engine

namespace ZembraClicker
{

class AchievementsWindowHandler;
class AdsVideoCard;
class BonusEffectSplashScreenWindowHandler;
class FlyingBonusUfoHandler;
class FlyingBonusUfoWindow;
class FreeGoldTimedWindow;
class HardCurrencyForAdsWindowHandler;
class LuckySpinWindow;
class TimedRewardIndicators;
class DailyRewardsWindow;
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
class CrossPromoWindowHandler;
class RateUsWindowHandler;
class SettingsWindowHandler;
class SkinsShopWindowHandler;
class SpeedBoostWindowHandler;
class TimewarpBoostWindowHandler;
class UiTipsHandler;
class MainScreenSpeedBoostRewardIndicator;
class OpenedWindowAttentionHandler;
class SaveStatusBanner;
class ShopWindowHandler;
class SideMenuWindowHandler;
class SpinnerPopupHandler;
class TournamentRewardWindowHandler;
class TournamentWindowHandler;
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
        // The timed rewards: their windows, their badges and timers, the flying bonus, the banner.
        FreeGoldTimedWindow& freeGold;
        HardCurrencyForAdsWindowHandler& hardCurrencyForAds;
        LuckySpinWindow& luckySpin;
        FlyingBonusUfoWindow& flyingBonusWindow;
        FlyingBonusUfoHandler& flyingBonus;
        TimedRewardIndicators& rewardIndicators;
        BonusEffectSplashScreenWindowHandler& bonusSplash;
        // Elements shown only from a highest item level on (the boost button).
        ShowOrHideBasedOnMaxGameItemLevel& boostButtonGate;
        // The money label of the top panel (the one that punches on every payment).
        Engine::Text& moneyText;
        AchievementsWindowHandler& achievements;
        TournamentWindowHandler& tournament;
        TournamentRewardWindowHandler& tournamentReward;
        DailyRewardsWindow& dailyRewards;
        SkinsShopWindowHandler& skinsShop;
        SpeedBoostWindowHandler& speedBoost;
        TimewarpBoostWindowHandler& timeWarps;
        // The idle hint and its hand, above the board and below every window.
        UiTipsHandler& tips;
        // The never-opened-window badges, to be given the player state.
        std::vector<OpenedWindowAttentionHandler*> badges;
        // Lit on the boost button while the boost window's gem reward can be won.
        MainScreenSpeedBoostRewardIndicator& boostRewardIndicator;
        // Adds a control of a part built later (the developer panel) to the "ui:" names.
        UiBuilder::ControlListener registerControl;
        // The room screen, its two windows and the map.
        RoomScreenBuilder::Parts rooms;
        RoomItemSelectorWindowHandler& roomItemSelector;
        RoomQuestsWindowHandler& roomQuests;
        MapWindowHandler& map;
        // What became of the save, while the player needs to know.
        SaveStatusBanner& saveStatus;
        // The more-games window behind the side menu.
        CrossPromoWindowHandler& crossPromo;
    };

    // Builds inside the scene (call within a BuildScope) and registers the control names.
    static MainScreen Build(Engine::Runtime& runtime, Engine::Scene& scene, UiBuilder::SpriteSource sprites);
};

} // namespace ZembraClicker
