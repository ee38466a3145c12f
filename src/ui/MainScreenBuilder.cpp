#include "ui/MainScreenBuilder.h"

#include "engine/scene/Automation.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/SafeArea.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "services/AdsVideoCard.h"
#include "ui/windows/FreeGameItemUpgradeWindowHandler.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/LevelUpWindowHandler.h"
#include "ui/MainScreenTimersHandler.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/NewMaxLevelGameItemReachedWindowHandler.h"
#include "ui/windows/OfflineEarningsWindow.h"
#include "ui/windows/RateUsWindowHandler.h"
#include "ui/windows/SettingsWindowHandler.h"
#include "ui/windows/ShopWindowHandler.h"
#include "ui/ShowOrHideBasedOnMaxGameItemLevel.h"
#include "ui/windows/SideMenuWindowHandler.h"
#include "ui/windows/SpinnerPopupHandler.h"
#include "ui/windows/WarningPopupHandler.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace ZembraClicker
{

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;

namespace
{
constexpr int HudCanvasOrder = 10;
constexpr int SpinnerCanvasOrder = 50;
constexpr int AdCardCanvasOrder = 60;

using ControlMap = std::map<std::string, Engine::Handle<GameObject>, std::less<>>;

GameObject& OverlayCanvas(Engine::Scene& scene, const std::string& name, int order)
{
    GameObject& root = scene.CreateRoot(name);
    Engine::RectTransform::Of(root);
    root.AddComponent<Engine::Canvas>().SetSortingOrder(order);
    return root;
}

GameObject& SafeAreaOf(GameObject& canvas)
{
    auto& rect = Engine::RectTransform::Of(canvas.CreateChild("SafeArea"));
    rect.Stretch();
    rect.Object().AddComponent<Engine::SafeArea>();
    return rect.Object();
}

// A small red badge with a mark on a button's corner.
GameObject& Badge(const UiBuilder& ui, GameObject& parent, const std::string& name, std::string_view sprite)
{
    auto& badge = ui.Image(parent, name, sprite, {1.0f, 1.0f}, {-18.0f, -18.0f}, {66.0f, 66.0f});
    badge.Object().SetActive(false);
    return badge.Object();
}

Engine::Toggle& Switch(const UiBuilder& ui, GameObject& parent, const std::string& name, float y,
                       std::string_view icon, const std::string& term)
{
    ui.Image(parent, name + "Icon", icon, {0.0f, 0.5f}, {90.0f, y}, {120.0f, 120.0f});
    auto& caption = UiBuilder::Label(parent, name + "Caption", "", 50.0f, {0.0f, 0.5f}, {330.0f, y}, {300.0f, 80.0f},
                                     Engine::TextAlignment::MiddleLeft);
    UiBuilder::Localize(caption, term);
    auto& off = ui.TermButton(parent, name, "ButtonGrey", "SettingsWindow_Off", {1.0f, 0.5f}, {-150.0f, y},
                              {260.0f, 120.0f});
    auto& toggle = off.Object().AddComponent<Engine::Toggle>();
    auto& on = ui.TermButton(off.Object(), "On", "ButtonGreen", "SettingsWindow_On", {0.5f, 0.5f}, {0.0f, 0.0f},
                             {260.0f, 120.0f});
    // The "on" face is a picture only; the toggle under it takes the taps.
    on.SetEnabled(false);
    if (auto* image = on.Object().GetComponent<Engine::Image>())
        image->SetRaycastTarget(false);
    toggle.SetCheckmark(&on.Object());
    toggle.SetIsOnWithoutNotify(true);
    return toggle;
}
} // namespace

MainScreenBuilder::MainScreen MainScreenBuilder::Build(Engine::Runtime& runtime, Engine::Scene& scene,
                                                       UiBuilder::SpriteSource sprites)
{
    auto controls = std::make_shared<ControlMap>();
    UiBuilder ui(std::move(sprites),
                 [controls](const std::string& name, GameObject& control) { (*controls)[name] = control.GetHandle(); });

    GameObject& canvas = OverlayCanvas(scene, "MainUiCanvas", HudCanvasOrder);
    auto& mainUi = canvas.AddComponent<MainUiCanvasHandler>();
    auto& timers = canvas.AddComponent<MainScreenTimersHandler>();
    GameObject& safe = SafeAreaOf(canvas);
    MainUiCanvasHandler::Widgets w;

    // ---- Top panel: money in the middle, level on the left, gems on the right ----
    auto& top = Engine::RectTransform::Of(safe.CreateChild("TopPanel"));
    top.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    top.SetPivot({0.5f, 1.0f});
    top.SetSizeDelta({0.0f, 360.0f});
    top.SetAnchoredPosition({0.0f, 0.0f});
    GameObject& topPanel = top.Object();
    w.TopPanelUiRoot = topPanel.GetHandle();
    ui.Image(topPanel, "TopShade", "PanelInner", {0.5f, 1.0f}, {0.0f, -120.0f}, {1040.0f, 220.0f},
             Color::FromRgb(0x1c1030).WithAlpha(0.55f));

    auto& coin = ui.Image(topPanel, "SoftCurrencyIcon", "IconCoin", {0.5f, 1.0f}, {-300.0f, -85.0f}, {116.0f, 116.0f});
    w.SoftCurrencyIcon = coin.Object().GetHandle();
    w.CoinSprite = ui.Sprite("IconCoin");
    w.GemSprite = ui.Sprite("IconGem");
    auto& money = UiBuilder::Label(topPanel, "MoneyText", "0", 92.0f, {0.5f, 1.0f}, {30.0f, -85.0f}, {520.0f, 120.0f});
    w.MoneyText = money.GetHandle<Engine::Text>();
    auto& income = UiBuilder::Label(topPanel, "IncomeText", "0/sec", 46.0f, {0.5f, 1.0f}, {30.0f, -170.0f},
                                    {520.0f, 64.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
    w.IncomeText = income.GetHandle<Engine::Text>();

    // The plain star: the experience icon carries a plus that would run through the number.
    auto& star = ui.Image(topPanel, "PlayerLevel", "IconStar", {0.0f, 1.0f}, {110.0f, -90.0f}, {150.0f, 150.0f});
    w.PlayerLevelText =
        UiBuilder::Label(star.Object(), "PlayerLevelText", "1", 58.0f, {0.5f, 0.5f}, {0.0f, -4.0f}, {110.0f, 80.0f})
            .GetHandle<Engine::Text>();
    auto experience = ui.ProgressBar(topPanel, "PlayerExperience", {0.0f, 1.0f}, {110.0f, -185.0f}, {180.0f, 36.0f},
                                     Color::FromRgb(0x8ee86b));
    auto& experienceSlider = experience.frame.Object().AddComponent<Engine::Slider>();
    experienceSlider.SetFill(&Engine::RectTransform::Of(experience.fill.Object()));
    w.PlayerExperience = experienceSlider.GetHandle<Engine::Slider>();

    auto& gem = ui.Image(topPanel, "HardCurrencyIcon", "IconGem", {1.0f, 1.0f}, {-230.0f, -85.0f}, {96.0f, 96.0f});
    w.HardCurrencyIcon = gem.Object().GetHandle();
    w.HardCurrencyText = UiBuilder::Label(topPanel, "HardCurrencyText", "0", 62.0f, {1.0f, 1.0f}, {-105.0f, -85.0f},
                                          {150.0f, 90.0f}, Engine::TextAlignment::MiddleLeft)
                             .GetHandle<Engine::Text>();
    auto& rank = UiBuilder::Rect(topPanel, "TourneyRank", {0.0f, 1.0f}, {130.0f, -240.0f}, {220.0f, 60.0f});
    ui.Image(rank.Object(), "Icon", "IconTournament", {0.0f, 0.5f}, {30.0f, 0.0f}, {56.0f, 56.0f});
    w.PlayerTourneyRankText = UiBuilder::Label(rank.Object(), "PlayerTourneyRankText", "", 40.0f, {0.0f, 0.5f},
                                               {130.0f, 0.0f}, {140.0f, 56.0f}, Engine::TextAlignment::MiddleLeft)
                                  .GetHandle<Engine::Text>();
    rank.Object().SetActive(false);

    // Multipliers under the income.
    auto& incomeMultiplier = UiBuilder::Rect(topPanel, "IncomeMultiplier", {0.5f, 1.0f}, {-110.0f, -240.0f},
                                             {200.0f, 60.0f});
    ui.Image(incomeMultiplier.Object(), "Icon", "IconIncomeBoost", {0.0f, 0.5f}, {26.0f, 0.0f}, {56.0f, 56.0f});
    w.IncomeMultiplierText = UiBuilder::Label(incomeMultiplier.Object(), "IncomeMultiplierText", "x1.30", 40.0f,
                                              {0.0f, 0.5f}, {125.0f, 0.0f}, {140.0f, 56.0f},
                                              Engine::TextAlignment::MiddleLeft)
                                 .GetHandle<Engine::Text>();
    auto& particles = ui.Image(incomeMultiplier.Object(), "IncomeBoostParticlesObject", "EffectStar", {0.0f, 0.5f},
                               {26.0f, 0.0f}, {90.0f, 90.0f}, UiBuilder::Gold.WithAlpha(0.8f));
    particles.Object().SetActive(false);
    w.IncomeBoostParticlesObject = particles.Object().GetHandle();
    auto& speedMultiplier = UiBuilder::Rect(topPanel, "SpeedMultiplier", {0.5f, 1.0f}, {110.0f, -240.0f},
                                            {200.0f, 60.0f});
    ui.Image(speedMultiplier.Object(), "Icon", "IconSpeedBoost", {0.0f, 0.5f}, {26.0f, 0.0f}, {56.0f, 56.0f});
    w.SpeedMultiplierText = UiBuilder::Label(speedMultiplier.Object(), "SpeedMultiplierText", "x1.50", 40.0f,
                                             {0.0f, 0.5f}, {125.0f, 0.0f}, {140.0f, 56.0f},
                                             Engine::TextAlignment::MiddleLeft)
                                .GetHandle<Engine::Text>();

    // Progress toward the next creature level.
    auto next = ui.ProgressBar(topPanel, "NextGameItemProgressBar", {0.5f, 1.0f}, {0.0f, -320.0f}, {640.0f, 60.0f},
                               Color::FromRgb(0xffb13b));
    auto& nextSlider = next.frame.Object().AddComponent<Engine::Slider>();
    nextSlider.SetFill(&Engine::RectTransform::Of(next.fill.Object()));
    w.NextGameItemProgressBar = nextSlider.GetHandle<Engine::Slider>();
    w.NextGameItemProgressBarPercentageText =
        UiBuilder::Label(next.frame.Object(), "NextGameItemProgressBarPercentageText", "", 38.0f, {0.5f, 0.5f},
                         {0.0f, 2.0f}, {300.0f, 50.0f})
            .GetHandle<Engine::Text>();
    auto levelBadge = [&](const std::string& name, float x)
    {
        auto& shape = ui.Image(topPanel, name + "Badge", "PlaygroundWindowPlatformPillowLevelShape", {0.5f, 1.0f},
                               {x, -320.0f}, {96.0f, 82.0f});
        return UiBuilder::Label(shape.Object(), name, "", 44.0f, {0.5f, 0.5f}, {0.0f, 0.0f}, {80.0f, 60.0f})
            .GetHandle<Engine::Text>();
    };
    w.NextGameItemProgressBarLeftText = levelBadge("NextGameItemProgressBarLeftText", -380.0f);
    w.NextGameItemProgressBarRightText = levelBadge("NextGameItemProgressBarRightText", 380.0f);

    // ---- Bottom: the shop on the left, the boost above it; the buy button in the middle and the
    // trash can on the right are the board's (BoardViewFitter lines them up with this row) ----
    auto& bottom = Engine::RectTransform::Of(safe.CreateChild("BottomPanel"));
    bottom.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    bottom.SetPivot({0.5f, 0.0f});
    bottom.SetSizeDelta({0.0f, 320.0f});
    bottom.SetAnchoredPosition({0.0f, 0.0f});
    GameObject& bottomPanel = bottom.Object();
    auto& shopButton = ui.IconButton(bottomPanel, "ShopButton", "IconShop", "MainScreen_Shop", {0.0f, 0.0f},
                                     MainScreenLayout::ShopCentre, MainScreenLayout::ShopDiameter);
    auto& shopRing = ui.Image(shopButton.Object(), "ShopFreeItemProgressBar", "DotOn", {0.5f, 0.5f}, {0.0f, 0.0f},
                              Vec2{1.0f, 1.0f} * (MainScreenLayout::ShopDiameter * 1.12f),
                              Color::FromRgb(0xffd45c).WithAlpha(0.55f));
    shopRing.SetType(Engine::ImageType::Filled);
    shopRing.SetFillMethod(Engine::FillMethod::Radial360);
    shopRing.SetFillOrigin(2);
    shopRing.Object().SetSiblingIndex(0);
    w.ShopFreeItemProgressBar = shopRing.GetHandle<Engine::Image>();
    w.FreeGameItemForAdsAvailableIndicator = Badge(ui, shopButton.Object(), "FreeItemBadge", "BadgeReady").GetHandle();

    // No caption: it would sit on the shop button; the icon (and the timer while it runs) says it.
    auto& boostHolder = UiBuilder::Rect(bottomPanel, "BoostButtonHolder", {0.0f, 0.0f}, MainScreenLayout::BoostCentre,
                                        Vec2{1.0f, 1.0f} * MainScreenLayout::BoostDiameter);
    auto& boostButton = ui.IconButton(boostHolder.Object(), "BoostButton", "IconBoost", "", {0.5f, 0.5f},
                                      {0.0f, 0.0f}, MainScreenLayout::BoostDiameter);
    if (auto* icon = boostButton.Object().FindChild("Icon"))
        w.SpeedBoostButtonIcon = icon->GetHandle();
    auto& boostTimer = UiBuilder::Label(boostButton.Object(), "SpeedBoostTimerText", "", 44.0f, {0.5f, 0.5f},
                                        {0.0f, 4.0f}, {160.0f, 60.0f});
    boostTimer.Object().SetActive(false);
    w.SpeedBoostTimerText = boostTimer.GetHandle<Engine::Text>();
    auto& boostRing = ui.Image(boostButton.Object(), "SpeedBoostProgressBar", "DotOn", {0.5f, 0.5f}, {0.0f, 0.0f},
                               Vec2{1.0f, 1.0f} * (MainScreenLayout::BoostDiameter * 1.12f),
                               Color::FromRgb(0x6fd3ff).WithAlpha(0.55f));
    boostRing.SetType(Engine::ImageType::Filled);
    boostRing.SetFillMethod(Engine::FillMethod::Radial360);
    boostRing.SetFillOrigin(2);
    boostRing.SetFillAmount(0.0f);
    boostRing.Object().SetSiblingIndex(0);
    w.SpeedBoostProgressBar = boostRing.GetHandle<Engine::Image>();
    auto& boostGate = boostHolder.Object().AddComponent<ShowOrHideBasedOnMaxGameItemLevel>();
    boostGate.VisibleAfterReachingLevel = 3;

    // The menu sits at the top right, under the gems: the bottom row is full with the board's
    // buy button and trash can, and the board leaves no room above them on a 9:16 screen.
    auto& menuButton = ui.IconButton(topPanel, "MenuButton", "IconSettings", "", {1.0f, 1.0f},
                                     MainScreenLayout::MenuCentreFromTopRight, MainScreenLayout::MenuDiameter);
    w.NewQuestRewardClaimableIndicator = Badge(ui, menuButton.Object(), "QuestBadge", "BadgeAttention").GetHandle();
    w.FreeSpinAvailableIndicator = Badge(ui, menuButton.Object(), "SpinBadge", "BadgeStar").GetHandle();
    w.NewMapAvailableIndicator = Badge(ui, topPanel, "NewMapBadge", "BadgeStar").GetHandle();

    // ---- Effects, popups and the warning banner, in drawing order ----
    auto& effects = UiBuilder::Fill(canvas, "EffectsLayer");
    w.EffectsLayer = effects.Object().GetHandle();
    auto& popups = UiBuilder::Fill(canvas, "PopupWindowsParent");
    w.PopupWindowsParent = popups.Object().GetHandle();
    auto& grey = UiBuilder::Fill(popups.Object(), "GreyBackgroundWhenPopupWindowsAreUp").Object().AddComponent<Engine::Image>();
    // Shades are plain colour: an image without a sprite fills its rect.
    grey.SetColor(Color::FromRgb(0x120a1e).WithAlpha(0.62f));
    grey.Object().SetActive(false);
    w.GreyBackgroundWhenPopupWindowsAreUp = grey.Object().GetHandle();

    // Windows, back to front.
    auto& shop = ShopWindowHandler::Build(ui, popups.Object());
    auto& levelUp = LevelUpWindowHandler::Build(ui, popups.Object());
    auto& newMaxLevel = NewMaxLevelGameItemReachedWindowHandler::Build(ui, popups.Object());
    auto& upgradeOffer = FreeGameItemUpgradeWindowHandler::Build(ui, popups.Object());

    // Offline earnings: seven groups that appear one after another.
    auto offlineParts = ui.Window(popups.Object(), "OfflineEarningsWindow", "OfflineEarningsWindow_Title",
                                  {940.0f, 1160.0f}, "OfflineCloseButton");
    auto& offline = offlineParts.root.AddComponent<OfflineEarningsWindow>();
    GameObject& oc = offlineParts.content;
    auto& object1 = UiBuilder::Label(oc, "Object1", "", 44.0f, {0.5f, 1.0f}, {0.0f, -70.0f}, {780.0f, 120.0f});
    object1.SetWrap(true);
    UiBuilder::Localize(object1, "OfflineEarningsWindow_Text");
    auto& object2 = ui.Image(oc, "Object2", "EffectRays", {0.5f, 0.5f}, {0.0f, 110.0f}, {520.0f, 520.0f},
                             UiBuilder::Gold.WithAlpha(0.6f));
    auto& object3 = UiBuilder::Rect(oc, "Object3", {0.5f, 0.5f}, {0.0f, 110.0f}, {760.0f, 300.0f});
    ui.Image(object3.Object(), "Coins", "IconFreeGold", {0.5f, 0.5f}, {0.0f, 40.0f}, {220.0f, 220.0f});
    auto& amount = UiBuilder::Label(object3.Object(), "OfflineEarningsText", "+0", 96.0f, {0.5f, 0.5f},
                                    {0.0f, -110.0f}, {760.0f, 120.0f}, Engine::TextAlignment::MiddleCenter,
                                    UiBuilder::Gold);
    auto& object4 = ui.Image(oc, "Object4", "EffectStar", {0.5f, 0.5f}, {-330.0f, 230.0f}, {90.0f, 90.0f});
    auto& object5 = ui.Image(oc, "Object5", "EffectStar", {0.5f, 0.5f}, {330.0f, 230.0f}, {90.0f, 90.0f});
    auto& doubleButton = ui.TermButton(oc, "OfflineDoubleButton", "ButtonOrange", "OfflineEarningsWindow_Double",
                                       {0.5f, 0.0f}, {-200.0f, 260.0f}, {370.0f, 140.0f});
    ui.Image(doubleButton.Object(), "Icon", "IconAd", {0.0f, 0.5f}, {10.0f, 60.0f}, {90.0f, 90.0f});
    auto& tripleButton = ui.Button(oc, "OfflineTripleButton", "ButtonPurple", "x3", {0.5f, 0.0f}, {200.0f, 260.0f},
                                   {370.0f, 140.0f});
    auto& tripleGem = ui.Image(tripleButton.Object(), "Price", "IconGem", {0.0f, 0.5f}, {70.0f, 6.0f}, {70.0f, 70.0f});
    UiBuilder::Label(tripleGem.Object(), "Amount", std::to_string(OfflineEarningsWindow::HardCurrencyEarningsBoostPrice),
                     36.0f, {0.5f, 0.5f}, {0.0f, 0.0f}, {60.0f, 50.0f});
    auto& collect = ui.TermButton(oc, "OfflineCollectButton", "ButtonGreen", "OfflineEarningsWindow_Collect",
                                  {0.5f, 0.0f}, {0.0f, 90.0f}, {420.0f, 140.0f});
    // The double and triple offers come in as the sixth and seventh groups.
    offline.Init(amount, {&object1.Object(), &object2.Object(), &object3.Object(), &object4.Object(),
                          &object5.Object(), &doubleButton.Object(), &tripleButton.Object()},
                 collect.Object(), amount.Object());
    auto* offlinePtr = &offline;
    static_cast<void>(offlinePtr);

    // Small windows.
    auto rateParts = ui.Window(popups.Object(), "RateUsWindow", "RateUsWindow_Title", {900.0f, 800.0f},
                               "RateUsCloseButton");
    auto& rateUs = rateParts.root.AddComponent<RateUsWindowHandler>();
    auto& rateText = UiBuilder::Label(rateParts.content, "Text", "", 46.0f, {0.5f, 1.0f}, {0.0f, -140.0f},
                                      {760.0f, 200.0f});
    rateText.SetWrap(true);
    UiBuilder::Localize(rateText, "RateUsWindow_Text");
    for (int i = 0; i < 5; ++i)
        ui.Image(rateParts.content, "Star" + std::to_string(i), "IconStar", {0.5f, 0.5f},
                 {static_cast<float>(i - 2) * 130.0f, 20.0f}, {120.0f, 120.0f});
    auto& rateButton = ui.TermButton(rateParts.content, "RateUsRateButton", "ButtonGreen", "RateUsWindow_Rate",
                                     {0.5f, 0.0f}, {-190.0f, 100.0f}, {340.0f, 140.0f});
    auto& laterButton = ui.TermButton(rateParts.content, "RateUsLaterButton", "ButtonBlue", "RateUsWindow_Later",
                                      {0.5f, 0.0f}, {190.0f, 100.0f}, {340.0f, 140.0f});

    auto settingsParts = ui.Window(popups.Object(), "SettingsWindow", "SettingsWindow_Title", {900.0f, 900.0f},
                                   "SettingsCloseButton");
    auto& settings = settingsParts.root.AddComponent<SettingsWindowHandler>();
    auto& music = Switch(ui, settingsParts.content, "SettingsMusicToggle", 200.0f, "IconMusicOn", "SettingsWindow_Music");
    auto& sfx = Switch(ui, settingsParts.content, "SettingsSfxToggle", 20.0f, "IconSoundOn", "SettingsWindow_Sounds");
    auto& version = UiBuilder::Label(settingsParts.content, "VersionText", "", 32.0f, {0.5f, 0.0f}, {0.0f, 60.0f},
                                     {760.0f, 50.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Cream.WithAlpha(0.8f));

    // The side menu slides in from the right edge; a tap beside it closes it.
    auto& menuRoot = UiBuilder::Fill(popups.Object(), "SideMenuWindow");
    auto& menuCatcher = menuRoot.Object().AddComponent<Engine::Image>();
    menuCatcher.SetColor(Color::Clear());
    auto& sideMenu = menuRoot.Object().AddComponent<SideMenuWindowHandler>();
    // The panel hangs from a dock on the right edge, so local x 0 is docked and 550 is out of sight.
    auto& menuDock = UiBuilder::Rect(menuRoot.Object(), "Dock", {1.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& menuPanelImage = ui.Image(menuDock.Object(), "MainWindow", "PanelWindow", {0.5f, 0.5f}, {0.0f, 0.0f},
                                    {550.0f, 1500.0f});
    menuPanelImage.SetRaycastTarget(true);
    auto& menuPanelRect = Engine::RectTransform::Of(menuPanelImage.Object());
    menuPanelRect.SetPivot({1.0f, 0.5f});
    menuPanelRect.SetAnchoredPosition({0.0f, 0.0f});
    const struct
    {
        const char* name;
        const char* icon;
        const char* term;
    } entries[] = {{"SideMenuSettingsButton", "IconSettings", "SideMenu_Settings"},
                   {"SideMenuDailyRewardsButton", "IconDailyRewards", "SideMenu_DailyRewards"},
                   {"SideMenuFreeGemsButton", "IconGem", "SideMenu_FreeGems"},
                   {"SideMenuSkinsButton", "IconRooms", "SideMenu_Skins"},
                   {"SideMenuMoreGamesButton", "IconStar", "SideMenu_MoreGames"}};
    std::vector<Engine::Button*> entryButtons;
    float entryY = 520.0f;
    for (const auto& entry : entries)
    {
        auto& button = ui.TermButton(menuPanelImage.Object(), entry.name, "ButtonBlue", entry.term, {0.5f, 0.5f},
                                     {10.0f, entryY}, {440.0f, 150.0f});
        ui.Image(button.Object(), "Icon", entry.icon, {0.0f, 0.5f}, {10.0f, 70.0f}, {96.0f, 96.0f});
        entryButtons.push_back(&button);
        entryY -= 200.0f;
    }
    menuRoot.Object().SetActive(false);
    sideMenu.Init(menuPanelImage.Object());

    auto infoParts = ui.Window(popups.Object(), "InfoMessageWindow", "Common_Ok", {860.0f, 640.0f}, "InfoCloseButton");
    auto& info = infoParts.root.AddComponent<InfoMessageWindowHandler>();
    auto& message = UiBuilder::Label(infoParts.content, "MessageText", "", 46.0f, {0.5f, 0.5f}, {0.0f, 60.0f},
                                     {740.0f, 260.0f});
    message.SetWrap(true);
    auto& infoOk = ui.TermButton(infoParts.content, "InfoOkButton", "ButtonGreen", "Common_Ok", {0.5f, 0.0f},
                                 {0.0f, 90.0f}, {340.0f, 140.0f});
    std::string defaultText(InfoMessageWindowHandler::DefaultTextTerm);
    auto& localization = runtime.Service<Engine::Localization>();
    info.Init(message, localization.Get(defaultText));

    // The banner sits above every window.
    auto& banner = ui.Image(canvas, "WarningPopup", "PanelHeader", {0.5f, 0.5f}, {0.0f, 380.0f}, {860.0f, 170.0f});
    auto& bannerGroup = banner.Object().AddComponent<Engine::CanvasGroup>();
    bannerGroup.SetBlocksRaycasts(false);
    auto& bannerText = UiBuilder::Label(banner.Object(), "LabelText", "", 52.0f, {0.5f, 0.5f}, {0.0f, 8.0f},
                                        {780.0f, 110.0f});
    auto& bannerLocalize = UiBuilder::Localize(bannerText, "");
    auto& warning = banner.Object().AddComponent<WarningPopupHandler>();
    warning.Init(bannerText, bannerLocalize, bannerGroup);
    banner.Object().SetActive(false);
    w.WarningPopup = warning.GetHandle<WarningPopupHandler>();

    // ---- The spinner and the video card draw over everything ----
    GameObject& spinnerCanvas = OverlayCanvas(scene, "SpinnerCanvas", SpinnerCanvasOrder);
    auto& spinnerRoot = UiBuilder::Fill(spinnerCanvas, "Spinner");
    auto& spinnerShade = spinnerRoot.Object().AddComponent<Engine::Image>();
    spinnerShade.SetColor(Color::FromRgb(0x120a1e).WithAlpha(0.5f));
    auto& spinnerGroup = spinnerRoot.Object().AddComponent<Engine::CanvasGroup>();
    spinnerGroup.SetAlpha(0.0f);
    auto& spinner = spinnerRoot.Object().AddComponent<SpinnerPopupHandler>();
    std::vector<Engine::Handle<Engine::Image>> dots;
    for (int i = 0; i < 8; ++i)
    {
        const float angle = static_cast<float>(i) * 0.785398f;
        auto& dot = ui.Image(spinnerRoot.Object(), "Dot" + std::to_string(i), "DotOn", {0.5f, 0.5f},
                             {110.0f * std::sin(angle), 110.0f * std::cos(angle)}, {56.0f, 56.0f});
        dot.SetColor(Color::White().WithAlpha(1.0f - static_cast<float>(i) * 0.1f));
        dots.push_back(dot.GetHandle<Engine::Image>());
    }
    spinner.Init(spinnerGroup, std::move(dots));
    spinnerRoot.Object().SetActive(false);

    GameObject& cardCanvas = OverlayCanvas(scene, "AdCardCanvas", AdCardCanvasOrder);
    auto& cardRoot = UiBuilder::Fill(cardCanvas, "AdVideoCard");
    auto& cardShade = cardRoot.Object().AddComponent<Engine::Image>();
    cardShade.SetColor(Color::FromRgb(0x0c0716).WithAlpha(0.96f));
    auto& adCard = cardRoot.Object().AddComponent<AdsVideoCard>();
    ui.Image(cardRoot.Object(), "Rays", "EffectRays", {0.5f, 0.5f}, {0.0f, 180.0f}, {900.0f, 900.0f},
             UiBuilder::Gold.WithAlpha(0.35f));
    ui.Image(cardRoot.Object(), "Icon", "IconAd", {0.5f, 0.5f}, {0.0f, 180.0f}, {360.0f, 360.0f});
    UiBuilder::Label(cardRoot.Object(), "Title", "Video ad", 84.0f, {0.5f, 0.5f}, {0.0f, 520.0f}, {900.0f, 120.0f});
    auto& reward = UiBuilder::Label(cardRoot.Object(), "Reward", "", 44.0f, {0.5f, 0.5f}, {0.0f, -110.0f},
                                    {900.0f, 70.0f}, Engine::TextAlignment::MiddleCenter, UiBuilder::Gold);
    auto& countdown = UiBuilder::Label(cardRoot.Object(), "Countdown", "", 150.0f, {0.5f, 0.5f}, {0.0f, -300.0f},
                                       {400.0f, 200.0f});
    auto& cardClose = ui.Button(cardRoot.Object(), "AdCardCloseButton", "ButtonClose", "", {1.0f, 1.0f},
                                {-110.0f, -160.0f}, {130.0f, 130.0f});
    adCard.Init(countdown, reward, cardClose);
    cardRoot.Object().SetActive(false);

    mainUi.SetWidgets(std::move(w));

    // ---- Buttons to behaviour ----
    auto click = [](Engine::Button& button, std::function<void()> action)
    { button.onClick.Subscribe(std::move(action)); };
    Engine::Handle<ShopWindowHandler> shopHandle = shop.GetHandle<ShopWindowHandler>();
    click(shopButton, [shopHandle] {
        if (auto* s = shopHandle.Get(); s && !s->IsOpen())
            s->OpenWindow();
    });
    click(*shop.Object().FindInDescendants("ShopCloseButton")->GetComponent<Engine::Button>(), [shopHandle] {
        if (auto* s = shopHandle.Get())
            s->CloseWindow();
    });
    Engine::Handle<SideMenuWindowHandler> menuHandle = sideMenu.GetHandle<SideMenuWindowHandler>();
    click(menuButton, [menuHandle] {
        if (auto* m = menuHandle.Get(); m && !m->IsOpen())
            m->OpenWindow();
    });
    menuRoot.Object().AddComponent<Engine::Button>().onClick.Subscribe([menuHandle] {
        if (auto* m = menuHandle.Get(); m && m->IsOpen())
            m->CloseWindow();
    });
    Engine::Handle<MainUiCanvasHandler> mainUiHandle = mainUi.GetHandle<MainUiCanvasHandler>();
    click(boostButton, [mainUiHandle] {
        if (auto* m = mainUiHandle.Get())
            m->ShowWarningMessage(WarningMessages::ComingSoon);
    });
    click(*entryButtons[0], [menuHandle] {
        if (auto* m = menuHandle.Get())
            m->OpenSettingsWindow();
    });
    click(*entryButtons[1], [menuHandle] {
        if (auto* m = menuHandle.Get())
            m->OpenDailyRewardsWindow();
    });
    click(*entryButtons[2], [menuHandle] {
        if (auto* m = menuHandle.Get())
            m->OpenHardCurrencyForAdsWindow();
    });
    click(*entryButtons[3], [menuHandle] {
        if (auto* m = menuHandle.Get())
            m->OpenSkinsShopWindow();
    });
    click(*entryButtons[4], [menuHandle] {
        if (auto* m = menuHandle.Get())
            m->OpenCrossPromoWindow();
    });
    Engine::Handle<SettingsWindowHandler> settingsHandle = settings.GetHandle<SettingsWindowHandler>();
    click(settingsParts.closeButton, [settingsHandle] {
        if (auto* s = settingsHandle.Get())
            s->CloseWindow();
    });
    Engine::Handle<RateUsWindowHandler> rateHandle = rateUs.GetHandle<RateUsWindowHandler>();
    click(rateParts.closeButton, [rateHandle] {
        if (auto* r = rateHandle.Get())
            r->CloseWindow();
    });
    click(laterButton, [rateHandle] {
        if (auto* r = rateHandle.Get())
            r->CloseWindow();
    });
    click(rateButton, [rateHandle] {
        if (auto* r = rateHandle.Get())
            r->GoToRatingStorePage();
    });
    Engine::Handle<InfoMessageWindowHandler> infoHandle = info.GetHandle<InfoMessageWindowHandler>();
    for (auto* button : {&infoParts.closeButton, &infoOk})
        click(*button, [infoHandle] {
            if (auto* i = infoHandle.Get())
                i->CloseWindow();
        });
    Engine::Handle<OfflineEarningsWindow> offlineHandle = offline.GetHandle<OfflineEarningsWindow>();
    for (auto* button : {&offlineParts.closeButton, &collect})
        click(*button, [offlineHandle] {
            if (auto* o = offlineHandle.Get())
                o->CloseWindow();
        });
    click(doubleButton, [offlineHandle] {
        if (auto* o = offlineHandle.Get())
            o->BuyOfflineEarningsBoostForAds();
    });
    click(tripleButton, [offlineHandle] {
        if (auto* o = offlineHandle.Get())
            o->BuyOfflineEarningsBoostForHardCurrency();
    });

    // ---- Control names for scripted sessions ----
    auto& automation = runtime.Service<Engine::Automation>();
    automation.RegisterControl("ui", [controls](std::string_view name) -> GameObject* {
        auto it = controls->find(name);
        return it == controls->end() ? nullptr : it->second.Get();
    });
    automation.RegisterControl("shop", [shopHandle](std::string_view argument) -> GameObject* {
        auto* s = shopHandle.Get();
        if (!s)
            return nullptr;
        int level = 0;
        for (char c : argument)
        {
            if (c < '0' || c > '9')
                return nullptr;
            level = level * 10 + (c - '0');
        }
        s->ScrollToLevel(level);
        auto* row = s->RowForLevel(level);
        auto* button = row ? row->VisibleActionButton() : nullptr;
        return button ? &button->Object() : nullptr;
    });

    return {mainUi,       timers,      info,    spinner, sideMenu,      settings,          rateUs,
            shop,         offline,     newMaxLevel, upgradeOffer, levelUp, adCard, boostGate,
            music.Object(), sfx.Object(), version, money};
}

} // namespace ZembraClicker
