// The popup registry of the main screen: windows opened and closed in any order, the grey
// background, closing everything (but one), and the complaints about windows never opened.
#include "MainUiTestWorld.h"
#include "engine/input/EventSystem.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

// Fixture with three plain windows on the main screen. They are added in the order the references
// are declared, but none is open at the start, so the registry begins empty.
class WindowRegistry : public MainUiTest
{
protected:
    WindowRegistry() : shop(AddWindow("Shop")), levelUp(AddWindow("LevelUp")), info(AddWindow("Info")) {}

    NamedWindow& shop;
    NamedWindow& levelUp;
    NamedWindow& info;
};

TEST_F(WindowRegistry, GreyBackgroundStaysWhileAnyWindowIsOpenWhateverTheClosingOrder)
{
    struct Step
    {
        NamedWindow* window;
        bool open;
        // The names expected in the registry after this step, oldest opening first.
        std::vector<std::string> registered;
    };
    // Closing LevelUp takes a window from the middle and keeps the order of the others. Shop is
    // then closed and opened again, which puts it at the end: Info, Shop rather than its old place
    // in front.
    const std::vector<Step> steps = {
        {&shop, true, {"Shop"}},
        {&levelUp, true, {"Shop", "LevelUp"}},
        {&info, true, {"Shop", "LevelUp", "Info"}},
        {&levelUp, false, {"Shop", "Info"}},
        {&shop, false, {"Info"}},
        {&shop, true, {"Info", "Shop"}},
        {&info, false, {"Shop"}},
        {&shop, false, {}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i)
    {
        const Step& step = steps[i];
        if (step.open)
            step.window->OpenWindow();
        else
            step.window->CloseWindow();
        EXPECT_EQ(mainUi->OpenWindowNames(), step.registered) << "step " << i;
        EXPECT_EQ(grey->ActiveSelf(), !step.registered.empty()) << "step " << i;
        EXPECT_EQ(mainUi->IsAnyPopupWindowsActive(), !step.registered.empty()) << "step " << i;
    }
    // The table has four openings and four closings, and each makes its sound once.
    EXPECT_EQ(sounds.Count(SoundId::ClickBasic), 4);
    EXPECT_EQ(sounds.Count(SoundId::ClickCloseWindow), 4);
}

TEST_F(WindowRegistry, BackClosesTheWindowOnTopOnlyAndARefusingOneStays)
{
    Frames(2); // the main screen starts listening
    auto back = [this] { return runtime.Service<Engine::EventSystem>().RequestBack(); };
    EXPECT_FALSE(back()) << "the bare main screen: nothing to close";
    EXPECT_EQ(sounds.Count(SoundId::ClickCloseWindow), 0);

    shop.OpenWindow();
    levelUp.OpenWindow();
    info.OpenWindow();
    info.RefusesBack = true;
    // A refusal still uses up the request: back() returns true although the list is unchanged, and
    // LevelUp below is not even asked.
    EXPECT_TRUE(back());
    EXPECT_EQ(mainUi->OpenWindowNames(), (std::vector<std::string>{"Shop", "LevelUp", "Info"}))
        << "the window on top refused, and the one below is not closed instead";
    EXPECT_EQ(levelUp.BackRequests, 0);

    info.RefusesBack = false;
    // With the refusal lifted, each request takes the last name off the list: Info, then LevelUp,
    // then Shop.
    const std::vector<std::vector<std::string>> after = {{"Shop", "LevelUp"}, {"Shop"}, {}};
    for (const auto& expected : after)
    {
        EXPECT_TRUE(back());
        EXPECT_EQ(mainUi->OpenWindowNames(), expected);
    }
    EXPECT_EQ(sounds.Count(SoundId::ClickCloseWindow), 3) << "closed as its close button would";
    EXPECT_FALSE(back());
    EXPECT_FALSE(grey->ActiveSelf());
}

TEST_F(WindowRegistry, BackSkipsAWindowThatIsNotOnScreen)
{
    Frames(2);
    shop.OpenWindow();
    levelUp.OpenWindow();
    // Hidden with its parent (the room screen), the top window is not what the player sees.
    Engine::GameObject& hider = popups->CreateChild("Hider");
    // Under an inactive parent LevelUp stays open and registered, but it is not active on screen.
    // Back must therefore pass over it and close Shop, although LevelUp was opened later.
    levelUp.Object().SetParent(&hider);
    hider.SetActive(false);
    EXPECT_TRUE(runtime.Service<Engine::EventSystem>().RequestBack());
    EXPECT_EQ(mainUi->OpenWindowNames(), std::vector<std::string>{"LevelUp"});
    EXPECT_EQ(levelUp.BackRequests, 0);
}

TEST_F(WindowRegistry, OpeningTwiceRegistersOnce)
{
    shop.OpenWindow();
    shop.OpenWindow();
    EXPECT_EQ(mainUi->OpenWindowNames(), std::vector<std::string>{"Shop"});
    // Openings are not counted: one close is enough after two opens, and the grey background goes
    // with it.
    shop.CloseWindow();
    EXPECT_TRUE(mainUi->OpenWindowNames().empty());
    EXPECT_FALSE(grey->ActiveSelf());
}

TEST_F(WindowRegistry, ClosingAClosedWindowComplainsAndChangesNothing)
{
    // LevelUp is open so that a wrong removal, or a grey background switched off by mistake, would
    // show.
    levelUp.OpenWindow();
    shop.CloseWindow();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Trying to close window Shop, but it is not opened."));
    EXPECT_EQ(mainUi->OpenWindowNames(), std::vector<std::string>{"LevelUp"});
    EXPECT_TRUE(grey->ActiveSelf());

    // This goes to the main screen directly instead of through the window's CloseWindow. The main
    // screen makes its own check and logs a different message, and again leaves the registry's
    // background alone.
    mainUi->ChangeWindowState(false, shop);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Window is closed, but it was not opened: Shop"));
    EXPECT_TRUE(grey->ActiveSelf());
}

TEST_F(WindowRegistry, CloseAllExceptLeavesOnlyThatWindowOpen)
{
    for (NamedWindow* window : {&shop, &levelUp, &info})
        window->OpenWindow();
    // The window to keep is named by its game object, not by the window component.
    mainUi->CloseAllPopupWindowsExcept(&shop.Object());
    EXPECT_EQ(mainUi->OpenWindowNames(), std::vector<std::string>{"Shop"});
    EXPECT_TRUE(shop.IsOpen());
    EXPECT_FALSE(levelUp.IsOpen());
    EXPECT_FALSE(info.IsOpen());
    EXPECT_TRUE(grey->ActiveSelf());

    mainUi->CloseAllPopupWindowsIfAnyOpened();
    EXPECT_TRUE(mainUi->OpenWindowNames().empty());
    EXPECT_FALSE(grey->ActiveSelf());
    EXPECT_FALSE(mainUi->IsAnyPopupWindowsActive());
}

TEST_F(WindowRegistry, AWindowDestroyedWhileOpenLeavesTheRegistry)
{
    info.OpenWindow();
    levelUp.OpenWindow();
    // The window goes without CloseWindow being called. Its name must leave the list all the same,
    // or closing LevelUp below would not empty the registry and the grey background would stay.
    // The test does not touch info after this.
    runtime.DestroyImmediate(info.Object());
    EXPECT_EQ(mainUi->OpenWindowNames(), std::vector<std::string>{"LevelUp"});
    levelUp.CloseWindow();
    EXPECT_FALSE(grey->ActiveSelf());
}

TEST_F(WindowRegistry, WarningKindsShowTheirTermsAndANewWarningReplacesTheOld)
{
    struct Case
    {
        WarningMessages kind;
        std::string param;
        std::string shown;
    };
    // Custom shows its parameter as it is, and NotEnoughHardCurrency is expected to show its term
    // name. The value 42 has no text: the banner still comes up, but empty, and a warning is
    // logged.
    const std::vector<Case> cases = {
        {WarningMessages::NoFlyingSlots, "", "No room on the skyway"},
        {WarningMessages::NoFreePlatforms, "", "Not enough space"},
        {WarningMessages::NotEnoughMoney, "", "Not enough money"},
        {WarningMessages::ComingSoon, "", "Coming soon"},
        {WarningMessages::NotEnoughHardCurrency, "", "Warning_NotEnoughHardCurrency"},
        {WarningMessages::Custom, "Hello", "Hello"},
        {static_cast<WarningMessages>(42), "", ""},
    };
    for (const Case& c : cases)
    {
        mainUi->ShowWarningMessage(c.kind, c.param);
        EXPECT_EQ(warning->CurrentMessage(), c.shown) << static_cast<int>(c.kind);
        EXPECT_TRUE(warning->Object().ActiveSelf());
    }
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "Trying to show user Unknown warning message."));

    // Shown for its full time from the last request: 1.9 s in, the second is still up.
    mainUi->ShowWarningMessage(WarningMessages::NotEnoughMoney, "");
    Frames(60);
    mainUi->ShowWarningMessage(WarningMessages::NoFreePlatforms, "");
    // This is 180 frames after the first warning but 120 after the second. The banner is still up,
    // so the second request started the time again; 60 frames later, 180 after its own request, it
    // is gone.
    Frames(60 * 2);
    EXPECT_TRUE(warning->Object().ActiveSelf());
    EXPECT_EQ(warning->CurrentMessage(), "Not enough space");
    Frames(60);
    EXPECT_FALSE(warning->Object().ActiveSelf());
}

TEST_F(WindowRegistry, TheTickComesOncePerSecondOfGameTime)
{
    int ticks = 0;
    // The subscription is declared after ticks, so it ends first and its callback cannot reach a
    // counter that no longer exists.
    Engine::Subscription counted(timers->TimersUpdated, [&ticks] { ++ticks; });
    // The frame counts stay one frame off the whole seconds: 59 frames give no tick, 61 give one
    // and 301 give five. A small rounding error in the summed time cannot change the result.
    Frames(59);
    EXPECT_EQ(ticks, 0);
    Frames(2);
    EXPECT_EQ(ticks, 1);
    Frames(240);
    EXPECT_EQ(ticks, 5);
}

} // namespace
} // namespace ZembraClicker::Testing
