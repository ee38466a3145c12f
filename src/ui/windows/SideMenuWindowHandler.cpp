/*
 * Builds a sliding panel from a table of entries, animates it in and out, and sends an entry's tap
 * to the window assigned to it. Build creates the hierarchy inactive with the panel parked
 * off-screen; Construct then supplies the canvas and the target windows. A tap runs the entry's
 * member pointer, which ends in OpenEntry. Opening and closing share one tween handle and the
 * _closing flag, and that flag decides whether the end of a slide may still deactivate the menu.
 */
#include "ui/windows/SideMenuWindowHandler.h"

#include "engine/base/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/MainUiCanvasHandler.h"

#include <iterator>

namespace ZembraClicker
{

namespace
{
// The width equals ClosedOffsetX, so moving the panel by that offset shifts it by exactly its own
// width. Changing one without the other would leave a strip visible or lengthen the slide.
constexpr Engine::Vec2 PanelSize{SideMenuWindowHandler::ClosedOffsetX, 1500.0f};
constexpr Engine::Vec2 EntrySize{440.0f, 150.0f};
constexpr float EntrySpacing = 160.0f;
constexpr Engine::Vec2 EntryIconSize{96.0f, 96.0f};

// One row of the menu: control name, icon sprite, localization term and the method its tap calls
// on the menu.
struct Entry
{
    const char* name;
    const char* icon;
    const char* term;
    void (SideMenuWindowHandler::*open)();
};
// Table order is the order on screen, top to bottom. Build takes the count from the array, so a
// new entry needs only a new row here and a method to point to.
constexpr Entry MenuEntries[] = {
    {"SideMenuSettingsButton", "IconSettings", "SideMenu_Settings",
     &SideMenuWindowHandler::OpenSettingsWindow},
    {"SideMenuDailyRewardsButton", "IconDailyRewards", "SideMenu_DailyRewards",
     &SideMenuWindowHandler::OpenDailyRewardsWindow},
    {"SideMenuFreeGemsButton", "IconGem", "SideMenu_FreeGems",
     &SideMenuWindowHandler::OpenHardCurrencyForAdsWindow},
    {"SideMenuSkinsButton", "IconRooms", "SideMenu_Skins", &SideMenuWindowHandler::OpenSkinsShopWindow},
    {"SideMenuMoreGamesButton", "IconStar", "SideMenu_MoreGames",
     &SideMenuWindowHandler::OpenCrossPromoWindow},
    {"SideMenuQuestsButton", "IconQuests", "SideMenu_Quests", &SideMenuWindowHandler::OpenAchievementsWindow},
    {"SideMenuLuckySpinButton", "IconLuckySpin", "SideMenu_LuckySpin",
     &SideMenuWindowHandler::OpenLuckySpinWindow},
    {"SideMenuFreeGoldButton", "IconFreeGold", "SideMenu_FreeGold",
     &SideMenuWindowHandler::OpenFreeGoldWindow}};
} // namespace

SideMenuWindowHandler& SideMenuWindowHandler::Build(const UiBuilder& ui, Engine::GameObject& popupParent)
{
    // A full-screen catcher: a tap beside the panel closes the menu.
    auto& root = UiBuilder::Fill(popupParent, "SideMenuWindow");
    root.Object().AddComponent<Engine::Image>().SetColor(Engine::Color::Clear());
    auto& menu = root.Object().AddComponent<SideMenuWindowHandler>();
    // The panel hangs from a dock on the right edge, so local x 0 is docked and its width is out of sight.
    auto& dock = UiBuilder::Rect(root.Object(), "Dock", {1.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& panelImage =
        ui.Image(dock.Object(), "MainWindow", "PanelWindow", {0.5f, 0.5f}, {0.0f, 0.0f}, PanelSize);
    // Lets a tap between two entries hit the panel instead of the clear full-screen image behind
    // it.
    panelImage.SetRaycastTarget(true);
    auto& panelRect = Engine::RectTransform::Of(panelImage.Object());
    // With the pivot on the right edge, x 0 puts the panel's right side on the dock and its body
    // to the left of it.
    panelRect.SetPivot({1.0f, 0.5f});
    panelRect.SetAnchoredPosition({0.0f, 0.0f});
    // The column of entries stands centred in the panel, however many there are.
    float entryY = EntrySpacing * static_cast<float>(std::size(MenuEntries) - 1) / 2.0f;
    // With eight entries the first stands at 160 * 7 / 2 = 560 and the last at -560.
    for (const Entry& entry : MenuEntries)
    {
        auto& button = ui.TermButton(panelImage.Object(), entry.name, "ButtonBlue", entry.term, {0.5f, 0.5f},
                                     {10.0f, entryY}, EntrySize);
        ui.Image(button.Object(), "Icon", entry.icon, {0.0f, 0.5f}, {10.0f, 70.0f}, EntryIconSize);
        menu._clicks.emplace_back(button.onClick, [&menu, open = entry.open] { (menu.*open)(); });
        entryY -= EntrySpacing;
    }
    root.Object().SetActive(false);
    // Must follow the positioning above, since Init overwrites the docked x with the closed one.
    menu.Init(panelImage.Object());
    // The IsOpen check keeps a tap on an already shut menu out of the error branch of CloseWindow.
    menu._clicks.emplace_back(root.Object().AddComponent<Engine::Button>().onClick,
                              [&menu]
                              {
                                  if (menu.IsOpen())
                                      menu.CloseWindow();
                              });
    return menu;
}

// The entries are plain pointers that the menu does not own, so the windows must outlive it. A
// null one is allowed and handled in OpenEntry.
void SideMenuWindowHandler::Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds,
                                      const Entries& entries)
{
    ConstructWindow(mainUi, sounds);
    _entries = entries;
}

void SideMenuWindowHandler::Init(Engine::GameObject& mainWindow)
{
    _mainWindow = mainWindow.GetHandle();
    mainWindow.SetLocalPosition({ClosedOffsetX, mainWindow.LocalPosition().y, 0.0f});
}

void SideMenuWindowHandler::OpenWindow()
{
    // Cleared first, so that a closing slide still under way can no longer deactivate the menu
    // being reopened.
    _closing = false;
    if (auto* mainUi = MainUi())
        mainUi->ChangeWindowState(true, *this);
    PlaySound(SoundId::ClickBasic);
    Object().SetActive(true);
    _tweenSequence.Kill();
    if (auto* panel = _mainWindow.Get())
        _tweenSequence =
            Engine::Tweens::LocalMoveX(*panel, 0.0f, SlidingAnimationTime).SetEase(Engine::Ease::OutBack);
}

void SideMenuWindowHandler::CloseWindow()
{
    if (!IsOpen() || _closing)
    {
        Engine::Log::Error("Trying to close SideMenuWindowHandler window, but it is not opened.");
        return;
    }
    _closing = true;
    if (auto* mainUi = MainUi())
        mainUi->ChangeWindowState(false, *this);
    PlaySound(SoundId::ClickCloseWindow);
    _tweenSequence.Kill();
    // The callback may run after the menu is gone, so it holds a handle and looks the menu up
    // again instead of capturing this.
    Engine::Handle<SideMenuWindowHandler> self = GetHandle<SideMenuWindowHandler>();
    auto deactivate = [self]
    {
        if (auto* menu = self.Get(); menu && menu->_closing)
        {
            menu->_closing = false;
            menu->Object().SetActive(false);
        }
    };
    // Without a panel there is no slide to wait for, so the menu is deactivated at once.
    if (auto* panel = _mainWindow.Get())
        _tweenSequence = Engine::Tweens::LocalMoveX(*panel, ClosedOffsetX, SlidingAnimationTime)
                             .SetEase(Engine::Ease::InBack)
                             .OnComplete(deactivate);
    else
        deactivate();
}

void SideMenuWindowHandler::OpenEntry(IGameWindow* window)
{
    // The check avoids the error log in CloseWindow when the menu is already shut or sliding out.
    // The target window does not wait for the slide to finish.
    if (IsOpen() && !_closing)
        CloseWindow();
    if (window)
        window->OpenWindow();
    else if (auto* mainUi = MainUi())
        mainUi->ShowWarningMessage(WarningMessages::ComingSoon);
}

} // namespace ZembraClicker
