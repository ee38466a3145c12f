// What a player sees of the main screen at the window sizes people play in, with the shortest
// and the longest amounts and with 12 or 15 platforms: no two texts, buttons or balance icons
// overlap, every text fits its box at the size it is drawn, and everything lies inside the safe
// area, the board's platforms between the top panel and the bottom row.
#include "LayoutGeometry.h"
#include "ScreenSessionConfig.h"
#include "app/GameLauncher.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Text.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hosts/common/HeadlessTextMeasurer.h"
#include "hosts/common/HostSession.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

using LayoutTest::Describe;
using LayoutTest::DrawnRect;
using LayoutTest::Inside;
using LayoutTest::Overlap;

struct LayoutCase
{
    const char* name;
    // The game's part of the window (landscape and square windows give it a 9:16 column).
    Engine::Vec2 size;
    const char* money;
    int gems;
    int platforms;
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

struct Element
{
    std::string path;
    Engine::Rect rect;
    const Engine::GameObject* object;
};

class ScreenLayout : public ::testing::TestWithParam<LayoutCase>
{
protected:
    ScreenLayout()
        : _folder(std::filesystem::temp_directory_path() /
                  ("zembra-layout-" + std::string(GetParam().name) + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_folder);
    }
    ~ScreenLayout() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    ZembraHost::HostSession::Config Config() const
    {
        return ZembraTesting::ScreenSessionConfig(
            _folder, GetParam().size, Engine::Rect{0.0f, 0.0f, GetParam().size.x, GetParam().size.y});
    }

    // A player at highest level 12 (every bottom button shows) with the case's balances and a
    // creature on every platform.
    void PrepareSave()
    {
        const LayoutCase c = GetParam();
        const auto savePath = _folder / "SaveFiles" / "SaveFile.bin";
        nlohmann::json save = nlohmann::json::parse(std::ifstream(savePath), nullptr, false);
        ASSERT_TRUE(save.is_object());
        nlohmann::json& global = save["GlobalPlayerInfoSaveEntryDto"];
        global["HardCurrency"] = c.gems;
        nlohmann::json& entry = global["PlayerInfoSaveEntrysList"][0];
        entry["MaxGameItemLevelReached"] = 12;
        entry["Money"] = c.money;
        nlohmann::json platforms = nlohmann::json::array();
        for (int i = 0; i < c.platforms; ++i)
            platforms.push_back(nlohmann::json{{"ParkedItem", {{"Level", 1 + i % 11}}}});
        entry["PlatformInfoDtos"] = platforms;
        entry["GameItemsSpawnQueue"] = nlohmann::json::array();
        save.erase("Checksum");
        std::ofstream(savePath) << save.dump();
    }

    std::filesystem::path _folder;
};

TEST_P(ScreenLayout, NothingOverlapsOrLeavesTheSafeArea)
{
    ZembraHost::HostSession session(Config());
    session.Start();
    for (int frame = 0; frame < 240; ++frame)
        session.Step(1.0f / 60.0f);
    session.Quit();
    PrepareSave();
    session.Restart();
    for (int frame = 0; frame < 300; ++frame)
        session.Step(1.0f / 60.0f);
    Engine::Runtime& runtime = session.GetRuntime();
    Engine::GameObject* canvas = runtime.Find("MainUiCanvas");
    ASSERT_NE(canvas, nullptr);
    const Engine::GameObject* popups = canvas->FindInDescendants("PopupWindowsParent");
    const Engine::GameObject* rooms = canvas->FindInDescendants("RoomUiCanvas");

    auto counts = [&](const Engine::GameObject& object)
    {
        return object.ActiveInHierarchy() && !(popups && object.IsDescendantOf(*popups)) &&
               !(rooms && object.IsDescendantOf(*rooms));
    };
    std::vector<Element> elements;
    std::vector<Engine::Text*> texts;
    canvas->GetComponentsInChildren(texts);
    for (Engine::Text* text : texts)
        if (counts(text->Object()) && !text->Content().empty() && text->GetColor().a > 0.0f)
        {
            const auto& rect = Engine::RectTransform::Of(text->Object());
            const Engine::Vec2 measured =
                text->Measure(text->ResolvedFontSize(), text->Wrap() ? rect.Size().x : 0.0f);
            EXPECT_LE(measured.x, rect.Size().x + 0.5f)
                << text->Object().GetPath() << " \"" << text->Content() << "\" is wider than its box";
            elements.push_back({text->Object().GetPath(), DrawnRect(*text), &text->Object()});
        }
    std::vector<Engine::Button*> buttons;
    canvas->GetComponentsInChildren(buttons);
    for (Engine::Button* button : buttons)
        if (counts(button->Object()))
            elements.push_back({button->Object().GetPath(),
                                Engine::RectTransform::Of(button->Object()).ScreenRect(), &button->Object()});
    for (const char* icon : {"SoftCurrencyIcon", "HardCurrencyIcon"})
        if (Engine::GameObject* object = canvas->FindInDescendants(icon); object && counts(*object))
            elements.push_back({object->GetPath(), Engine::RectTransform::Of(*object).ScreenRect(), object});
    ASSERT_GT(elements.size(), 10u);

    const Engine::Rect safe = Engine::Screen::SafeArea(runtime);
    for (const Element& e : elements)
        EXPECT_TRUE(Inside(e.rect, safe))
            << e.path << " " << Describe(e.rect) << " leaves the safe area " << Describe(safe);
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

    // The board's platforms stand between the top panel and the bottom row, clear of both.
    Engine::GameObject* top = canvas->FindInDescendants("TopPanel");
    Engine::GameObject* bottom = canvas->FindInDescendants("BottomPanel");
    ASSERT_TRUE(top && bottom);
    const Engine::Rect topRect = Engine::RectTransform::Of(*top).ScreenRect();
    const Engine::Rect bottomRect = Engine::RectTransform::Of(*bottom).ScreenRect();
    auto& automation = runtime.Service<Engine::Automation>();
    Engine::Camera* camera = Engine::Camera::Main(runtime);
    ASSERT_NE(camera, nullptr);
    for (int i = 0; i < GetParam().platforms; ++i)
    {
        const std::string control = "platform:" + std::to_string(i);
        Engine::GameObject* platform = automation.ResolveControl(control);
        ASSERT_NE(platform, nullptr) << control;
        auto* collider = platform->GetComponent<Engine::BoxCollider2D>();
        ASSERT_NE(collider, nullptr) << control;
        const Engine::Rect world = collider->Bounds();
        const Engine::Rect r = Engine::Rect::FromMinMax(camera->WorldToScreenPoint(world.Min()),
                                                        camera->WorldToScreenPoint(world.Max()));
        EXPECT_TRUE(Inside(r, safe)) << control << " " << Describe(r);
        EXPECT_FALSE(Overlap(r, topRect)) << control << " " << Describe(r) << " is under the top panel";
        EXPECT_FALSE(Overlap(r, bottomRect)) << control << " " << Describe(r) << " is under the bottom row";
    }
    session.Quit();
}

// 10^300 - 1: the longest amount the game's letters reach in play, and the most gems a save holds.
const std::string LongMoney(300, '9');

INSTANTIATE_TEST_SUITE_P(
    WindowSizes, ScreenLayout,
    ::testing::Values(LayoutCase{"Phone916Short", {1080.0f, 1920.0f}, "1", 0, 12},
                      LayoutCase{"Phone916Long", {1080.0f, 1920.0f}, LongMoney.c_str(), 2147483647, 12},
                      LayoutCase{"Small916Long", {360.0f, 640.0f}, LongMoney.c_str(), 2147483647, 12},
                      LayoutCase{"Tall195Long", {540.0f, 1170.0f}, LongMoney.c_str(), 99999, 12},
                      LayoutCase{"Tall217Long", {540.0f, 1300.0f}, LongMoney.c_str(), 2147483647, 12},
                      // 600x800 and 800x600 windows: the host gives the game a 9:16 column.
                      LayoutCase{"Square34Column", {450.0f, 800.0f}, "123456", 100049, 12},
                      LayoutCase{"LandscapeColumn", {337.0f, 600.0f}, LongMoney.c_str(), 100049, 12},
                      LayoutCase{"Phone916Fifteen", {1080.0f, 1920.0f}, LongMoney.c_str(), 99999, 15},
                      LayoutCase{"Tall217Fifteen", {540.0f, 1300.0f}, "1", 0, 15},
                      LayoutCase{"Small916Fifteen", {360.0f, 640.0f}, LongMoney.c_str(), 2147483647, 15}),
    [](const ::testing::TestParamInfo<LayoutCase>& c) { return std::string(c.param.name); });

} // namespace
