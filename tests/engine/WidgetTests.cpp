/*
 * Drives the button, toggle, slider and scroll widgets through simulated pointer and wheel input,
 * and checks their values, looks and callbacks. Each test builds its own scene, so nothing carries
 * over between tests. Sizes and offsets are chosen so that the expected numbers can be worked out
 * by hand: elements sit around the middle of the default screen, and the scroll tests share a list
 * with 1400 units of travel. Layout, inertia and spring-back need frames, so those tests step the
 * runtime between input and check.
 */
#include "UiTestScene.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectMask.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayout.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

using namespace Engine;
using UiTest::UiScene;

namespace
{
// The middle of the default 1080 by 1920 screen, where elements placed at {0, 0} under a canvas
// sit. It must change along with UiScene's default size.
constexpr Vec2 Centre{540, 960};

// One button of 300 by 120 in the middle of the screen, so it spans x 390 to 690 and y 900 to
// 1020.
struct ButtonScene
{
    ButtonScene()
    {
        auto& canvas = scene.AddCanvas("Ui");
        image = &scene.AddImage(canvas.Object(), "Buy", {}, {300, 120});
        button = &image->Object().AddComponent<Button>();
        // The handler keeps a pointer to this object, so a ButtonScene must stay where it was
        // built and not be copied or moved.
        button->onClick.Subscribe([this] { ++clicks; });
        scene.runtime.AwakePending();
    }
    UiScene scene;
    Image* image = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};
} // namespace

// The click belongs to the release: the count is still 0 while the pointer is down, though scale
// and tint have already changed. Both must return to their normal values afterwards.
TEST(ButtonWidget, PressedLookWhileHeldThenClickOnRelease)
{
    ButtonScene s;
    s.scene.Down(Centre);
    EXPECT_TRUE(s.button->IsPressed());
    EXPECT_FLOAT_EQ(s.image->Object().LocalScale().x, Button::PressedScale);
    EXPECT_EQ(s.image->Tint(), s.button->PressedTint());
    EXPECT_EQ(s.clicks, 0);
    s.scene.Up(Centre);
    EXPECT_EQ(s.clicks, 1);
    EXPECT_FLOAT_EQ(s.image->Object().LocalScale().x, 1.0f);
    EXPECT_EQ(s.image->Tint(), Color::White());
}

// Runs the same press and release against each way of losing the click. The third case releases at
// x 940, well past the button's right edge at 690.
TEST(ButtonWidget, NoClickWhenSwitchedOffOrReleasedOutside)
{
    struct Case
    {
        const char* name;
        std::function<void(ButtonScene&)> arrange;
        Vec2 release;
    };
    const std::vector<Case> cases = {
        {"not interactable", [](ButtonScene& s) { s.button->SetInteractable(false); }, Centre},
        {"group not interactable",
         [](ButtonScene& s)
         { s.image->Object().Parent()->AddComponent<CanvasGroup>().SetInteractable(false); },
         Centre},
        {"released outside", [](ButtonScene&) {}, Centre + Vec2{400, 0}},
        {"disabled component", [](ButtonScene& s) { s.button->SetEnabled(false); }, Centre},
    };
    for (const Case& c : cases)
    {
        // A fresh scene for each case keeps a switch set by one from hiding a failure in the next.
        ButtonScene s;
        c.arrange(s);
        // The frame awakes components the case has just added, such as the CanvasGroup, before the
        // press arrives.
        s.scene.runtime.Step(0.016f);
        s.scene.Down(Centre);
        s.scene.Up(c.release);
        EXPECT_EQ(s.clicks, 0) << c.name;
        // Also catches a button that gives no click but is left at its pressed scale.
        EXPECT_FLOAT_EQ(s.image->Object().LocalScale().x, 1.0f) << c.name;
    }
    // No frame is stepped here: the disabled tint has to show as soon as the button is switched
    // off.
    ButtonScene disabled;
    disabled.button->SetInteractable(false);
    EXPECT_EQ(disabled.image->Tint(), disabled.button->DisabledTint());
}

// Follows three toggles in one group through a switch by code, a tap on another, a tap on the one
// already on, and a tap once switching off is allowed.
TEST(ToggleWidget, TapFlipsAndAGroupKeepsOneOn)
{
    UiScene scene;
    auto& canvas = scene.AddCanvas("Ui");
    auto& group = canvas.Object().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<std::string> changes;
    for (int i = 0; i < 3; ++i)
    {
        // The toggles lie at x -200, 0 and 200 from the centre and are 150 wide, so a tap at one
        // centre cannot land on a neighbour.
        auto& image =
            scene.AddImage(canvas.Object(), fmt::format("T{0}", i), {float(i) * 200 - 200, 0}, {150, 150});
        // The marks lie over the middle of the toggle and have no Toggle of their own, so a tap
        // there has to reach the one on their parent.
        auto& check = scene.AddImage(image.Object(), "Check" + std::to_string(i));
        auto& cross = scene.AddImage(image.Object(), "Cross" + std::to_string(i));
        auto& toggle = image.Object().AddComponent<Toggle>();
        toggle.SetCheckmark(&check.Object());
        toggle.SetOffMark(&cross.Object());
        toggle.SetGroup(&group);
        // The index is captured by value because the loop variable is gone by the time a handler
        // runs; the shared log is captured by reference.
        toggle.onValueChanged.Subscribe([&changes, i](bool on)
                                        { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&toggle);
    }
    scene.runtime.AwakePending();
    toggles[0]->SetIsOn(true);
    auto tap = [&](int i)
    {
        scene.Down(Centre + Vec2{float(i) * 200 - 200, 0});
        scene.Up(Centre + Vec2{float(i) * 200 - 200, 0});
    };
    tap(2);
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_FALSE(toggles[0]->IsOn());
    // Check0 is inactive by now, so Find has to return inactive objects as well for this line to
    // work.
    EXPECT_FALSE(scene.runtime.Find("Ui/T0/Check0")->ActiveSelf());
    EXPECT_TRUE(scene.runtime.Find("Ui/T2/Check2")->ActiveSelf());
    // Only one face shows at a time: the off mark goes while the checkmark is up.
    EXPECT_TRUE(scene.runtime.Find("Ui/T0/Cross0")->ActiveSelf());
    EXPECT_FALSE(scene.runtime.Find("Ui/T2/Cross2")->ActiveSelf());
    tap(2); // the one that is on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(group.ActiveToggle(), toggles[2]);
    // The order matters: the group turns the old toggle off before the new one reports that it is
    // on. The second tap on toggle 2 adds no entry, as its value did not change.
    EXPECT_EQ(changes, (std::vector<std::string>{"0+", "0-", "2+"}));
    // Until now the group refused to be left empty; with this set, tapping the active toggle turns
    // it off and leaves no active toggle.
    group.SetAllowSwitchOff(true);
    tap(2);
    EXPECT_EQ(group.ActiveToggle(), nullptr);
}

// The bar is 400 wide and the range is 0 to 200, so each unit of value is worth 2 units of fill:
// 50 gives 100, and the clamped 200 gives the full 400.
TEST(SliderWidget, ValueDrivesTheFillAndOnlyAnInteractiveSliderTakesThePointer)
{
    UiScene scene;
    auto& canvas = scene.AddCanvas("Ui");
    auto& bar = scene.AddRect(canvas.Object(), "Bar", {}, {400, 40});
    auto& slider = bar.Object().AddComponent<Slider>();
    auto& fillRect = RectTransform::Of(bar.Object().CreateChild("Fill"));
    fillRect.Object().AddComponent<Image>();
    slider.SetRange(0, 200);
    slider.SetFill(&fillRect);
    slider.SetValue(50);
    EXPECT_FLOAT_EQ(fillRect.Size().x, 100);
    slider.SetValue(500);
    EXPECT_FLOAT_EQ(slider.Value(), 200) << "clamped";
    EXPECT_FLOAT_EQ(fillRect.Size().x, 400);

    // A filled image shows the value as its fill amount instead.
    auto& filled = *fillRect.Object().GetComponent<Image>();
    // The type is changed after SetFill, so the slider has to look at the image's type when the
    // value changes: 150 of 200 gives a fill amount of 0.75.
    filled.SetType(ImageType::Filled);
    slider.SetValue(150);
    EXPECT_FLOAT_EQ(filled.FillAmount(), 0.75f);

    // The bar sits inside a button: while the slider is passive, taps reach the button.
    auto& button = canvas.Object().AddComponent<Button>();
    canvas.Object().AddComponent<Image>();
    int clicks = 0;
    button.onClick.Subscribe([&] { ++clicks; });
    scene.runtime.AwakePending();
    scene.Down(Centre + Vec2{100, 0});
    scene.Up(Centre + Vec2{100, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(slider.Value(), 150);

    // From here the slider takes the pointer itself, so the click count must stay at 1 to the end
    // of the test.
    slider.SetInteractable(true);
    scene.Down(Centre + Vec2{-100, 0}); // a quarter of the way along
    EXPECT_FLOAT_EQ(slider.Value(), 50);
    // The bar runs from -200 to 200 around the centre, so +100 is 300 of 400 along it, which is
    // 0.75 of the range, or 150.
    scene.Move(Centre + Vec2{100, 0});
    scene.Up(Centre + Vec2{100, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 150);
    EXPECT_EQ(clicks, 1);
}

namespace
{
// A 600-high viewport over a list of 20 rows of 100: 2000 of content.
struct ListScene
{
    // Builds the list and runs it until the layout has given the content its full height, so tests
    // can read positions straight away.
    ListScene()
    {
        auto& canvas = scene.AddCanvas("Ui");
        viewport = &scene.AddRect(canvas.Object(), "Viewport", {}, {500, 600});
        viewport->Object().AddComponent<RectMask>();
        viewport->Object().AddComponent<Image>(); // something to hit between rows
        scroll = &viewport->Object().AddComponent<ScrollRect>();
        content = &RectTransform::Of(viewport->Object().CreateChild("Content"));
        // Anchored to the viewport's top edge with the pivot at its own top, the content has y 0
        // when the list is at the top, and y grows as the content moves up. Scrolled relies on
        // this.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        // The width follows the viewport. The height of 100 is only a start, since the layout fits
        // it to the rows: 20 times 100 is 2000.
        content->SetSizeDelta({0, 100});
        auto& layout = content->Object().AddComponent<VerticalLayout>();
        layout.SetFitContent(true);
        for (int i = 0; i < 20; ++i)
            RectTransform::Of(content->Object().CreateChild("Row" + std::to_string(i)))
                .SetSizeDelta({0, 100});
        scroll->SetContent(content);
        scene.runtime.Step(0.016f);
        scene.runtime.Step(0.016f);
    }
    // Content scrolled down by this much (0 at the top).
    float Scrolled() const { return content->AnchoredPosition().y; }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            scene.runtime.Step(1.0f / 60.0f);
    }
    // Negative notches scroll down towards the later rows, positive ones back up.
    void Wheel(float notches) { scene.Input().Scroll(Screen::ToPixels(scene.runtime, Centre), {0, notches}); }
    // Frames until the list rests, keeping the farthest it went either way.
    void Settle(float& lowest, float& highest)
    {
        // 600 frames are ten seconds of list time. The caller must seed both bounds with a real
        // position, as they are only ever widened here.
        for (int i = 0; i < 600; ++i)
        {
            Frames(1);
            lowest = std::min(lowest, Scrolled());
            highest = std::max(highest, Scrolled());
        }
    }
    // Moves the finger in even steps with a frame after each, so the list can measure a speed: 300
    // in 10 steps is 30 units a frame. No frame runs between the last move and the release, so the
    // list is let go while still moving.
    void Drag(float dy, int steps)
    {
        scene.Down(Centre);
        for (int i = 1; i <= steps; ++i)
        {
            scene.Move(Centre + Vec2{0, dy * float(i) / float(steps)});
            Frames(1);
        }
        scene.Up(Centre + Vec2{0, dy});
    }
    UiScene scene;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};
} // namespace

TEST(ScrollWidget, DragMovesTheContentAndInertiaDiesOut)
{
    ListScene list;
    // The other numbers rest on this height: 2000 of content in a viewport of 600 leaves 1400 to
    // scroll.
    ASSERT_FLOAT_EQ(list.content->Size().y, 2000);
    EXPECT_FLOAT_EQ(list.scroll->VerticalNormalizedPosition(), 1.0f);
    list.Drag(300, 10); // finger up: the list moves up, showing lower rows
    float released = list.Scrolled();
    EXPECT_NEAR(released, 300, 1.0f);
    EXPECT_GT(list.scroll->Velocity().y, 0.0f) << "a quick flick keeps gliding";
    list.Frames(600);
    // Compared exactly: the glide has to be cut to zero in the end and not just shrink for ever.
    EXPECT_EQ(list.scroll->Velocity(), (Vec2{}));
    float rest = list.Scrolled();
    EXPECT_GT(rest, released);
    list.Frames(30);
    EXPECT_FLOAT_EQ(list.Scrolled(), rest) << "it stays where it stopped";
    EXPECT_LE(rest, 1400.0f);
}

// No movement type is set for the first drag, so the default has to be the one that stretches past
// the end and springs back.
TEST(ScrollWidget, OverscrollIsDampedAndSpringsBackToTheEnd)
{
    ListScene list;
    list.Drag(-300, 10); // pulling down past the top
    float pulled = list.Scrolled();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -300.0f) << "rubber band: the content follows the finger less";
    list.Frames(120);
    EXPECT_NEAR(list.Scrolled(), 0.0f, 0.01f);

    list.scroll->SetMovement(ScrollRect::MovementType::Clamped);
    list.Drag(-300, 10);
    // Checked right after the release, with no frames to settle: clamped movement must not leave
    // the end in the first place.
    EXPECT_NEAR(list.Scrolled(), 0.0f, 0.01f);
    // Far more than the 1400 available, so the list has to stop at the bottom, where the
    // normalized position is 0.
    list.Drag(3000, 10);
    list.Frames(300);
    EXPECT_FLOAT_EQ(list.Scrolled(), 1400.0f);
    EXPECT_FLOAT_EQ(list.scroll->VerticalNormalizedPosition(), 0.0f);
}

// The normalized position runs from 1 at the top to 0 at the bottom, so the scrolled distance is
// (1 - position) * 1400: 0.5 gives 700. The setters and ScrollTo act at once, without a frame in
// between.
TEST(ScrollWidget, NormalizedPositionAndScrollTo)
{
    ListScene list;
    list.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_FLOAT_EQ(list.Scrolled(), 700.0f);
    EXPECT_FLOAT_EQ(list.scroll->VerticalNormalizedPosition(), 0.5f);
    list.scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(list.Scrolled(), 1400.0f);

    // Row5 starts below five rows of 100, so its top is at 500. Row19 starts at 1900, past the
    // 1400 limit.
    list.scroll->ScrollTo(*list.content->Object().FindChild("Row5")->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(list.Scrolled(), 500.0f);
    list.scroll->ScrollTo(*list.content->Object().FindChild("Row19")->GetComponent<RectTransform>());
    EXPECT_FLOAT_EQ(list.Scrolled(), 1400.0f) << "the last rows cannot be brought to the top";
}

// Hiding rows 3 to 19 leaves 300 of content in a viewport of 600. With nothing to scroll, a drag
// must come back to the top and the normalized position must still read 1.
TEST(ScrollWidget, ShortContentStaysAtTheTop)
{
    ListScene list;
    for (int i = 3; i < 20; ++i)
        list.content->Object().FindChild("Row" + std::to_string(i))->SetActive(false);
    // Lets the layout shrink the content to the three rows left before the drag begins.
    list.Frames(2);
    list.Drag(200, 5);
    list.Frames(120);
    EXPECT_NEAR(list.Scrolled(), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(list.scroll->VerticalNormalizedPosition(), 1.0f);
}

namespace
{
// A turn of the wheel from a given place, and where the list should be right after it and once at
// rest. Positions are in scrolled units, 0 at the top and 1400 at the bottom.
struct WheelCase
{
    const char* name;
    ScrollRect::MovementType movement;
    bool inertia;
    float startScrolled;
    float notches;
    float atOnce; // scrolled right after the turn
    float atRest; // scrolled once it stops gliding
};

class ScrollWheel : public ::testing::TestWithParam<WheelCase>
{
};
} // namespace

// One notch is 120 units: half at once, half as a glide; the ends hold whatever the spin.
TEST_P(ScrollWheel, MovesHalfAtOnceGlidesTheRestAndStaysWithinTheEnds)
{
    const WheelCase& row = GetParam();
    ListScene list;
    list.scroll->SetMovement(row.movement);
    list.scroll->SetInertia(row.inertia);
    // Turns a scrolled distance into the normalized position, which counts the other way: 700
    // becomes 0.5.
    list.scroll->SetVerticalNormalizedPosition(1.0f - row.startScrolled / 1400.0f);
    ASSERT_NEAR(list.Scrolled(), row.startScrolled, 0.01f);
    list.Wheel(row.notches);
    EXPECT_NEAR(list.Scrolled(), row.atOnce, 0.01f);
    // Seeded after the turn, so the limits checked below cover the first jump as well as the
    // glide.
    float lowest = list.Scrolled(), highest = list.Scrolled();
    list.Settle(lowest, highest);
    // A glide is a discrete decay, a little short of the ideal sum.
    EXPECT_NEAR(list.Scrolled(), row.atRest, 2.0f);
    EXPECT_EQ(list.scroll->Velocity(), (Vec2{}));
    EXPECT_GE(lowest, -0.01f) << "never above the top";
    EXPECT_LE(highest, 1400.01f) << "never below the bottom";
}

// Half a notch up from 700 asks for 60: 30 at once gives 670 and the glide ends at 640. Without
// inertia two notches give all 240 at once. Fifty notches ask for 6000, so even the first half
// overruns and the list lands on 1400. From 1300 one notch jumps to 1360, and the glide would
// reach 1420 but stops at 1400. The names become test names, so they must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollWheel,
    ::testing::Values(
        WheelCase{"OneNotchDown", ScrollRect::MovementType::Clamped, true, 0, -1, 60, 120},
        WheelCase{"OneNotchDownElastic", ScrollRect::MovementType::Elastic, true, 0, -1, 60, 120},
        WheelCase{"HalfNotchUpFromTheMiddle", ScrollRect::MovementType::Clamped, true, 700, 0.5f, 670, 640},
        WheelCase{"WithoutInertiaAllAtOnce", ScrollRect::MovementType::Clamped, false, 0, -2, 240, 240},
        WheelCase{"UpAtTheTopStays", ScrollRect::MovementType::Elastic, true, 0, 3, 0, 0},
        WheelCase{"LongSpinStopsAtTheBottom", ScrollRect::MovementType::Clamped, true, 0, -50, 1400, 1400},
        WheelCase{"LongSpinElasticStopsAtTheBottom", ScrollRect::MovementType::Elastic, true, 0, -50, 1400,
                  1400},
        WheelCase{"GlideIntoTheBottomStopsThere", ScrollRect::MovementType::Elastic, true, 1300, -1, 1360,
                  1400}),
    [](const ::testing::TestParamInfo<WheelCase>& row) { return std::string(row.param.name); });

// Covers two conflicts: the wheel against a finger, then the wheel against its own earlier glide.
TEST(ScrollWidget, WheelWaitsWhileAFingerHoldsTheListAndAReverseTurnStopsTheGlide)
{
    ListScene list;
    list.scene.Down(Centre);
    list.scene.Move(Centre + Vec2{0, 100});
    list.Frames(1);
    float held = list.Scrolled();
    list.Wheel(-3);
    EXPECT_FLOAT_EQ(list.Scrolled(), held) << "the finger wins";
    list.scene.Up(Centre + Vec2{0, 100});
    // Lets the glide left by the drag die out, so that start is a resting position.
    list.Frames(600);

    float start = list.Scrolled();
    // Two notches ask for 240: 120 at once, with 120 left to glide. If the reverse turn did not
    // drop that remainder, the list would end near start + 120 and not back at start.
    list.Wheel(-2);
    EXPECT_NEAR(list.Scrolled(), start + 120.0f, 0.01f);
    EXPECT_GT(list.scroll->Velocity().y, 0.0f) << "gliding on down";
    list.Wheel(1); // straight back up: the downward glide does not keep pulling
    EXPECT_LT(list.scroll->Velocity().y, 0.0f);
    list.Frames(600);
    // 120 down at once, then 60 up at once and 60 up gliding; the old glide is gone.
    EXPECT_NEAR(list.Scrolled(), start, 2.0f);
}
