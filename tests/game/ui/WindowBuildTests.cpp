// Each window built on its own answers its own buttons: every button that should close it does,
// under the name a scenario taps, and the side menu's entries lead to the windows it was given.
#include "MainUiTestWorld.h"
#include "engine/ui/Button.h"
#include "ui/UiBuilder.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/LevelUpWindowHandler.h"
#include "ui/windows/OfflineEarningsWindow.h"
#include "ui/windows/RateUsWindowHandler.h"
#include "ui/windows/SettingsWindowHandler.h"
#include "ui/windows/ShopWindowHandler.h"
#include "ui/windows/SideMenuWindowHandler.h"

#include <gtest/gtest.h>
#include <map>

namespace ZembraClicker::Testing
{
namespace
{

// Fixture for windows built one at a time. The builder reports each named control as it is made,
// and the fixture keeps a handle under that name, so a test can tap a button without knowing where
// it sits in the window.
class WindowBuild : public MainUiTest
{
protected:
    // The first callback answers every sprite name with a default Sprite, so the windows need no
    // art here. The second writes to controls, which is declared after ui and so constructed after
    // it: it may only run once the fixture is complete.
    WindowBuild()
        : ui([](std::string_view) { return Engine::Sprite(); },
             [this](const std::string& name, Engine::GameObject& control)
             { controls[name] = control.GetHandle(); })
    {
    }

    // Taps a control by its registered name.
    void Tap(const std::string& name)
    {
        // The click is raised straight on the button, with no pointer position involved. A failed
        // ASSERT leaves only Tap, not the test that called it, so the caller's next checks still
        // run.
        auto it = controls.find(name);
        ASSERT_NE(it, controls.end()) << name << " is not registered";
        auto* object = it->second.Get();
        ASSERT_NE(object, nullptr) << name;
        auto* button = object->GetComponent<Engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        button->onClick.Raise();
    }

    UiBuilder ui;
    std::map<std::string, Engine::Handle<Engine::GameObject>> controls;
};

TEST_F(WindowBuild, EveryButtonMeantToCloseAWindowClosesIt)
{
    using Builder = std::function<GameWindow&(const UiBuilder&, Engine::GameObject&)>;
    struct Case
    {
        const char* window;
        Builder build;
        std::vector<std::string> closingButtons;
    };
    const std::vector<Case> cases = {
        {"offline earnings",
         [](const UiBuilder& u, Engine::GameObject& p) -> GameWindow&
         { return OfflineEarningsWindow::Build(u, p); },
         {"OfflineCloseButton", "OfflineCollectButton"}},
        {"rate us",
         [](const UiBuilder& u, Engine::GameObject& p) -> GameWindow&
         { return RateUsWindowHandler::Build(u, p); },
         {"RateUsCloseButton", "RateUsLaterButton", "RateUsRateButton"}},
        {"settings",
         [](const UiBuilder& u, Engine::GameObject& p) -> GameWindow&
         { return SettingsWindowHandler::Build(u, p); },
         {"SettingsCloseButton"}},
        {"info",
         [](const UiBuilder& u, Engine::GameObject& p) -> GameWindow&
         { return InfoMessageWindowHandler::Build(u, p, "No video now"); },
         {"InfoCloseButton", "InfoOkButton"}},
        {"level up",
         [](const UiBuilder& u, Engine::GameObject& p) -> GameWindow&
         { return LevelUpWindowHandler::Build(u, p); },
         {"LevelUpCloseButton", "LevelUpContinueButton"}},
        {"shop",
         [](const UiBuilder& u, Engine::GameObject& p) -> GameWindow&
         { return ShopWindowHandler::Build(u, p); },
         {"ShopCloseButton"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.window);
        GameWindow* window = nullptr;
        {
            // Building and ConstructWindow both happen inside this scope, which ends before the
            // window is checked or opened.
            Engine::Runtime::BuildScope scope(runtime);
            window = &c.build(ui, *popups);
            // Only the shared ConstructWindow is called, none of the handlers' own Construct
            // methods, so the buttons must close the window with just the main UI and the sounds.
            window->ConstructWindow(*mainUi, &sounds);
        }
        EXPECT_FALSE(window->IsOpen()) << "built open";
        for (const std::string& button : c.closingButtons)
        {
            SCOPED_TRACE(button);
            // The previous tap closed the window, so it is opened again for each button. The
            // ASSERT keeps a window that never opened from passing as one the button closed.
            window->OpenWindow();
            ASSERT_TRUE(window->IsOpen());
            Tap(button);
            EXPECT_FALSE(window->IsOpen());
            EXPECT_FALSE(mainUi->IsAnyPopupWindowsActive());
        }
    }
}

TEST_F(WindowBuild, TheSideMenuOpensItsSettingsEntryAndSaysComingSoonForTheRest)
{
    SideMenuWindowHandler* menu = nullptr;
    SettingsWindowHandler* settings = nullptr;
    {
        Engine::Runtime::BuildScope scope(runtime);
        settings = &SettingsWindowHandler::Build(ui, *popups);
        settings->Construct(*mainUi, &sounds, nullptr, nullptr, nullptr, nullptr, {}, "v1");
        menu = &SideMenuWindowHandler::Build(ui, *popups);
        // Only the first place in the list has a window. The four null ones match in number the
        // buttons tapped in the loop below.
        menu->Construct(*mainUi, &sounds, {settings, nullptr, nullptr, nullptr, nullptr});
    }
    auto openMenu = [&]
    {
        menu->OpenWindow();
        Frames(30);
        ASSERT_TRUE(menu->IsOpen());
    };

    openMenu();
    Tap("SideMenuSettingsButton");
    Frames(30);
    EXPECT_FALSE(menu->IsOpen());
    EXPECT_TRUE(settings->IsOpen());
    // Settings must be closed here, or it would still count as an active popup in the loop's last
    // check.
    Tap("SettingsCloseButton");

    for (const char* entry : {"SideMenuDailyRewardsButton", "SideMenuFreeGemsButton", "SideMenuSkinsButton",
                              "SideMenuMoreGamesButton"})
    {
        SCOPED_TRACE(entry);
        // The banner from the entry before is gone, so the one now up is this entry's.
        Frames(180);
        // Each entry shows the same text, so a banner left from the entry before would let the
        // checks below pass without this tap doing anything.
        ASSERT_FALSE(warning->Object().ActiveSelf());
        openMenu();
        Tap(entry);
        Frames(30);
        EXPECT_FALSE(menu->IsOpen());
        EXPECT_TRUE(warning->Object().ActiveSelf());
        EXPECT_EQ(warning->CurrentMessage(), "Coming soon");
        EXPECT_FALSE(mainUi->IsAnyPopupWindowsActive());
    }
}

} // namespace
} // namespace ZembraClicker::Testing
