// What a player sees of the main screen at the window sizes people play in, with the shortest
// and the longest amounts and with 12 or 15 platforms: no two texts, buttons or balance icons
// overlap, every text fits its box at the size it is drawn, and everything lies inside the safe
// area, the board's platforms between the top panel and the bottom row.
#include "LayoutGeometry.h"
#include "ScreenSessionConfig.h"
#include "app/GameLauncher.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "hosts/common/HeadlessTextMeasurer.h"
#include "hosts/common/HostSession.h"
#include "meta/RoomItemPriceTag.h"
#include "meta/RoomScreenController.h"
#include "ui/BackgroundEdgeExtension.h"
#include "ui/MainUiCanvasHandler.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace
{

using LayoutTest::Describe;
using LayoutTest::DrawnRect;
using LayoutTest::Inside;
using LayoutTest::Overlap;

// One window and one state of play. The name ends up in both the test name and the temporary
// folder, so it must be unique and hold only letters, digits and underscores.
struct LayoutCase
{
    const char* name;
    // The game's part of the window (landscape and square windows give it a 9:16 column).
    Engine::Vec2 size;
    // Text rather than a number, since the long amounts have 300 digits and fit no built-in
    // integer.
    const char* money;
    int gems;
    int platforms;
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

// Something that takes up room on the screen. The object is kept beside its rectangle so that the
// overlap check can tell a parent and its own content from two strangers.
struct Element
{
    std::string path;
    Engine::Rect rect;
    const Engine::GameObject* object;
};

// Converts two opposite corners and builds the rectangle from them, which holds as long as the
// camera is not rotated: only then do the world's corners stay the lowest and highest ones on
// screen.
Engine::Rect ScreenRectOf(const Engine::Camera& camera, const Engine::Rect& world)
{
    return Engine::Rect::FromMinMax(camera.WorldToScreenPoint(world.Min()),
                                    camera.WorldToScreenPoint(world.Max()));
}

// A background art keeps its whole width on screen (nothing of its sides cut) and, with what
// carries it on past its top and bottom edges, covers the whole screen; what meets the art at an
// edge shows the art's own pixels from just inside that edge, so both sides of it are one colour.
void ExpectBackgroundCoversTheScreen(Engine::Runtime& runtime, const Engine::Camera& camera,
                                     std::string_view name)
{
    // How far inside its edge the shown band may lie, in the art's pixels.
    constexpr float NearTheEdge = 4.0f;
    const Engine::GameObject* object = runtime.Find(name);
    // A fatal check here leaves only this helper; the test that called it carries on with its next
    // statement.
    ASSERT_NE(object, nullptr) << name;
    const auto* art = object->GetComponent<Engine::SpriteRenderer>();
    ASSERT_TRUE(art && art->GetSprite()) << name;
    const Engine::Vec2 screen = Engine::Screen::Size(runtime);
    const Engine::Rect drawn = ScreenRectOf(camera, art->WorldBounds());
    EXPECT_NEAR(drawn.x, 0.0f, 1.0f) << name << " " << Describe(drawn) << " is cut at the left";
    EXPECT_NEAR(drawn.x + drawn.width, screen.x, 1.0f)
        << name << " " << Describe(drawn) << " is cut at the right";
    // Collects what covers the screen, starting with the art itself. Active extensions join it
    // below, and the grid at the end asks whether some piece lies under each sample point.
    std::vector<Engine::Rect> pieces{drawn};
    bool continuedUp = false;
    bool continuedDown = false;
    std::vector<ZembraClicker::BackgroundEdgeExtension*> extensions;
    const_cast<Engine::GameObject*>(object)->GetComponentsInChildren(extensions);
    // Turns pixels into a share of the sprite's height, the unit ShownPart uses. For art 2000
    // pixels tall this is 4 / 2000 = 0.002.
    const float nearTheEdge = NearTheEdge / art->GetSprite()->size.y;
    for (const ZembraClicker::BackgroundEdgeExtension* extension : extensions)
    {
        // A hidden extension covers nothing, so it must neither count as a piece nor satisfy the
        // edge checks.
        if (!extension->Object().ActiveInHierarchy())
            continue;
        const Engine::Rect r = ScreenRectOf(camera, extension->WorldBounds());
        pieces.push_back(r);
        // Screen rects grow upwards: the art's top edge is at y + height.
        const bool meetsTop = std::abs(r.y - (drawn.y + drawn.height)) < 1.0f;
        // The mirror case: the extension's upper edge has to touch the art's lower edge. Both
        // comparisons allow less than one pixel, for rounding in the camera's conversion.
        const bool meetsBottom = std::abs(r.y + r.height - drawn.y) < 1.0f;
        continuedUp = continuedUp || meetsTop;
        continuedDown = continuedDown || meetsBottom;
        EXPECT_TRUE(meetsTop || meetsBottom) << extension->Object().GetPath() << " " << Describe(r)
                                             << " does not meet " << name << " " << Describe(drawn);
        EXPECT_EQ(extension->Art(), art) << extension->Object().GetPath() << " continues another picture";
        EXPECT_NEAR(r.width, drawn.width, 1.0f) << extension->Object().GetPath() << " " << Describe(r);
        // Parts of the sprite count from its top-left corner.
        const Engine::Rect part = extension->ShownPart();
        EXPECT_GT(part.height, 0.0f) << extension->Object().GetPath();
        // Sprite parts count downwards, so the rows by the top edge have small values. With a
        // limit of 0.002 the part has to end at 0.002 or before.
        if (meetsTop)
        {
            EXPECT_LE(part.y + part.height, nearTheEdge)
                << extension->Object().GetPath() << " shows rows far from the top edge";
        }
        // At the other end the part has to start at 0.998 or later for the same limit, which
        // leaves only the last rows of the art.
        if (meetsBottom)
        {
            EXPECT_GE(part.y, 1.0f - nearTheEdge)
                << extension->Object().GetPath() << " shows rows far from the bottom edge";
        }
        // The part spans the full width of the sprite. Together with the equal drawn width above,
        // this keeps the columns of the extension in line with those of the art.
        EXPECT_NEAR(part.x, 0.0f, 1e-6f);
        EXPECT_NEAR(part.width, 1.0f, 1e-6f);
    }
    // An extension is required only where the art stops short. Art drawn from y 50 to 1250 on a
    // screen 1300 high ends below 1299, so something must meet its top; art reaching 1299.5 needs
    // nothing.
    if (drawn.y + drawn.height < screen.y - 1.0f)
    {
        EXPECT_TRUE(continuedUp) << name << " " << Describe(drawn)
                                 << " ends under the top with nothing meeting it";
    }
    if (drawn.y > 1.0f)
    {
        EXPECT_TRUE(continuedDown) << name << " " << Describe(drawn)
                                   << " ends above the bottom with nothing meeting it";
    }
    // Samples 33 rows by 9 columns, 297 points, with the screen's borders included. On a 540 by
    // 1300 screen they lie 67.5 pixels apart across and 40.625 apart upwards, so a narrower gap
    // between two samples is left to the edge checks above.
    for (int row = 0; row <= 32; ++row)
        for (int column = 0; column <= 8; ++column)
        {
            const Engine::Vec2 point{screen.x * static_cast<float>(column) / 8.0f,
                                     screen.y * static_cast<float>(row) / 32.0f};
            const bool covered = std::any_of(pieces.begin(), pieces.end(),
                                             [&](const Engine::Rect& r) {
                                                 // A point is passed as a rectangle of no size, so
                                                 // the same containment test serves here as for the
                                                 // elements.
                                                 return Inside({point.x, point.y, 0.0f, 0.0f}, r);
                                             });
            EXPECT_TRUE(covered) << name << " leaves (" << point.x << "," << point.y << ") bare";
        }
}

// Gives each case its own save folder and the steps to fill it. PrepareSave edits a file the game
// has written, so a session must have run and quit before it is called.
class ScreenLayout : public ::testing::TestWithParam<LayoutCase>
{
protected:
    // The process id keeps test processes running side by side out of each other's folders.
    // Clearing the folder first matters because an id can come round again, and an old save would
    // change the start.
    ScreenLayout()
        : _folder(std::filesystem::temp_directory_path() /
                  ("zembra-layout-" + std::string(GetParam().name) + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_folder);
    }
    ~ScreenLayout() override
    {
        // The overload with an error code reports a failed removal without throwing, which a
        // destructor must not do.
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
        // Parsing does not throw, so a missing or malformed save is caught here, before the
        // indexing below would build a new object out of nothing.
        ASSERT_TRUE(save.is_object());
        nlohmann::json& global = save["GlobalPlayerInfoSaveEntryDto"];
        global["HardCurrency"] = c.gems;
        nlohmann::json& entry = global["PlayerInfoSaveEntrysList"][0];
        entry["MaxGameItemLevelReached"] = 12;
        entry["Money"] = c.money;
        nlohmann::json platforms = nlohmann::json::array();
        // Levels run from 1 to 11 and start over: platform 10 gets 11, platform 11 gets 1 again,
        // and with 15 platforms the last gets 4. None exceeds the highest level of 12 set above.
        for (int i = 0; i < c.platforms; ++i)
            platforms.push_back(nlohmann::json{{"ParkedItem", {{"Level", 1 + i % 11}}}});
        entry["PlatformInfoDtos"] = platforms;
        // Emptied so that items queued in the first session do not add to the board laid out here.
        entry["GameItemsSpawnQueue"] = nlohmann::json::array();
        // This entry was written for the content before the edits, so it is dropped rather than
        // carried along.
        save.erase("Checksum");
        // The stream is a temporary, closed at the end of the statement, so the whole text is on
        // disk before the session restarts.
        std::ofstream(savePath) << save.dump();
    }

    std::filesystem::path _folder;
};

TEST_P(ScreenLayout, NothingOverlapsOrLeavesTheSafeArea)
{
    ZembraHost::HostSession session(Config());
    session.Start();
    // Four seconds of play at 60 frames a second, in a first session that serves only to produce a
    // save of the game's own making.
    for (int frame = 0; frame < 240; ++frame)
        session.Step(1.0f / 60.0f);
    // Quitting comes before the edit: PrepareSave needs the file to be there, and a session still
    // running could write over the changes.
    session.Quit();
    PrepareSave();
    session.Restart();
    // Five seconds for the board to settle. The check for floating income texts near the end also
    // relies on this time, so a shorter wait can make it fail.
    for (int frame = 0; frame < 300; ++frame)
        session.Step(1.0f / 60.0f);
    // Fetched after the restart, so that what follows looks at the restarted session.
    Engine::Runtime& runtime = session.GetRuntime();
    Engine::GameObject* canvas = runtime.Find("MainUiCanvas");
    ASSERT_NE(canvas, nullptr);
    const Engine::GameObject* popups = canvas->FindInDescendants("PopupWindowsParent");
    const Engine::GameObject* rooms = canvas->FindInDescendants("RoomUiCanvas");

    // Selects what belongs to the main screen: active objects outside the popup and room branches.
    // Either branch may be absent, in which case it rules nothing out.
    auto counts = [&](const Engine::GameObject& object)
    {
        return object.ActiveInHierarchy() && !(popups && object.IsDescendantOf(*popups)) &&
               !(rooms && object.IsDescendantOf(*rooms));
    };
    std::vector<Element> elements;
    std::vector<Engine::Text*> texts;
    canvas->GetComponentsInChildren(texts);
    // Empty or fully transparent texts are left out, since the player cannot see them and their
    // boxes may lie across others.
    for (Engine::Text* text : texts)
        if (counts(text->Object()) && !text->Content().empty() && text->GetColor().a > 0.0f)
        {
            const auto& rect = Engine::RectTransform::Of(text->Object());
            // A wrapping text is measured within the width of its box, any other with 0 as the
            // limit, which gives its natural width to compare with the box. Half a pixel is
            // allowed for rounding.
            const Engine::Vec2 measured =
                text->Measure(text->ResolvedFontSize(), text->Wrap() ? rect.Size().x : 0.0f);
            EXPECT_LE(measured.x, rect.Size().x + 0.5f)
                << text->Object().GetPath() << " \"" << text->Content() << "\" is wider than its box";
            // The drawn area is recorded, not the box: a wide box around a short text may reach
            // over a neighbour without anything touching on screen.
            elements.push_back({text->Object().GetPath(), DrawnRect(*text), &text->Object()});
        }
    std::vector<Engine::Button*> buttons;
    canvas->GetComponentsInChildren(buttons);
    for (Engine::Button* button : buttons)
        if (counts(button->Object()))
            elements.push_back({button->Object().GetPath(),
                                Engine::RectTransform::Of(button->Object()).ScreenRect(), &button->Object()});
    // Badges stand out on their buttons' corners: two on one corner would hide each other.
    std::vector<Engine::Image*> images;
    canvas->GetComponentsInChildren(images);
    for (Engine::Image* image : images)
        if (counts(image->Object()) && image->GetSprite() && image->GetSprite()->name.starts_with("Badge"))
            elements.push_back({image->Object().GetPath(),
                                Engine::RectTransform::Of(image->Object()).ScreenRect(), &image->Object()});
    // These icons are looked up by name, because the image pass above takes only sprites whose
    // names start with "Badge".
    for (const char* icon : {"SoftCurrencyIcon", "HardCurrencyIcon"})
        if (Engine::GameObject* object = canvas->FindInDescendants(icon); object && counts(*object))
            elements.push_back({object->GetPath(), Engine::RectTransform::Of(*object).ScreenRect(), object});
    // The loops below would pass without checking anything if the lookups found nothing, so a
    // minimum of eleven elements is demanded first.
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
            // A label lies on its button by design, so parent and descendant are skipped. The
            // equality test covers one object that entered the list twice, for instance as a text
            // and as a button.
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
    // The number of platforms comes from the case, so a save that restored fewer of them fails at
    // the first control that does not resolve.
    for (int i = 0; i < GetParam().platforms; ++i)
    {
        const std::string control = "platform:" + std::to_string(i);
        Engine::GameObject* platform = automation.ResolveControl(control);
        ASSERT_NE(platform, nullptr) << control;
        auto* collider = platform->GetComponent<Engine::BoxCollider2D>();
        ASSERT_NE(collider, nullptr) << control;
        // The collider's bounds stand for the platform as a whole; its pictures are measured
        // separately below, against the side tabs.
        const Engine::Rect world = collider->Bounds();
        const Engine::Rect r = Engine::Rect::FromMinMax(camera->WorldToScreenPoint(world.Min()),
                                                        camera->WorldToScreenPoint(world.Max()));
        EXPECT_TRUE(Inside(r, safe)) << control << " " << Describe(r);
        EXPECT_FALSE(Overlap(r, topRect)) << control << " " << Describe(r) << " is under the top panel";
        EXPECT_FALSE(Overlap(r, bottomRect)) << control << " " << Describe(r) << " is under the bottom row";
        // The edge tabs stand over the board's sides: neither the platform nor its level badge
        // may be under one.
        for (const char* part : {"Visuals", "LevelIndicator"})
        {
            const Engine::GameObject* child = platform->FindChild(part);
            ASSERT_NE(child, nullptr) << control << " " << part;
            const auto* picture = child->GetComponent<Engine::SpriteRenderer>();
            // A part without a visible picture has nothing that could be hidden. The child object
            // itself must still exist, as the check above demands.
            if (!picture || !picture->GetSprite() || !child->ActiveInHierarchy())
                continue;
            const Engine::Rect drawn = ScreenRectOf(*camera, picture->WorldBounds());
            for (const char* tab : {"RoomsButton", "MapButton"})
            {
                const Engine::GameObject* button = canvas->FindInDescendants(tab);
                ASSERT_NE(button, nullptr) << tab;
                const Engine::Rect tabRect = button->GetComponent<Engine::RectTransform>()->ScreenRect();
                EXPECT_FALSE(Overlap(drawn, tabRect)) << control << " " << part << " " << Describe(drawn)
                                                      << " is under " << tab << " " << Describe(tabRect);
            }
        }
    }

    // The place beside the cup: a player behind every bot reads "9999", the longest place, and it
    // stands inside its band clear of the band's frame.
    const Engine::GameObject* place = canvas->FindInDescendants("PlayerTourneyRankText");
    ASSERT_NE(place, nullptr);
    const auto* placeText = place->GetComponent<Engine::Text>();
    ASSERT_NE(placeText, nullptr);
    EXPECT_EQ(placeText->Content(), "9999");
    const Engine::Rect placeDrawn = DrawnRect(*placeText);
    // The drawn text is compared with the frame of its parent, so the text has to remain a direct
    // child of the band.
    EXPECT_TRUE(LayoutTest::ClearOfPanelFrame(placeDrawn, *place->Parent()))
        << "the place " << Describe(placeDrawn) << " touches its band's frame "
        << Describe(place->Parent()->GetComponent<Engine::RectTransform>()->ScreenRect());

    // One object a name among its siblings: a second badge built on the same button (one shown,
    // one forgotten) would stand where the first does.
    std::vector<const Engine::GameObject*> open{canvas};
    // Walks the tree with a list of objects still to visit. The filter used for the elements is
    // not applied here, so popups, rooms and inactive children are compared as well.
    while (!open.empty())
    {
        const Engine::GameObject* object = open.back();
        open.pop_back();
        std::vector<std::string> names;
        for (const Engine::GameObject* child : object->Children())
        {
            names.push_back(child->Name());
            open.push_back(child);
        }
        // Sorting puts equal names side by side, where adjacent_find can see them. The message
        // reads *twin only when the check fails, and then it points at a real name.
        std::sort(names.begin(), names.end());
        const auto twin = std::adjacent_find(names.begin(), names.end());
        EXPECT_EQ(twin, names.end()) << object->GetPath() << " has two children named " << *twin;
    }

    // Floating income texts are drawn before the overlay: under its panels and any popup's shade.
    const std::vector<Engine::Canvas*> order = runtime.Service<Engine::RenderSystem>().SortedCanvases();
    // A canvas's place in this list is its place in the drawing order. The iterators compared
    // below must both come from this one vector.
    const auto overlay = std::find_if(order.begin(), order.end(),
                                      [&](const Engine::Canvas* c) { return &c->Object() == canvas; });
    ASSERT_NE(overlay, order.end());
    const Engine::GameObject* incomeTexts = runtime.Find("IncomeFx");
    ASSERT_NE(incomeTexts, nullptr);
    int floating = 0;
    for (auto it = order.begin(); it != order.end(); ++it)
        if ((*it)->Object().IsDescendantOf(*incomeTexts))
        {
            ++floating;
            EXPECT_LT(it, overlay) << (*it)->Object().GetPath() << " is drawn over the main screen's overlay";
        }
    // Without this the loop above would also pass on a board where no income text had appeared.
    EXPECT_GT(floating, 0) << "no income text rose in five seconds of a full board";

    ExpectBackgroundCoversTheScreen(runtime, *camera, "Background");
    session.Quit();
}

// One window and one world. The world's text is both compared with the starting world and handed
// to the switchWorld command, so it must be spelled as that command expects.
struct RoomCase
{
    const char* name;
    Engine::Vec2 size;
    const char* world;
};

void PrintTo(const RoomCase& c, std::ostream* out)
{
    *out << c.name;
}

class RoomBackground : public ::testing::TestWithParam<RoomCase>
{
protected:
    // The prefix differs from that of the other fixture, so cases that share a name still get
    // separate folders.
    RoomBackground()
        : _folder(std::filesystem::temp_directory_path() /
                  ("zembra-room-layout-" + std::string(GetParam().name) + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(_folder);
    }
    ~RoomBackground() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    std::filesystem::path _folder;
};

// Each world's main background and its first room, seen on the camera's screen once it arrived.
TEST_P(RoomBackground, KeepsItsWidthAndCoversTheScreen)
{
    const RoomCase c = GetParam();
    ZembraHost::HostSession session(
        ZembraTesting::ScreenSessionConfig(_folder, c.size, {0.0f, 0.0f, c.size.x, c.size.y}));
    session.Start();
    // Advances the session by a number of frames at 60 a second; the waits below are therefore 60
    // to a second of game time.
    auto frames = [&](int count)
    {
        for (int frame = 0; frame < count; ++frame)
            session.Step(1.0f / 60.0f);
    };
    frames(240);
    Engine::Runtime& runtime = session.GetRuntime();
    auto& automation = runtime.Service<Engine::Automation>();
    // A result that holds a value counts as a failure of the command, so an empty one is what the
    // test waits for.
    ASSERT_FALSE(automation.RunCommand("finishTutorial", nlohmann::json::object()).has_value());
    // The view makes this a comparison of text; two char pointers would be compared by address.
    // Dragons needs no switch, as the test takes it for the world a new session opens in.
    if (std::string_view(c.world) != "Dragons")
    {
        ASSERT_FALSE(automation.RunCommand("switchWorld", {{"world", c.world}}).has_value());
        frames(600);
    }
    frames(60);
    // Looked up after any change of world, and used for the rest of the test.
    Engine::Camera* camera = Engine::Camera::Main(runtime);
    ASSERT_NE(camera, nullptr);
    ExpectBackgroundCoversTheScreen(runtime, *camera, "Background");
    Engine::GameObject* canvas = runtime.Find("MainUiCanvas");
    ASSERT_NE(canvas, nullptr);
    auto* mainUi = canvas->GetComponent<ZembraClicker::MainUiCanvasHandler>();
    ASSERT_NE(mainUi, nullptr);
    mainUi->MoveCameraToRoomScreenAndBack();
    // The camera glides over in a second.
    frames(120);
    ExpectBackgroundCoversTheScreen(runtime, *camera, "RoomScreen/RoomBackground");

    // The room's items stand clear of the top row and the money label under it: a lamp hanging
    // behind the label would look cut off, and a tag there could not be told from the label.
    std::vector<Element> topBar;
    for (const char* name : {"RoomPrevButton", "RoomTitle", "RoomNextButton", "RoomMoney"})
    {
        Engine::GameObject* object = canvas->FindInDescendants(name);
        ASSERT_NE(object, nullptr) << name;
        // An inactive element would make the overlap checks below pass or fail on something the
        // player does not see.
        ASSERT_TRUE(object->ActiveInHierarchy()) << name;
        topBar.push_back({name, Engine::RectTransform::Of(*object).ScreenRect(), object});
    }
    const Engine::GameObject* items = runtime.Find("RoomScreen/RoomItems");
    ASSERT_NE(items, nullptr);
    std::vector<Engine::SpriteRenderer*> pictures;
    const_cast<Engine::GameObject*>(items)->GetComponentsInChildren(pictures);
    // Counts the pictures really compared, so that a room with hardly any items cannot pass
    // unnoticed.
    int shown = 0;
    for (const Engine::SpriteRenderer* picture : pictures)
    {
        if (!picture->GetSprite() || !picture->Object().ActiveInHierarchy())
            continue;
        ++shown;
        const Engine::Rect drawn = ScreenRectOf(*camera, picture->WorldBounds());
        for (const Element& e : topBar)
            EXPECT_FALSE(Overlap(drawn, e.rect)) << picture->Object().GetPath() << " " << Describe(drawn)
                                                 << " is under " << e.path << " " << Describe(e.rect);
    }
    EXPECT_GT(shown, 5) << "the room shows too few items to judge";

    // Every room's price tags, each list position in turn (the three first items still for sale get
    // tags, so owning three more moves them on), lie inside the safe area between the top and the
    // bottom row, with long prices on some; the price stays left of the art's tick or lock.
    std::vector<Element> rows = topBar;
    for (const char* name : {"RoomQuestsButton", "RoomBackButton"})
    {
        Engine::GameObject* object = canvas->FindInDescendants(name);
        ASSERT_NE(object, nullptr) << name;
        rows.push_back({name, Engine::RectTransform::Of(*object).ScreenRect(), object});
    }
    // The mark on the tag art starts at this share of its width.
    constexpr float MarkStarts = 0.8f;
    Engine::GameObject* roomRoot = runtime.Find("RoomScreen");
    ASSERT_NE(roomRoot, nullptr);
    auto* rooms = roomRoot->GetComponent<ZembraClicker::RoomScreenController>();
    ASSERT_NE(rooms, nullptr);
    ASSERT_NE(rooms->GetRoomsInfo(), nullptr);
    const Engine::Rect safe = Engine::Screen::SafeArea(runtime);
    const std::size_t roomCount = rooms->GetRoomsInfo()->RoomsInfo.size();
    ASSERT_GE(roomCount, 5u) << "room 5 is the one whose anchor reaches the corner";
    int tagsSeen = 0;
    for (std::size_t roomIndex = 0; roomIndex < roomCount; ++roomIndex)
    {
        // The first room is already open, so only the later ones need a step. The check after it
        // ties the zero-based index to room ids that start at 1.
        if (roomIndex > 0)
            rooms->LoadNextRoom();
        ASSERT_EQ(rooms->CurrentRoomId(), static_cast<int>(roomIndex) + 1);
        // A reference into the controller's own data, so the changes below reach the live room and
        // not a copy.
        auto& roomItems = rooms->GetRoomsInfo()->RoomsInfo[roomIndex].RoomItemsInfoList;
        // With 8 items, owned takes the values 0, 3 and 6. It stays below the item count, so at
        // least one item is not marked as owned by the loop below.
        for (std::size_t owned = 0; owned < roomItems.size(); owned += 3)
        {
            for (std::size_t i = 0; i < roomItems.size(); ++i)
                for (auto& skin : roomItems[i].RoomItemSkinsList)
                {
                    // Items before the limit become owned with their skins. Of the rest, those at
                    // odd places get a nine-digit price, so that long prices and the room's own
                    // appear side by side.
                    if (i < owned)
                        skin.Owned = true;
                    else if (i % 2 == 1 && !skin.Owned)
                        skin.Price = ZembraClicker::BigInt("123456789");
                }
            // A little over a second for the tags to follow the changed data before they are
            // measured.
            frames(70);
            for (const auto& handle : rooms->PriceTags())
            {
                const ZembraClicker::RoomItemPriceTag* tag = handle.Get();
                // A handle may no longer lead to a tag, and a tag may be hidden; neither is on
                // screen to be judged.
                if (!tag || !tag->Object().ActiveInHierarchy())
                    continue;
                ++tagsSeen;
                const std::string where = "room " + std::to_string(roomIndex + 1) + " item " +
                                          std::to_string(tag->CurrentItemId()) + " ";
                const Engine::Rect rect = Engine::RectTransform::Of(tag->Object()).ScreenRect();
                EXPECT_TRUE(Inside(rect, safe))
                    << where << Describe(rect) << " leaves the safe area " << Describe(safe);
                for (const Element& e : rows)
                    EXPECT_FALSE(Overlap(rect, e.rect))
                        << where << Describe(rect) << " is under " << e.path << " " << Describe(e.rect);
                const Engine::GameObject* priceObject = tag->Object().FindInDescendants("PriceText");
                ASSERT_NE(priceObject, nullptr);
                const auto* price = priceObject->GetComponent<Engine::Text>();
                ASSERT_NE(price, nullptr);
                EXPECT_TRUE(LayoutTest::FitsItsBox(*price)) << where << price->Content() << " does not fit";
                const Engine::Rect drawn = DrawnRect(*price);
                // Compares the right edge of the drawn digits, not of the text's box, with the
                // start of the mark.
                EXPECT_LE(drawn.Max().x, rect.Min().x + rect.width * MarkStarts)
                    << where << price->Content() << " " << Describe(drawn) << " runs into the mark of "
                    << Describe(rect);
            }
        }
    }
    // Asks for more than six tags a room on average: five rooms need at least 31, counted over the
    // ownership steps.
    EXPECT_GT(tagsSeen, static_cast<int>(roomCount) * 6) << "too few tags shown to judge";
    session.Quit();
}

INSTANTIATE_TEST_SUITE_P(
    WorldsAndSizes, RoomBackground,
    ::testing::Values(RoomCase{"DragonsPhone916", {1080.0f, 1920.0f}, "Dragons"},
                      RoomCase{"DragonsSmallPhone916", {540.0f, 960.0f}, "Dragons"},
                      RoomCase{"MonstersPhone916", {540.0f, 960.0f}, "Monsters"},
                      RoomCase{"BabyDragonsPhone916", {1080.0f, 1920.0f}, "BabyDragons"},
                      RoomCase{"DragonsTall217", {540.0f, 1300.0f}, "Dragons"},
                      RoomCase{"DragonsTall195", {540.0f, 1170.0f}, "Dragons"},
                      RoomCase{"MonstersTall217", {540.0f, 1300.0f}, "Monsters"},
                      RoomCase{"MonstersSmall916", {360.0f, 640.0f}, "Monsters"},
                      RoomCase{"BabyDragonsTall195", {540.0f, 1170.0f}, "BabyDragons"},
                      RoomCase{"BabyDragonsSquare34Column", {450.0f, 800.0f}, "BabyDragons"},
                      RoomCase{"BabyDragonsLandscapeColumn", {337.0f, 600.0f}, "BabyDragons"}),
    [](const ::testing::TestParamInfo<RoomCase>& c) { return std::string(c.param.name); });

// 10^300 - 1: the longest amount the game's letters reach in play, and the most gems a save holds.
const std::string LongMoney(300, '9');

// The cases hold pointers into LongMoney, so that string must live as long as the tests do. The
// column widths are 9/16 of the height: 800 gives 450, and 600 gives 337.5, cut to 337.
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
