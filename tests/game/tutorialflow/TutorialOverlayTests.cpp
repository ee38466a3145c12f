// The focus overlay: the hole's size rules, and the hole over a UI element, a sprite and a box in
// the world on two phone shapes, with the dark pieces around it taking the touches; the narrator
// panel's open and close, and the panel stepping aside from the hole.
#include "CaseName.h"
#include "engine/base/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Text.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "tutorialflow/TalkingPersonHandler.h"
#include "tutorialflow/TutorialDarkPanelHandler.h"
#include "tutorialflow/TutorialOverlayBuilder.h"

#include <gtest/gtest.h>
#include <memory>

using namespace ZembraClicker;
using Engine::Vec2;

namespace
{

// One row of the size table: a target size in screen pixels, the multiplier put on it, and the
// hole size that must come out in canvas units.
struct SizeCase
{
    const char* name;
    Vec2 target;
    Vec2 multiplier;
    Vec2 hole;
};

class HoleSize : public ::testing::TestWithParam<SizeCase>
{
};

// The target starts at the origin, so its high corner is also its size. A scale factor of 1 makes
// a pixel equal to a canvas unit, which leaves multiplying and rounding as the steps that can
// change the size. The centre 500, 400 is the middle of the 1000 × 800 screen, so both anchors
// must be 0.5 in every row.
TEST_P(HoleSize, IsTheMultipliedTargetRoundedUpToEvenWholeUnits)
{
    const SizeCase& c = GetParam();
    const auto hole = TutorialDarkPanelHandler::ComputeHole(
        {500.0f, 400.0f}, {0.0f, 0.0f}, c.target, {0.0f, 0.0f, 1000.0f, 800.0f}, 1.0f, c.multiplier);
    EXPECT_FLOAT_EQ(hole.Size.x, c.hole.x);
    EXPECT_FLOAT_EQ(hole.Size.y, c.hole.y);
    EXPECT_FLOAT_EQ(hole.Anchor.x, 0.5f);
    EXPECT_FLOAT_EQ(hole.Anchor.y, 0.5f);
}

// 101 × 1.2 is 121.2 and goes up to 122; 51 × 1.2 is 61.2 and goes up to 62. 10.5 would reach 11
// as a whole number, but 11 is odd, so the hole is 12, and 0.2 becomes 2. A size that is already
// even stays as it is, and zero stays zero instead of growing to the smallest even size.
INSTANTIATE_TEST_SUITE_P(Cases, HoleSize,
                         ::testing::Values(SizeCase{"DefaultMultiplier", {101, 51}, {1.2f, 1.2f}, {122, 62}},
                                           SizeCase{
                                               "RoomItemMultiplier", {100, 50}, {6.5f, 3.0f}, {650, 150}},
                                           SizeCase{"AlreadyEven", {100, 100}, {1.0f, 1.0f}, {100, 100}},
                                           SizeCase{"OddAfterRounding", {10.5f, 0.2f}, {1.0f, 1.0f}, {12, 2}},
                                           SizeCase{"Nothing", {0, 0}, {1.2f, 1.2f}, {0, 0}}),
                         [](const auto& shape) { return TestNames::CaseName(shape.param.name); });

TEST(HoleSize, CanvasUnitsAreScreenPixelsOverTheScaleFactor)
{
    // The corners 200, 80 and 300, 120 span 100 × 40 pixels. Divided by the scale factor 0.5 that
    // is 200 × 80 units. The anchor is a fraction of the screen and ignores the scale factor: 250
    // / 500 is 0.5 and 100 / 1000 is 0.1.
    const auto hole =
        TutorialDarkPanelHandler::ComputeHole({250.0f, 100.0f}, {200.0f, 80.0f}, {300.0f, 120.0f},
                                              {0.0f, 0.0f, 500.0f, 1000.0f}, 0.5f, {1.0f, 1.0f});
    EXPECT_FLOAT_EQ(hole.Size.x, 200.0f);
    EXPECT_FLOAT_EQ(hole.Size.y, 80.0f);
    EXPECT_FLOAT_EQ(hole.Anchor.x, 0.5f);
    EXPECT_FLOAT_EQ(hole.Anchor.y, 0.1f);
}

// A phone, a main camera over the world, a UI canvas with a button-sized image, a sprite in the
// world and the tutorial's overlay on top.
struct PhoneShape
{
    const char* name;
    Vec2 screen;
};

class OverlayHole : public ::testing::TestWithParam<PhoneShape>
{
protected:
    // Builds the whole world once per test and phone. The screen size goes into the application
    // service before the scene is loaded, so everything after it is built for the right shape. No
    // frame runs here; each test steps the first one itself.
    OverlayHole()
    {
        auto application = std::make_unique<Engine::Application>();
        application->screenSize = GetParam().screen;
        application->safeArea = {0.0f, 0.0f, GetParam().screen.x, GetParam().screen.y};
        runtime.AddService(std::move(application));
        runtime.RegisterScene(2, "MainGame", [](Engine::Scene&) {});
        runtime.LoadScene(2);
        Engine::Scene& scene = *runtime.ActiveScene();
        // The scope lives to the end of the constructor, so the camera, the canvas, both targets
        // and the overlay are all built inside it, and it has closed before a test calls Frame.
        Engine::Runtime::BuildScope scope(runtime);
        scene.CreateRoot("Main Camera").AddComponent<Engine::Camera>().SetOrthographicSize(9.6f);

        Engine::GameObject& canvas = scene.CreateRoot("MainUiCanvas");
        Engine::RectTransform::Of(canvas);
        canvas.AddComponent<Engine::Canvas>().SetSortingOrder(10);
        uiTarget =
            &UiBuilder::Rect(canvas, "Button", {0.5f, 0.0f}, {0.0f, 200.0f}, {300.0f, 140.0f}).Object();
        // The button has to take raycasts itself: the touch test expects to hit it through the
        // hole, and an image that ignores them could not be told from a blocked hole.
        uiTarget->AddComponent<Engine::Image>().SetRaycastTarget(true);

        auto sprite = std::make_shared<Engine::SpriteData>();
        sprite->size = {200.0f, 100.0f};
        spriteTarget = &scene.CreateRoot("Creature");
        spriteTarget->SetWorldPosition({2.0f, 3.0f, 0.0f});
        spriteTarget->AddComponent<Engine::SpriteRenderer>().SetSprite(sprite);

        UiBuilder ui(nullptr);
        overlay = std::make_unique<TutorialOverlayBuilder::Overlay>(TutorialOverlayBuilder::Build(ui, scene));
    }

    void Frame() { runtime.Step(1.0f / 60.0f); }

    // The hole is the dark panel's Center piece, so its place can be read back in screen pixels
    // like that of the four pieces around it.
    Engine::Rect HoleOnScreen() const { return overlay->darkPanel.Center->ScreenRect(); }

    // The four dark pieces cover the screen around the hole: their areas and the hole's add up to
    // the screen's, and none reaches into the hole.
    void ExpectPiecesTileTheScreen() const
    {
        const Engine::Rect hole = HoleOnScreen();
        const Vec2 screen = GetParam().screen;
        // The sum starts with the hole, since the dark pieces leave exactly that part of the
        // screen free.
        float area = hole.width * hole.height;
        for (const auto* piece : {&overlay->darkPanel.Left, &overlay->darkPanel.Top,
                                  &overlay->darkPanel.Right, &overlay->darkPanel.Bottom})
        {
            const Engine::Rect r = (*piece)->ScreenRect();
            area += r.width * r.height;
            // The pieces share their edges with the hole, so rounding may push one over by a
            // fraction. Half a pixel of slack on each side keeps a shared edge from counting as an
            // overlap.
            const bool overlapsHole = r.x < hole.x + hole.width - 0.5f && hole.x < r.x + r.width - 0.5f &&
                                      r.y < hole.y + hole.height - 0.5f && hole.y < r.y + r.height - 0.5f;
            EXPECT_FALSE(overlapsHole) << (*piece)->Object().Name();
        }
        // The tolerance is a thousandth of the screen's area. On 1080 × 1920 that is about 2,074
        // square pixels, roughly a strip one pixel wide along the full height, so rounded edges
        // pass and a real gap fails.
        EXPECT_NEAR(area, screen.x * screen.y, screen.x * screen.y * 1e-3f);
    }

    // What a finger at the point touches first.
    Engine::GameObject* FirstUiHit(Vec2 point)
    {
        // The front entry of the hit list is taken as the topmost object. An empty list gives
        // null, which differs from both the button and the dark pieces.
        auto hits = runtime.Service<Engine::EventSystem>().RaycastUi(point);
        return hits.empty() ? nullptr : hits.front().gameObject.Get();
    }

    // Declared before the overlay, so it is destroyed after it: the overlay goes while the scene
    // objects it refers to still exist. The two raw pointers belong to the scene and are not
    // deleted here.
    Engine::Runtime runtime;
    Engine::GameObject* uiTarget = nullptr;
    Engine::GameObject* spriteTarget = nullptr;
    std::unique_ptr<TutorialOverlayBuilder::Overlay> overlay;
};

TEST_P(OverlayHole, SitsOverAUiElementAndLetsOnlyItsTouchesThrough)
{
    Frame();
    overlay->darkPanel.Show();
    overlay->darkPanel.SetUpFromTarget(*uiTarget);
    Frame();
    const Engine::Rect target = Engine::RectTransform::Of(*uiTarget).ScreenRect();
    const Engine::Rect hole = HoleOnScreen();
    EXPECT_NEAR(hole.Center().x, target.Center().x, 1.0f);
    EXPECT_NEAR(hole.Center().y, target.Center().y, 1.0f);
    // 300 x 140 design units times 1.2, in screen pixels.
    const float scale = target.width / 300.0f;
    // The hole is rounded up to an even number of canvas units, which adds less than 2 units. The
    // tolerance is therefore 2 units, turned into pixels by the scale.
    EXPECT_NEAR(hole.width, 360.0f * scale, 2.0f * scale);
    EXPECT_NEAR(hole.height, 168.0f * scale, 2.0f * scale);
    ExpectPiecesTileTheScreen();
    EXPECT_EQ(FirstUiHit(target.Center()), uiTarget) << "the hole lets the finger through";
    // The hole reaches 0.6 target heights above the target's centre, half of 1.2. A point 2
    // heights up is well clear of it, and at the same x it falls on the Top piece.
    EXPECT_EQ(FirstUiHit({target.Center().x, target.Center().y + target.height * 2.0f}),
              &overlay->darkPanel.Top->Object())
        << "above the hole the dark piece takes the touch";
}

TEST_P(OverlayHole, SitsOverASpriteInTheWorld)
{
    Frame();
    overlay->darkPanel.Show();
    overlay->darkPanel.SetUpFromTarget(*spriteTarget);
    Frame();
    Engine::Camera* camera = Engine::Camera::Main(runtime);
    const Engine::Rect world = spriteTarget->GetComponent<Engine::SpriteRenderer>()->WorldBounds();
    // The expected place comes from projecting the sprite's world corners through the main camera,
    // independently of how the panel found it.
    const Vec2 low = camera->WorldToScreenPoint(world.Min());
    const Vec2 high = camera->WorldToScreenPoint(world.Max());
    const Engine::Rect hole = HoleOnScreen();
    EXPECT_NEAR(hole.Center().x, (low.x + high.x) / 2.0f, 1.0f);
    EXPECT_NEAR(hole.Center().y, (low.y + high.y) / 2.0f, 1.0f);
    // Rounding may make the hole larger than 1.2 times the sprite, so the size is checked from
    // below, with two pixels of slack.
    EXPECT_GE(hole.width, (high.x - low.x) * 1.2f - 2.0f);
    EXPECT_GE(hole.height, (high.y - low.y) * 1.2f - 2.0f);
    ExpectPiecesTileTheScreen();
}

TEST_P(OverlayHole, SitsOverABoxInTheWorldAndFollowsItWhenTheScreenChanges)
{
    Frame();
    overlay->darkPanel.Show();
    // The bounds are given as centre, low corner and high corner: a box 2 × 2 units around -1, -2.
    overlay->darkPanel.SetUpFromBounds({{-1.0f, -2.0f, 0.0f}, {-2.0f, -3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}});
    Frame();
    Engine::Camera* camera = Engine::Camera::Main(runtime);
    // The lambda projects the box's centre anew on each call, so the same check holds before and
    // after the screen changes.
    auto expectOnTheBox = [&]
    {
        const Vec2 centre = camera->WorldToScreenPoint({-1.0f, -2.0f});
        const Engine::Rect hole = HoleOnScreen();
        EXPECT_NEAR(hole.Center().x, centre.x, 1.0f);
        EXPECT_NEAR(hole.Center().y, centre.y, 1.0f);
        ExpectPiecesTileTheScreen();
    };
    expectOnTheBox();
    // The phone turns into another shape while the overlay is up.
    runtime.GetService<Engine::Application>()->screenSize = {GetParam().screen.y, GetParam().screen.x};
    // The target is not set again after the change. The hole has to follow by itself, and it gets
    // two frames to do so.
    Frame();
    Frame();
    expectOnTheBox();
}

INSTANTIATE_TEST_SUITE_P(Phones, OverlayHole,
                         ::testing::Values(PhoneShape{"NineBySixteen", {1080.0f, 1920.0f}},
                                           PhoneShape{"NineByTwentyOne", {1080.0f, 2520.0f}}),
                         [](const auto& shape) { return TestNames::CaseName(shape.param.name); });

TEST_P(OverlayHole, ATargetWithNothingToShowHidesTheOverlay)
{
    // The capture must exist before SetUpFromTarget runs, or the error would be logged before
    // anything listens. The target is a bare object with neither a UI rect nor a sprite to
    // measure.
    Engine::LogCapture log;
    Frame();
    Engine::GameObject& empty = runtime.ActiveScene()->CreateRoot("Nothing");
    overlay->darkPanel.Show();
    overlay->darkPanel.SetUpFromTarget(empty);
    // The message is compared as literal text, so rewording it in the handler means changing this
    // line too.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Could not find target object for tutrial focus."));
    EXPECT_FALSE(overlay->darkPanel.IsShown());
}

TEST_P(OverlayHole, TheNarratorClosesOncePerTapAndLeavesNoText)
{
    Frame();
    TalkingPersonHandler& narrator = overlay->talkingPerson;
    int closed = 0;
    // Counts for as long as the subscription is in scope. The second click reaches a narrator that
    // is already closed and must not raise the event again.
    Engine::Subscription counting(narrator.OnTalkingPersonClosed, [&closed] { ++closed; });
    narrator.OpenDialog("TalkingPerson1");
    EXPECT_TRUE(narrator.IsShown());
    EXPECT_EQ(narrator.CurrentTerm(), "TalkingPerson1");
    narrator.OnUserClicked();
    narrator.OnUserClicked();
    EXPECT_EQ(closed, 1) << "a hidden narrator raises nothing";
    EXPECT_FALSE(narrator.IsShown());
    EXPECT_EQ(narrator.Text->Content(), "");
}

TEST_P(OverlayHole, TheNarratorAsksForATapOnlyWhileItHoldsTheScreen)
{
    Frame();
    TalkingPersonHandler& narrator = overlay->talkingPerson;
    // With the second argument left out, the narrator holds the screen: it shows both the shade
    // and the hint.
    narrator.OpenDialog("TalkingPerson1");
    EXPECT_TRUE(narrator.Hint->ActiveInHierarchy());
    EXPECT_TRUE(narrator.Shade->ActiveInHierarchy());
    // A line that points at something else to touch: no shade, no "tap to continue".
    narrator.OpenDialog("TalkingPersonUfoAppear1", false);
    EXPECT_FALSE(narrator.Hint->ActiveInHierarchy());
    EXPECT_FALSE(narrator.Shade->ActiveInHierarchy());
    // The dialogs follow one another without a close between them, so this opening shows that the
    // hint comes back and the false of the line before does not stick.
    narrator.OpenDialog("TalkingPerson2");
    EXPECT_TRUE(narrator.Hint->ActiveInHierarchy());
}

TEST_P(OverlayHole, TheNarratorStepsAsideFromTheHole)
{
    Frame();
    TalkingPersonHandler& narrator = overlay->talkingPerson;
    narrator.KeepClearOf(overlay->darkPanel, nullptr, nullptr);
    // The comparisons are strict, so rectangles that merely touch do not overlap.
    auto overlaps = [](const Engine::Rect& a, const Engine::Rect& b)
    { return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y; };
    const float middle = GetParam().screen.y * 0.5f;

    narrator.OpenDialog("TalkingPerson3");
    Frame();
    // Home is measured while the dark panel has not been shown yet. It is the reference for both
    // moves below.
    const Engine::Rect home = narrator.Panel->ScreenRect();
    EXPECT_LT(home.Center().y, middle) << "with nothing to keep clear the guide stands at the bottom";

    // A hole just above the bottom row, where the guide stood.
    overlay->darkPanel.Show();
    overlay->darkPanel.SetUpFromBounds({{0.0f, -5.0f, 0.0f}, {-2.0f, -6.0f, 0.0f}, {2.0f, -4.0f, 0.0f}});
    Frame();
    // Guards the checks that follow: if the hole missed the guide's home, the panel could stay put
    // and still pass the next line.
    ASSERT_TRUE(overlaps(home, HoleOnScreen())) << "the fixture's hole must lie where the guide stood";
    EXPECT_FALSE(overlaps(narrator.Panel->ScreenRect(), HoleOnScreen()));
    EXPECT_GT(narrator.Panel->ScreenRect().Center().y, middle);

    // The hole moves up: the guide goes home.
    overlay->darkPanel.SetUpFromBounds({{0.0f, 5.0f, 0.0f}, {-2.0f, 4.0f, 0.0f}, {2.0f, 6.0f, 0.0f}});
    Frame();
    EXPECT_FALSE(overlaps(narrator.Panel->ScreenRect(), HoleOnScreen()));
    // Exact equality, not just the lower half: moving up and back must leave no drift in the
    // panel's place.
    EXPECT_EQ(narrator.Panel->ScreenRect(), home);
}

} // namespace
