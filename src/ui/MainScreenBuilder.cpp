/*
 * Puts together the object tree of the main screen, connects the buttons that open other parts and
 * returns references to the results for later set-up. Creation order carries meaning: a sibling
 * made later draws over the earlier ones. Widgets for the head-up display are gathered in one
 * local struct, filled by several builders and moved into the canvas handler once complete. Button
 * callbacks hold handles rather than references and test them on a press. Control names collect in
 * a shared map through the builder's listener, and the same map answers the "ui" lookups
 * afterwards.
 */
#include "ui/MainScreenBuilder.h"

#include "engine/base/Log.h"
#include "engine/content/Localization.h"
#include "engine/motion/SpriteEmitter.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Automation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/SafeArea.h"
#include "services/AdsVideoCard.h"
#include "ui/CrossPromoAttentionHandler.h"
#include "ui/FlyingBonusUfoHandler.h"
#include "ui/MainScreenBottomPanel.h"
#include "ui/MainScreenSpeedBoostRewardIndicator.h"
#include "ui/MainScreenTimersHandler.h"
#include "ui/MainScreenTopPanel.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/NumberedRowControls.h"
#include "ui/SaveStatusBanner.h"
#include "ui/ShowOrHideBasedOnMaxGameItemLevel.h"
#include "ui/SkinsShopAttentionHandler.h"
#include "ui/TimeWarpAttentionHandler.h"
#include "ui/TimedRewardIndicators.h"
#include "ui/UiTipsHandler.h"
#include "ui/windows/AchievementsWindowHandler.h"
#include "ui/windows/BonusEffectSplashScreenWindowHandler.h"
#include "ui/windows/CrossPromoWindowHandler.h"
#include "ui/windows/DailyRewardsWindow.h"
#include "ui/windows/FlyingBonusUfoWindow.h"
#include "ui/windows/FreeGameItemUpgradeWindowHandler.h"
#include "ui/windows/FreeGoldTimedWindow.h"
#include "ui/windows/HardCurrencyForAdsWindowHandler.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/LevelUpWindowHandler.h"
#include "ui/windows/LuckySpinWindow.h"
#include "ui/windows/MapWindowHandler.h"
#include "ui/windows/NewMaxLevelGameItemReachedWindowHandler.h"
#include "ui/windows/OfflineEarningsWindow.h"
#include "ui/windows/RateUsWindowHandler.h"
#include "ui/windows/RoomItemSelectorWindowHandler.h"
#include "ui/windows/RoomQuestsWindowHandler.h"
#include "ui/windows/SettingsWindowHandler.h"
#include "ui/windows/ShopWindowHandler.h"
#include "ui/windows/SideMenuWindowHandler.h"
#include "ui/windows/SkinsShopWindowHandler.h"
#include "ui/windows/SpeedBoostWindowHandler.h"
#include "ui/windows/SpinnerPopupHandler.h"
#include "ui/windows/TimewarpBoostWindowHandler.h"
#include "ui/windows/TournamentRewardWindowHandler.h"
#include "ui/windows/TournamentWindowHandler.h"
#include "ui/windows/WarningPopupHandler.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace ZembraClicker
{

using Engine::Color;
using Engine::GameObject;

namespace
{
// A higher order draws over a lower one: the spinner at 50 covers the display at 10, and the video
// card at 60 covers both.
constexpr int HudCanvasOrder = 10;
constexpr int SpinnerCanvasOrder = 50;
constexpr int AdCardCanvasOrder = 60;
// Shades are plain colour: an image without a sprite fills its rect.
constexpr Color PopupShadeColor = Color::FromRgb(0x120a1e).WithAlpha(0.62f);
// Far denser than the popup shade, 0.96 against 0.62, so the screen behind the card hardly shows
// through.
constexpr Color AdCardShadeColor = Color::FromRgb(0x0c0716).WithAlpha(0.96f);

using ControlMap = std::map<std::string, Engine::Handle<GameObject>, std::less<>>;

// Makes a separate root with its own canvas, so the sorting order decides what it covers, not its
// place among the scene's objects.
GameObject& OverlayCanvas(Engine::Scene& scene, const std::string& name, int order)
{
    GameObject& root = scene.CreateRoot(name);
    Engine::RectTransform::Of(root);
    root.AddComponent<Engine::Canvas>().SetSortingOrder(order);
    return root;
}

// The panels, the flying bonus and the room parts are built on this object. The hint, effect and
// popup layers hang on the canvas itself, so they fill it beyond the safe area too.
GameObject& SafeAreaOf(GameObject& canvas)
{
    auto& rect = Engine::RectTransform::Of(canvas.CreateChild("SafeArea"));
    rect.Stretch();
    rect.Object().AddComponent<Engine::SafeArea>();
    return rect.Object();
}

// The local network's full-screen "video": a card with a countdown and a close button.
AdsVideoCard& BuildAdCard(const UiBuilder& ui, GameObject& canvas)
{
    // The shade is an image on the root itself, so it draws behind the rays, the icon and the
    // texts, which are its children.
    auto& root = UiBuilder::Fill(canvas, "AdVideoCard");
    root.Object().AddComponent<Engine::Image>().SetColor(AdCardShadeColor);
    auto& card = root.Object().AddComponent<AdsVideoCard>();
    ui.Image(root.Object(), "Rays", "EffectRays", {0.5f, 0.5f}, {0.0f, 180.0f}, {900.0f, 900.0f},
             UiBuilder::Gold.WithAlpha(0.35f));
    ui.Image(root.Object(), "Icon", "IconAd", {0.5f, 0.5f}, {0.0f, 180.0f}, {360.0f, 360.0f});
    UiBuilder::Label(root.Object(), "Title", "Video ad", 84.0f, {0.5f, 0.5f}, {0.0f, 520.0f},
                     {900.0f, 120.0f});
    auto& reward = UiBuilder::Label(root.Object(), "Reward", "", 44.0f, {0.5f, 0.5f}, {0.0f, -110.0f},
                                    {900.0f, 70.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
    auto& countdown = UiBuilder::Label(root.Object(), "Countdown", "", 150.0f, {0.5f, 0.5f}, {0.0f, -300.0f},
                                       {400.0f, 200.0f});
    auto& close = ui.Button(root.Object(), "AdCardCloseButton", "ButtonClose", "", {1.0f, 1.0f},
                            {-110.0f, -160.0f}, {130.0f, 130.0f});
    // The card is given the three parts that it works with; the rays, the icon and the title are
    // fixed decoration and need no reference.
    card.Init(countdown, reward, close);
    root.Object().SetActive(false);
    return card;
}

// "shop:LEVEL" is the visible action button of that level's row, scrolled into view.
void RegisterShopRows(Engine::Automation& automation, const Engine::Handle<ShopWindowHandler>& shop)
{
    // The callback scrolls before it asks for the row, so the button it returns is already in view
    // for the tap. A level without a row gives null instead of a control.
    NumberedRowControls::Register<ShopWindowHandler>(
        automation, "shop", shop,
        [](ShopWindowHandler& window, int level) -> Engine::Component*
        {
            window.ScrollToLevel(level);
            auto* row = window.RowForLevel(level);
            return row ? row->VisibleActionButton() : nullptr;
        });
}
// "quest:ID" is the claim button of that quest's row in the quests window.
void RegisterQuestRows(Engine::Automation& automation,
                       const Engine::Handle<AchievementsWindowHandler>& window)
{
    NumberedRowControls::Register<AchievementsWindowHandler>(
        automation, "quest", window,
        [](AchievementsWindowHandler& quests, int id) -> Engine::Component*
        {
            // This callback does no scrolling of its own. Null comes back both when the quest has
            // no row and when the row's button handle is empty.
            auto* row = quests.RowForQuest(id);
            return row ? row->GetWidgets().ClaimRewardButton.Get() : nullptr;
        });
}
} // namespace

// Runs in stages: the display and its panels, the layers over it, the windows, the overlay
// canvases, then the wiring and the control names. Wiring comes late because a callback needs
// handles to windows that must exist first. The returned references point at objects owned by the
// scene, so they must not be used after it is gone.
MainScreenBuilder::MainScreen MainScreenBuilder::Build(Engine::Runtime& runtime, Engine::Scene& scene,
                                                       UiBuilder::SpriteSource sprites)
{
    // Shared ownership keeps the map alive after this function returns. The listener and the
    // automation callback both hold it, and the listener is also returned as registerControl, so
    // names added later are found as well.
    auto controls = std::make_shared<ControlMap>();
    // A name is assigned, not inserted: a second control with the same name replaces the first in
    // the lookup.
    const UiBuilder::ControlListener addControl = [controls](const std::string& name, GameObject& control)
    { (*controls)[name] = control.GetHandle(); };
    // The sprite source is moved away here. The listener is not, because it is returned at the
    // end.
    UiBuilder ui(std::move(sprites), addControl);

    GameObject& canvas = OverlayCanvas(scene, "MainUiCanvas", HudCanvasOrder);
    // The handler is created early but has no widgets until SetWidgets below, so nothing in
    // between may count on them.
    auto& mainUi = canvas.AddComponent<MainUiCanvasHandler>();
    auto& timers = canvas.AddComponent<MainScreenTimersHandler>();
    GameObject& safe = SafeAreaOf(canvas);
    MainUiCanvasHandler::Widgets widgets;
    MainScreenTopPanel::Parts top = MainScreenTopPanel::Build(ui, safe, widgets);
    MainScreenBottomPanel::Parts bottom = MainScreenBottomPanel::Build(ui, safe, widgets);
    // The flying bonus crosses over the board, under every window.
    auto& flyingBonus = FlyingBonusUfoHandler::Build(ui, safe);
    RoomScreenBuilder::Parts rooms = RoomScreenBuilder::Build(ui, scene, safe);
    widgets.RoomUiCanvas = rooms.roomUiCanvas.GetHandle();
    widgets.ObjectsToDisableWhenInRoom = {rooms.roomsButton.Object().GetHandle(),
                                          rooms.mapButton.Object().GetHandle()};
    // Parts does not carry the panel, so it is reached as the shop button's parent. Disabling it
    // in the room takes the shop and the boost away together.
    if (GameObject* bottomPanel = bottom.shopButton.Object().Parent())
        widgets.ObjectsToDisableWhenInRoom.push_back(bottomPanel->GetHandle());
    widgets.NewMapAvailableIndicator = rooms.newMapIndicator.GetHandle();

    // The idle hint's hand, then effects, popups and the warning banner, in drawing order.
    auto& hintLayer = UiBuilder::Fill(canvas, "HintLayer");
    auto& tips = hintLayer.Object().AddComponent<UiTipsHandler>();
    auto& cursor = ui.Image(hintLayer.Object(), "HintCursor", "HandCursor", {0.5f, 0.5f}, {0.0f, 0.0f},
                            {170.0f, 170.0f});
    // The fingertip is the picture's top-left part: it lands on what the hint points at.
    Engine::RectTransform::Of(cursor.Object()).SetPivot({0.3f, 0.85f});
    // The hand must not take part in hit tests, or it would catch the tap meant for the thing it
    // points at.
    cursor.SetRaycastTarget(false);
    cursor.Object().SetActive(false);
    // Made after the hint layer and before the popups, so effects pass over the hand but under the
    // windows.
    widgets.EffectsLayer = UiBuilder::Fill(canvas, "EffectsLayer").Object().GetHandle();
    // The save's strip lasts, so it stays under the windows rather than over their headings.
    auto& saveStatus = SaveStatusBanner::Build(ui, canvas);
    GameObject& popups = UiBuilder::Fill(canvas, "PopupWindowsParent").Object();
    widgets.PopupWindowsParent = popups.GetHandle();
    // Coins and gems fly over the window that paid them; the bonus banner and warnings stay on top.
    GameObject& rewardFx = UiBuilder::Fill(canvas, "RewardFxLayer").Object();
    // The emitters take their descriptions and sprites from the world's content once it is loaded.
    auto emitter = [&rewardFx](const char* name)
    {
        // Gives each emitter its own child that fills the reward layer. The layer was made after
        // the popup parent, which puts it over the windows.
        return UiBuilder::Fill(rewardFx, name)
            .Object()
            .AddComponent<Engine::SpriteEmitter>()
            .GetHandle<Engine::SpriteEmitter>();
    };
    widgets.SoftCurrencyEmitter = emitter("FlyingCoins");
    widgets.HardCurrencyEmitter = emitter("FlyingGems");
    widgets.LandingBurstEmitter = emitter("LandingStars");
    // The shade must be the first child of the popup parent, so that the windows built after it
    // lie in front and are not dimmed. It starts hidden, since no window is up yet.
    auto& grey =
        UiBuilder::Fill(popups, "GreyBackgroundWhenPopupWindowsAreUp").Object().AddComponent<Engine::Image>();
    grey.SetColor(PopupShadeColor);
    grey.Object().SetActive(false);
    widgets.GreyBackgroundWhenPopupWindowsAreUp = grey.Object().GetHandle();

    // Windows, back to front.
    auto& shop = ShopWindowHandler::Build(ui, popups);
    // The windows share one parent, so moving a line in this list changes which window covers
    // which when two are open.
    auto& skinsShop = SkinsShopWindowHandler::Build(ui, popups);
    auto& speedBoost = SpeedBoostWindowHandler::Build(ui, popups);
    auto& timeWarps = TimewarpBoostWindowHandler::Build(ui, popups);
    auto& levelUp = LevelUpWindowHandler::Build(ui, popups);
    auto& newMaxLevel = NewMaxLevelGameItemReachedWindowHandler::Build(ui, popups);
    auto& upgradeOffer = FreeGameItemUpgradeWindowHandler::Build(ui, popups);
    auto& offline = OfflineEarningsWindow::Build(ui, popups);
    auto& tournament = TournamentWindowHandler::Build(ui, popups);
    auto& dailyRewards = DailyRewardsWindow::Build(ui, popups);
    auto& tournamentReward = TournamentRewardWindowHandler::Build(ui, popups);
    auto& rateUs = RateUsWindowHandler::Build(ui, popups);
    auto& crossPromo = CrossPromoWindowHandler::Build(ui, popups);
    auto& settings = SettingsWindowHandler::Build(ui, popups);
    auto& achievements = AchievementsWindowHandler::Build(ui, popups);
    auto& freeGold = FreeGoldTimedWindow::Build(ui, popups);
    auto& hardCurrencyForAds = HardCurrencyForAdsWindowHandler::Build(ui, popups);
    auto& luckySpin = LuckySpinWindow::Build(ui, popups);
    auto& flyingBonusWindow = FlyingBonusUfoWindow::Build(ui, popups);
    auto& sideMenu = SideMenuWindowHandler::Build(ui, popups);
    // This needs both the menu button and the side menu, so it has to follow the side menu's own
    // Build. Its spin badge must still reach the widgets before they are moved.
    TimedRewardIndicators::Parts rewardIndicators =
        TimedRewardIndicators::Build(ui, top.menuButton.Object(), sideMenu.Object());
    widgets.FreeSpinAvailableIndicator = rewardIndicators.spinBadge.GetHandle();
    auto& localization = runtime.Service<Engine::Localization>();
    auto& roomItemSelector = RoomItemSelectorWindowHandler::Build(ui, popups);
    auto& roomQuests = RoomQuestsWindowHandler::Build(ui, popups);
    auto& map = MapWindowHandler::Build(ui, popups);
    // The marker belongs to the room parts and the window to the popups; this is the first point
    // where both exist.
    map.SetAttention(rooms.mapAttention);
    // The default text is looked up here, during the build, and handed over as a finished string.
    auto& info = InfoMessageWindowHandler::Build(
        ui, popups, localization.Get(std::string(InfoMessageWindowHandler::DefaultTextTerm)));
    // Built on the canvas, not in the popup parent, and after the reward layer: the splash covers
    // the windows and the flying coins, and the warning banner made next covers the splash.
    auto& bonusSplash = BonusEffectSplashScreenWindowHandler::Build(ui, canvas);
    // The banner sits above every window.
    widgets.WarningPopup = WarningPopupHandler::Build(ui, canvas).GetHandle<WarningPopupHandler>();

    // The spinner and the video card draw over everything.
    auto& spinner = SpinnerPopupHandler::Build(ui, OverlayCanvas(scene, "SpinnerCanvas", SpinnerCanvasOrder));
    auto& adCard = BuildAdCard(ui, OverlayCanvas(scene, "AdCardCanvas", AdCardCanvasOrder));

    // The struct is empty of use from here on: a new widget has to be filled in above this line to
    // reach the handler.
    mainUi.SetWidgets(std::move(widgets));

    // The head-up display's buttons open the windows.
    Engine::Handle<ShopWindowHandler> shopHandle = shop.GetHandle<ShopWindowHandler>();
    // The menu is captured as a handle, so a press after the window is destroyed does nothing. A
    // press while it is open is ignored too, which keeps OpenWindow from running twice. The other
    // window buttons below follow the same pattern.
    top.menuButton.onClick.Subscribe(
        [menu = sideMenu.GetHandle<SideMenuWindowHandler>()]
        {
            if (auto* m = menu.Get(); m && !m->IsOpen())
                m->OpenWindow();
        });
    top.tournamentButton.onClick.Subscribe(
        [handle = tournament.GetHandle<TournamentWindowHandler>()]
        {
            if (auto* t = handle.Get(); t && !t->IsOpen())
                t->OpenWindow();
        });
    bottom.shopButton.onClick.Subscribe(
        [shopHandle]
        {
            if (auto* s = shopHandle.Get(); s && !s->IsOpen())
                s->OpenWindow();
        });
    // The handler receives a function instead of the window, so it passes on the reward type as
    // text and the splash does the parsing.
    mainUi.SetBonusSplash(
        [splash =
             bonusSplash.GetHandle<BonusEffectSplashScreenWindowHandler>()](const std::string& rewardType)
        {
            if (auto* s = splash.Get())
                s->Show(BonusEffectSplashScreenWindowHandler::ParseRewardType(rewardType));
        });
    bottom.boostButton.onClick.Subscribe(
        [boost = speedBoost.GetHandle<SpeedBoostWindowHandler>()]
        {
            if (auto* b = boost.Get(); b && !b->IsOpen())
                b->OpenWindow();
        });

    // Badges for windows never opened: the skins shop behind the menu, the time warps behind
    // the boost. Each shows from the start and hides for good once its window has been seen.
    std::vector<OpenedWindowAttentionHandler*> badges;
    // The last parameter serves just to pick T and is not read, which is why the calls pass a null
    // pointer cast to the wanted handler type.
    auto badge = [&]<typename T>(Engine::GameObject* button, const std::string& name, T*)
    {
        // Some buttons are looked up by name in the windows. When the lookup fails, no badge is
        // made and the list is shorter by one.
        if (!button)
            return;
        Engine::GameObject& mark = ui.Badge(*button, name, "BadgeAttention");
        mark.SetActive(true);
        // The list keeps base pointers, so badges of different kinds can be given the player state
        // in one loop. The scene owns the components.
        badges.push_back(&mark.AddComponent<T>());
        // Just the skins shop is told about its markers here. The test is made at compile time, so
        // the call is left out for the other badge types.
        if constexpr (std::is_same_v<T, SkinsShopAttentionHandler>)
            skinsShop.AddAttentionMarker(mark);
    };
    badge(&top.menuButton.Object(), "SkinsShopAttention", static_cast<SkinsShopAttentionHandler*>(nullptr));
    // The gear's corners carry the quest, spin and gold badges and its lower left meets the next
    // level's badge: the skins' stands on its left side.
    if (Engine::GameObject* mark = top.menuButton.Object().FindChild("SkinsShopAttention"))
        Engine::RectTransform::Of(*mark).Place({0.0f, 0.5f}, {0.5f, 0.5f}, {-4.0f, -8.0f}, {58.0f, 58.0f});
    badge(sideMenu.Object().FindInDescendants("SideMenuSkinsButton"), "SkinsShopAttention",
          static_cast<SkinsShopAttentionHandler*>(nullptr));
    // Time warps are marked twice, like the skins: here on the way to the boost window, and below
    // on the button inside it.
    badge(&bottom.boostButton.Object(), "TimeWarpAttention", static_cast<TimeWarpAttentionHandler*>(nullptr));
    badge(sideMenu.Object().FindInDescendants("SideMenuMoreGamesButton"), "CrossPromoAttention",
          static_cast<CrossPromoAttentionHandler*>(nullptr));
    // The gem reward's marker sits on the other corner of the boost button.
    auto& rewardMark = ui.Image(bottom.boostButton.Object(), "SpeedBoostRewardIndicator", "BadgeReady",
                                {0.0f, 1.0f}, {18.0f, -18.0f}, {66.0f, 66.0f});
    // This marker can come and go with the reward, unlike the badges that hide for good. It
    // therefore stays out of the badge list and is returned in a field of its own.
    auto& boostRewardIndicator = rewardMark.Object().AddComponent<MainScreenSpeedBoostRewardIndicator>();
    rewardMark.Object().SetActive(false);
    badge(speedBoost.Object().FindInDescendants("SpeedBoostTimeWarpsButton"), "TimeWarpAttention",
          static_cast<TimeWarpAttentionHandler*>(nullptr));

    // One call both enters and leaves the room, so the rooms button and the back button share this
    // callback.
    auto toggleRoom = [mainUiHandle = mainUi.GetHandle<MainUiCanvasHandler>()]
    {
        if (auto* m = mainUiHandle.Get())
            m->MoveCameraToRoomScreenAndBack();
    };
    rooms.roomsButton.onClick.Subscribe(toggleRoom);
    rooms.backButton.onClick.Subscribe(toggleRoom);
    rooms.questsButton.onClick.Subscribe(
        [quests = roomQuests.GetHandle<RoomQuestsWindowHandler>()]
        {
            if (auto* q = quests.Get(); q && !q->IsOpen())
                q->OpenWindow();
        });
    rooms.mapButton.onClick.Subscribe(
        [mapHandle = map.GetHandle<MapWindowHandler>()]
        {
            if (auto* m = mapHandle.Get(); m && !m->IsOpen())
                m->OpenWindow();
        });

    // Control names for scripted sessions.
    auto& automation = runtime.Service<Engine::Automation>();
    automation.RegisterControl("ui",
                               [controls](std::string_view name) -> GameObject*
                               {
                                   // The map compares with std::less<>, so a string_view is
                                   // searched without building a string. An unknown name gives
                                   // null, and so does a control that has since been destroyed.
                                   auto it = controls->find(name);
                                   return it == controls->end() ? nullptr : it->second.Get();
                               });
    RegisterShopRows(automation, shopHandle);
    RegisterQuestRows(automation, achievements.GetHandle<AchievementsWindowHandler>());
    // The room screen registers its own names, with a handle to its controller.
    RoomScreenBuilder::RegisterControls(runtime, rooms.controller.GetHandle<RoomScreenController>());

    // The fields are filled by position, so this list must keep the order in which MainScreen
    // declares them. The badges are moved out last, when the lambda that fills them has done its
    // work.
    return {mainUi,
            timers,
            info,
            spinner,
            sideMenu,
            settings,
            rateUs,
            shop,
            offline,
            newMaxLevel,
            upgradeOffer,
            levelUp,
            adCard,
            freeGold,
            hardCurrencyForAds,
            luckySpin,
            flyingBonusWindow,
            flyingBonus,
            rewardIndicators.handler,
            bonusSplash,
            bottom.boostButtonGate,
            top.moneyText,
            achievements,
            tournament,
            tournamentReward,
            dailyRewards,
            skinsShop,
            speedBoost,
            timeWarps,
            tips,
            std::move(badges),
            boostRewardIndicator,
            addControl,
            rooms,
            roomItemSelector,
            roomQuests,
            map,
            saveStatus,
            crossPromo};
}

} // namespace ZembraClicker
