// Every window as a player opens it, at the window sizes people play in and with very long
// amounts: no two texts or buttons overlap, every text fits its box, and everything lies inside
// the safe area and inside its window's panel. Three things are drawn that way on purpose: rows of
// a scroll list are clipped by its viewport (only what shows counts), a title ribbon may stand
// across the panel's top edge (and only that edge), and the close button sits on the top-right
// corner with its centre on the panel.
#include "LayoutGeometry.h"
#include "ScreenSessionConfig.h"
#include "app/GameLauncher.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Text.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "hosts/common/HeadlessTextMeasurer.h"
#include "hosts/common/HostSession.h"
#include "hosts/common/PointerDriver.h"
#include "ui/windows/FreeGameItemUpgradeWindowHandler.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using LayoutTest::Describe;
using LayoutTest::Inside;
using LayoutTest::Overlap;

struct Shape
{
    const char* name;
    // The game's part of the window (landscape and square windows give it a 9:16 column).
    Engine::Vec2 size;
};

// How a player gets the window up: taps on controls and developer commands, in order.
struct Step
{
    enum class Kind
    {
        Tap,
        Command,
        Drag,
        // Calls into the game directly, for a window whose trigger is left to chance.
        Call,
        // Lets frames run (a video card counts down before it reports).
        Wait,
    } kind;
    std::string target;
    nlohmann::json arguments = nlohmann::json::object();
    std::string to = {};
    std::function<void(Engine::Runtime&)> call = {};
};

Step Tap(std::string control)
{
    return {Step::Kind::Tap, std::move(control)};
}

Step Command(std::string name, nlohmann::json arguments = nlohmann::json::object())
{
    return {Step::Kind::Command, std::move(name), std::move(arguments)};
}

Step Drag(std::string from, std::string to)
{
    return {Step::Kind::Drag, std::move(from), nlohmann::json::object(), std::move(to)};
}

Step Wait(int frames)
{
    return {Step::Kind::Wait, "wait", {{"frames", frames}}};
}

// The outcome of the next video, as a scenario's ad line queues it.
Step QueueAd(const std::string& result)
{
    Step step{Step::Kind::Call, "ad"};
    step.call = [result](Engine::Runtime& runtime)
    { runtime.Service<Engine::Automation>().scriptedAdResults.push_back(result); };
    return step;
}

// The several-copies offer comes by chance after a purchase; open it as the economy would.
Step OfferCopies()
{
    Step step{Step::Kind::Call, "offer"};
    step.call = [](Engine::Runtime& runtime)
    {
        Engine::GameObject* object = runtime.Find("MainUiCanvas")->FindInDescendants("FreeUpgradeWindow");
        object->GetComponent<ZembraClicker::FreeGameItemUpgradeWindowHandler>()->OpenWidow(
            5, 3, [](int, int) {}, [](int) {});
    };
    return step;
}

struct WindowCase
{
    const char* name;
    std::vector<Step> steps;
    // The popup that must be up at the end (the object under the popup parent).
    const char* window;
    // Hours away before the game starts (the offline earnings).
    double hoursAway = 0.0;
    // The save's creatures: level of each platform, 0 for an empty one.
    std::vector<int> board = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    int maxLevel = 12;
};

const std::vector<Shape>& Shapes()
{
    static const std::vector<Shape> shapes = {
        {"Phone916", {1080.0f, 1920.0f}},
        {"Small916", {360.0f, 640.0f}},
        {"Tall195", {540.0f, 1170.0f}},
        {"Tall217", {540.0f, 1300.0f}},
        // 600x800 and 800x600 windows: the host gives the game a 9:16 column.
        {"Square34Column", {450.0f, 800.0f}},
        {"LandscapeColumn", {337.0f, 600.0f}},
    };
    return shapes;
}

const std::vector<WindowCase>& Windows()
{
    static const std::vector<WindowCase> windows = {
        {"ShopCreatures", {Tap("ui:ShopButton")}, "ShopWindow"},
        {"ShopUpgrades", {Tap("ui:ShopButton"), Tap("ui:ShopTabUpgrades")}, "ShopWindow"},
        {"SideMenu", {Tap("ui:MenuButton")}, "SideMenuWindow"},
        {"Settings", {Tap("ui:MenuButton"), Tap("ui:SideMenuSettingsButton")}, "SettingsWindow"},
        {"SkinsPlatforms", {Tap("ui:MenuButton"), Tap("ui:SideMenuSkinsButton")}, "SkinsShopWindow"},
        {"SkinsBackgrounds",
         {Tap("ui:MenuButton"), Tap("ui:SideMenuSkinsButton"), Tap("ui:SkinsShopTabBackgrounds")},
         "SkinsShopWindow"},
        {"DailyRewards", {Tap("ui:MenuButton"), Tap("ui:SideMenuDailyRewardsButton")}, "DailyRewardsWindow"},
        {"LuckySpin", {Tap("ui:MenuButton"), Tap("ui:SideMenuLuckySpinButton")}, "LuckySpinWindow"},
        {"FreeGold", {Tap("ui:MenuButton"), Tap("ui:SideMenuFreeGoldButton")}, "FreeGoldTimedWindow"},
        {"FreeGems", {Tap("ui:MenuButton"), Tap("ui:SideMenuFreeGemsButton")}, "HardCurrencyForAdsWindow"},
        {"Quests", {Tap("ui:MenuButton"), Tap("ui:SideMenuQuestsButton")}, "AchievementsWindow"},
        {"MoreGames", {Tap("ui:MenuButton"), Tap("ui:SideMenuMoreGamesButton")}, "CrossPromoWindow"},
        {"SpeedBoost", {Tap("ui:BoostButton")}, "SpeedBoostWindow"},
        {"TimeWarps", {Tap("ui:BoostButton"), Tap("ui:SpeedBoostTimeWarpsButton")}, "TimewarpBoostWindow"},
        {"Information",
         {QueueAd("Failed"), Tap("ui:MenuButton"), Tap("ui:SideMenuFreeGemsButton"),
          Tap("ui:FreeGemsWatchButton"), Wait(300)},
         "InfoMessageWindow"},
        {"Tournament", {Tap("ui:TournamentButton")}, "TournamentWindow"},
        {"TournamentRewards",
         {Tap("ui:TournamentButton"), Tap("ui:TournamentInfoButton")},
         "TournamentWindow"},
        {"Map", {Tap("ui:MapButton")}, "MapWindow"},
        {"RoomQuests", {Tap("ui:RoomsButton"), Tap("ui:RoomQuestsButton")}, "RoomQuestsWindow"},
        // The rooms' price tags stand from highest level 20.
        {"RoomSkinSelector",
         {Drag("platform:0", "platform:1"), Tap("ui:LevelUpContinueButton"), Tap("ui:NewLevelContinueButton"),
          Tap("ui:RateUsLaterButton"), Tap("ui:RoomsButton"), Tap("roomItem:1")},
         "RoomItemSelectorWindow",
         0.0,
         {19, 19, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         19},
        {"FlyingBonus",
         {Command("showFlyingBonus", {{"reward", "LootBoxes"}}), Tap("ui:FlyingBonusUfo")},
         "FlyingBonusUfoWindow"},
        {"OfflineEarnings", {}, "OfflineEarningsWindow", 5.0},
        {"LevelUp", {Command("grantExperience", {{"amount", 100000}})}, "LevelUpWindow"},
        {"NewLevel",
         {Drag("platform:0", "platform:1"), Tap("ui:LevelUpContinueButton")},
         "NewMaxLevelWindow",
         0.0,
         {12, 12, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"SeveralCopies", {Tap("ui:ShopButton"), OfferCopies()}, "FreeUpgradeWindow"},
        {"RateUs",
         {Drag("platform:0", "platform:1"), Tap("ui:LevelUpContinueButton"),
          Tap("ui:NewLevelContinueButton")},
         "RateUsWindow",
         0.0,
         {19, 19, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         19},
        // A week later the tournament is over: the offline earnings first, then the prize.
        {"TournamentPrize", {Tap("ui:OfflineCollectButton")}, "TournamentRewardWindow", 24.0 * 7.0},
    };
    return windows;
}

// The shade behind every open popup, not a window of its own.
constexpr std::string_view DimmerName = "GreyBackgroundWhenPopupWindowsAreUp";

struct LayoutCase
{
    const WindowCase* window;
    const Shape* shape;
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.window->name << "At" << c.shape->name;
}

std::vector<LayoutCase> AllCases()
{
    std::vector<LayoutCase> cases;
    for (const WindowCase& window : Windows())
        for (const Shape& shape : Shapes())
            cases.push_back({&window, &shape});
    return cases;
}

struct Element
{
    std::string path;
    Engine::Rect rect;
    const Engine::GameObject* object;
};

class WindowLayout : public ::testing::TestWithParam<LayoutCase>
{
protected:
    WindowLayout()
        : _folder(std::filesystem::temp_directory_path() /
                  ("zembra-window-layout-" + std::string(GetParam().window->name) + GetParam().shape->name +
                   "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_folder);
    }
    ~WindowLayout() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    ZembraHost::HostSession::Config Config() const
    {
        return ZembraTesting::ScreenSessionConfig(
            _folder, GetParam().shape->size,
            Engine::Rect{0.0f, 0.0f, GetParam().shape->size.x, GetParam().shape->size.y});
    }

    // A player well into the game with the longest balances a save holds.
    void PrepareSave()
    {
        const WindowCase& c = *GetParam().window;
        const auto savePath = _folder / "SaveFiles" / "SaveFile.bin";
        nlohmann::json save = nlohmann::json::parse(std::ifstream(savePath), nullptr, false);
        ASSERT_TRUE(save.is_object());
        nlohmann::json& global = save["GlobalPlayerInfoSaveEntryDto"];
        global["HardCurrency"] = 2147483647;
        nlohmann::json& entry = global["PlayerInfoSaveEntrysList"][0];
        entry["MaxGameItemLevelReached"] = c.maxLevel;
        entry["Money"] = std::string(300, '9');
        nlohmann::json platforms = nlohmann::json::array();
        for (int level : c.board)
            platforms.push_back(level > 0 ? nlohmann::json{{"ParkedItem", {{"Level", level}}}}
                                          : nlohmann::json::object());
        entry["PlatformInfoDtos"] = platforms;
        entry["GameItemsSpawnQueue"] = nlohmann::json::array();
        save.erase("Checksum");
        std::ofstream(savePath) << save.dump();
    }

    void Frames(ZembraHost::HostSession& session, int count)
    {
        for (int frame = 0; frame < count; ++frame)
            session.Step(1.0f / 60.0f);
    }

    std::filesystem::path _folder;
};

// The clip a scroll list puts on an object: its viewport's screen rect, when it has one.
std::optional<Engine::Rect> ViewportOf(const Engine::GameObject& object, const Engine::GameObject& window)
{
    for (const Engine::GameObject* parent = object.Parent(); parent && parent != &window;
         parent = parent->Parent())
        if (const auto* scroll = parent->GetComponent<Engine::ScrollRect>(); scroll && scroll->Viewport())
            return scroll->Viewport()->ScreenRect();
    return std::nullopt;
}

// The window's close button sits on the panel's top-right corner: it may stand past the top and
// right edges, but its centre stays on the panel.
bool CornerCloseButton(const Engine::GameObject& object, const Engine::GameObject& panel)
{
    const std::string& name = object.Name();
    const std::string_view suffix = "CloseButton";
    return object.Parent() == &panel && name.size() > suffix.size() &&
           std::string_view(name).substr(name.size() - suffix.size()) == suffix &&
           object.GetComponent<Engine::Button>() != nullptr;
}

// A covered window stays active but is faded out entirely.
bool Shown(const Engine::GameObject& window)
{
    const auto* group = window.GetComponent<Engine::CanvasGroup>();
    return window.ActiveInHierarchy() && !(group && group->Alpha() <= 0.0f);
}

// A title ribbon: the panel's header, or anything on it.
bool OnRibbon(const Engine::GameObject& object, const Engine::GameObject& panel)
{
    const Engine::GameObject* header = panel.FindChild("Header");
    return header && (&object == header || object.IsDescendantOf(*header));
}

TEST_P(WindowLayout, NothingOverlapsOrLeavesItsPanel)
{
    const WindowCase& c = *GetParam().window;
    ZembraHost::HostSession session(Config());
    session.Start();
    Frames(session, 240);
    // A player past the first lessons, so no lesson holds the windows back.
    ASSERT_FALSE(session.GetRuntime()
                     .Service<Engine::Automation>()
                     .RunCommand("finishTutorial", nlohmann::json::object())
                     .has_value());
    Frames(session, 300);
    session.Quit();
    PrepareSave();
    session.AdvanceWallClock(c.hoursAway * 3600.0 + 5.0);
    session.Restart();
    Frames(session, 300);
    Engine::Runtime& runtime = session.GetRuntime();
    auto& automation = runtime.Service<Engine::Automation>();
    ZembraHost::PointerDriver finger(runtime, [&](float dt) { session.Step(dt); });
    for (const Step& step : c.steps)
    {
        std::string error;
        switch (step.kind)
        {
        case Step::Kind::Tap:
            ASSERT_TRUE(finger.Tap(step.target, error)) << step.target << ": " << error;
            break;
        case Step::Kind::Drag:
            ASSERT_TRUE(finger.Drag(step.target, step.to, true, error)) << step.target << ": " << error;
            break;
        case Step::Kind::Wait:
            Frames(session, step.arguments["frames"].get<int>());
            break;
        case Step::Kind::Call:
            step.call(runtime);
            break;
        case Step::Kind::Command:
            ASSERT_FALSE(automation.RunCommand(step.target, step.arguments).has_value()) << step.target;
            break;
        }
        // Windows ease in; a room's price tags come a second after the camera.
        Frames(session, 120);
    }

    Engine::GameObject* canvas = runtime.Find("MainUiCanvas");
    ASSERT_NE(canvas, nullptr);
    Engine::GameObject* popups = canvas->FindInDescendants("PopupWindowsParent");
    ASSERT_NE(popups, nullptr);
    Engine::GameObject* window = popups->FindChild(c.window);
    ASSERT_NE(window, nullptr) << c.window;
    const nlohmann::json state = automation.DescribeState();
    ASSERT_TRUE(Shown(*window)) << c.window
                                << " is not up; open: " << state.value("windows", nlohmann::json()).dump()
                                << ", waiting: " << state.value("windowsWaiting", nlohmann::json()).dump();
    for (Engine::GameObject* other : popups->Children())
        EXPECT_TRUE(other == window || !Shown(*other) || other->Name() == DimmerName)
            << other->GetPath() << " shows too";
    Engine::GameObject* panel = window->FindChild("Panel");

    std::vector<Element> elements;
    auto add = [&](const Engine::GameObject& object, Engine::Rect rect)
    {
        if (const auto viewport = ViewportOf(object, *window))
        {
            if (!Overlap(rect, *viewport))
                return;
            rect = rect.Intersect(*viewport);
        }
        elements.push_back({object.GetPath(), rect, &object});
    };
    std::vector<Engine::Text*> texts;
    window->GetComponentsInChildren(texts);
    for (Engine::Text* text : texts)
        if (text->Object().ActiveInHierarchy() && !text->Content().empty() && text->GetColor().a > 0.0f)
        {
            EXPECT_TRUE(LayoutTest::FitsItsBox(*text))
                << text->Object().GetPath() << " \"" << text->Content() << "\" does not fit its box";
            add(text->Object(), LayoutTest::DrawnRect(*text));
            // A caption on a panel stays clear of the panel's frame and lip.
            if (const Engine::GameObject* box = LayoutTest::PanelUnder(*text))
            {
                const Engine::Rect drawn = LayoutTest::DrawnRect(*text);
                const Engine::Rect clear = LayoutTest::PanelClearArea(*box);
                EXPECT_TRUE(LayoutTest::ClearOfPanelFrame(drawn, *box))
                    << text->Object().GetPath() << " \"" << text->Content() << "\" " << Describe(drawn)
                    << " touches its panel's frame, inside " << Describe(clear);
            }
        }
    std::vector<Engine::Button*> buttons;
    window->GetComponentsInChildren(buttons);
    for (Engine::Button* button : buttons)
        if (button->Object().ActiveInHierarchy())
            add(button->Object(), Engine::RectTransform::Of(button->Object()).ScreenRect());
    ASSERT_GE(elements.size(), 2u);

    const Engine::Rect safe = Engine::Screen::SafeArea(runtime);
    const std::optional<Engine::Rect> panelRect =
        panel ? std::optional(Engine::RectTransform::Of(*panel).ScreenRect()) : std::nullopt;
    for (const Element& e : elements)
    {
        EXPECT_TRUE(Inside(e.rect, safe))
            << e.path << " " << Describe(e.rect) << " leaves the safe area " << Describe(safe);
        if (!panelRect)
            continue;
        Engine::Rect allowed = *panelRect;
        if (OnRibbon(*e.object, *panel))
            allowed.height = safe.y + safe.height - allowed.y;
        else if (CornerCloseButton(*e.object, *panel))
        {
            const Engine::Vec2 centre = e.rect.Center();
            EXPECT_TRUE(panelRect->Contains(centre))
                << e.path << " " << Describe(e.rect) << " is off its panel's corner " << Describe(*panelRect);
            allowed.width = std::max(allowed.width, e.rect.x + e.rect.width - allowed.x);
            allowed.height = std::max(allowed.height, e.rect.y + e.rect.height - allowed.y);
        }
        EXPECT_TRUE(Inside(e.rect, allowed))
            << e.path << " " << Describe(e.rect) << " leaves its panel " << Describe(*panelRect);
    }
    for (std::size_t i = 0; i < elements.size(); ++i)
        for (std::size_t j = i + 1; j < elements.size(); ++j)
        {
            const Element& a = elements[i];
            const Element& b = elements[j];
            if (a.object == b.object || a.object->IsDescendantOf(*b.object) ||
                b.object->IsDescendantOf(*a.object))
                continue;
            EXPECT_FALSE(Overlap(a.rect, b.rect))
                << a.path << " " << Describe(a.rect) << " overlaps " << b.path << " " << Describe(b.rect);
        }
    session.Quit();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowLayout, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<LayoutCase>& c)
                         { return std::string(c.param.window->name) + "At" + c.param.shape->name; });

} // namespace
