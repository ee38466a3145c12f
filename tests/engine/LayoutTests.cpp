/*
 * Works out by hand where rectangles must land for given anchors, pivots, offsets and screen
 * sizes, and compares the layout with those sums. Each test builds a UiScene, hangs RectTransforms
 * under a canvas, and reads the results either after a LayoutSystem pass or straight after a
 * setter. Sizes are set in design pixels while ScreenRect answers in screen pixels, so expected
 * values carry the canvas scale where it is not 1. Rects start at the bottom left with y up, but
 * the application's safe area is given with y down.
 */
#include "UiTestScene.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/VerticalLayout.h"

#include <gtest/gtest.h>

using namespace Engine;
using UiTest::UiScene;

namespace
{
// The tolerance of a hundredth of a pixel absorbs float rounding from scales such as 2/3. The
// label is printed on failure, since several rects go through the same four lines.
void ExpectRectNear(const Rect& actual, const Rect& expected, const char* label)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << label;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << label;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << label;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << label;
}
} // namespace

TEST(AnchorLayout, ScreensFromNineBySixteenToNineByTwentyOneKeepCornersAndEdges)
{
    struct Case
    {
        Vec2 screen;
        float scale;     // screen pixels per design pixel
        Vec2 canvasSize; // in design pixels
    };
    // The expected scale is the smaller of width / 1080 and height / 1920. For 1536x2048 these are
    // 1.422 and 1.067, so 1.067 wins and the canvas becomes 1536 / 1.067 = 1440 wide.
    const std::vector<Case> cases = {
        {{1080, 1920}, 1.0f, {1080, 1920}},              // 9:16, the design itself
        {{1080, 2520}, 1.0f, {1080, 2520}},              // 9:21: width fits, more height
        {{720, 1680}, 720.0f / 1080.0f, {1080, 2520}},   // 9:21 at a lower resolution
        {{1536, 2048}, 2048.0f / 1920.0f, {1440, 1920}}, // 3:4: height fits, more width
    };
    for (const Case& c : cases)
    {
        UiScene scene(c.screen);
        auto& canvas = scene.AddCanvas("Ui");
        auto& corner = RectTransform::Of(canvas.Object().CreateChild("TopRight"));
        // Anchor and pivot both sit at the top-right corner, so the negative position pulls the
        // element inwards: 20 from the right edge and 30 from the top.
        corner.Place({1, 1}, {1, 1}, {-20, -30}, {200, 100});
        auto& bar = RectTransform::Of(canvas.Object().CreateChild("BottomBar"));
        bar.SetAnchors({0, 0}, {1, 0});
        bar.SetPivot({0.5f, 0});
        // With anchors stretched from 0 to 1 the width is relative to the parent: -40 means 40
        // less than the canvas. The centred pivot splits that into 20 on each side.
        bar.SetSizeDelta({-40, 150});
        scene.runtime.Service<LayoutSystem>().Resolve();

        EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-5f);
        EXPECT_NEAR(RectTransform::Of(canvas.Object()).Size().x, c.canvasSize.x, 0.01f);
        EXPECT_NEAR(RectTransform::Of(canvas.Object()).Size().y, c.canvasSize.y, 0.01f);
        float s = c.scale;
        // The 220 is the 20 inset plus the 200 width, and the 130 is 30 plus 100. On the 720x1680
        // screen, s = 2/3 gives x = 720 - 146.67 = 573.33 and y = 1680 - 86.67 = 1593.33.
        ExpectRectNear(corner.ScreenRect(), {c.screen.x - 220 * s, c.screen.y - 130 * s, 200 * s, 100 * s},
                       "corner");
        ExpectRectNear(bar.ScreenRect(), {20 * s, 0, c.screen.x - 40 * s, 150 * s}, "bar");
    }
}

TEST(AnchorLayout, ScreenResizeMovesElementsOnTheNextPass)
{
    UiScene scene({1080, 1920});
    auto& canvas = scene.AddCanvas("Ui");
    auto& top = RectTransform::Of(canvas.Object().CreateChild("Top"));
    top.Place({0.5f, 1}, {0.5f, 1}, {0, 0}, {300, 100});
    scene.runtime.Service<LayoutSystem>().Resolve();
    EXPECT_FLOAT_EQ(top.ScreenRect().Max().y, 1920.0f);
    scene.app->screenSize = {1080, 2400};
    // No explicit Resolve here: an ordinary frame step has to notice the new screen size and lay
    // out again. The width still gives scale 1, so the top edge moves to 2400.
    scene.runtime.Step(0.016f);
    EXPECT_FLOAT_EQ(top.ScreenRect().Max().y, 2400.0f);
}

TEST(AnchorLayout, SafeAreaBecomesTheRootRectOfTheScreen)
{
    // A notch of 120 px at the top and a bar of 60 px at the bottom (window pixels, y down).
    UiScene scene({1080, 2340}, Rect{0, 120, 1080, 2160});
    auto& canvas = scene.AddCanvas("Ui");
    auto& safe = canvas.Object().CreateChild("Safe");
    RectTransform::Of(safe);
    safe.AddComponent<SafeArea>();
    auto& header = RectTransform::Of(safe.CreateChild("Header"));
    header.SetAnchors({0, 1}, {1, 1});
    header.SetPivot({0.5f, 1});
    header.SetSizeDelta({0, 200});
    auto& footer = RectTransform::Of(safe.CreateChild("Footer"));
    footer.SetAnchors({0, 0}, {1, 0});
    footer.SetPivot({0.5f, 0});
    footer.SetSizeDelta({0, 100});
    scene.runtime.Service<LayoutSystem>().Resolve();

    // The window's y runs down, so the bottom edge is flipped: 2340 - 120 - 2160 = 60. The top
    // edge is then 60 + 2160 = 2220, from which the header hangs.
    ExpectRectNear(RectTransform::Of(safe).ScreenRect(), {0, 60, 1080, 2160}, "safe");
    ExpectRectNear(header.ScreenRect(), {0, 2220 - 200, 1080, 200}, "header");
    ExpectRectNear(footer.ScreenRect(), {0, 60, 1080, 100}, "footer");

    // A safe area reported larger than the screen is clamped to it.
    scene.app->safeArea = {-50, -50, 1200, 2500};
    scene.runtime.Service<LayoutSystem>().Resolve();
    ExpectRectNear(RectTransform::Of(safe).ScreenRect(), {0, 0, 1080, 2340}, "clamped");
}

TEST(AnchorLayout, LocalPositionMovedFromOutsideSurvivesLayout)
{
    // Tweens move the local position; layout must not snap the element back.
    UiScene scene;
    auto& canvas = scene.AddCanvas("Ui");
    auto& panel = scene.AddRect(canvas.Object(), "Panel", {0, 0}, {600, 600});
    auto& child = RectTransform::Of(panel.Object().CreateChild("Child"));
    child.Place({1, 1}, {1, 1}, {0, 0}, {100, 100}); // pinned to the panel's top-right
    scene.runtime.Service<LayoutSystem>().Resolve();
    // The position is measured from the panel's centre, so the top-right corner of a 600x600 panel
    // is at (300, 300).
    EXPECT_EQ(child.Object().LocalPosition().XY(), (Vec2{300, 300}));

    child.Object().SetLocalPosition({250, 300, 0});
    scene.runtime.Service<LayoutSystem>().Resolve();
    EXPECT_EQ(child.Object().LocalPosition().XY(), (Vec2{250, 300}));
    // The outside move is taken over as a new offset from the anchor: 250 - 300 = -50. Keeping the
    // old offset of 0 would put the child back at 300 on the next pass.
    EXPECT_EQ(child.AnchoredPosition(), (Vec2{-50, 0}));

    // The moved element still follows its anchor when the parent changes size.
    panel.SetSizeDelta({800, 600});
    // The anchor is now at 800 / 2 = 400 and the offset of -50 is kept, which gives 350. The value
    // is read without a Resolve, so the size change has to reach the child by itself.
    EXPECT_EQ(child.Object().LocalPosition().XY(), (Vec2{350, 300}));
}

TEST(AnchorLayout, OffsetsAndSizeSettersAgreeWithTheResolvedRect)
{
    UiScene scene;
    auto& canvas = scene.AddCanvas("Ui");
    auto& panel = scene.AddRect(canvas.Object(), "Panel", {0, 0}, {1000, 800});
    auto& left = RectTransform::Of(panel.Object().CreateChild("Left"));
    // The anchors span a quarter of the panel's width (250) and its full height (800). The offsets
    // then move the edges: 10 and 30 off the width leave 210, 20 and 40 off the height leave 740.
    left.SetAnchors({0, 0}, {0.25f, 1});
    left.SetOffsetMin({10, 20});
    left.SetOffsetMax({-30, -40});
    EXPECT_EQ(left.Size(), (Vec2{250 - 40, 800 - 60}));
    Rect world = left.WorldRect();
    // The canvas centre is at (540, 960). The panel's left edge is 500 left of it and its bottom
    // edge 400 below, and the minimum offsets are added to those.
    EXPECT_FLOAT_EQ(world.x, 540 - 500 + 10);
    EXPECT_FLOAT_EQ(world.y, 960 - 400 + 20);
    // The setter takes a final width, not a difference from the anchors' span of 250, and must
    // leave the other axis alone.
    left.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
    EXPECT_FLOAT_EQ(left.Size().x, 100);
    EXPECT_FLOAT_EQ(left.Size().y, 740);
}

TEST(ListLayout, VerticalLayoutStacksActiveChildrenAndFitsContent)
{
    UiScene scene;
    auto& canvas = scene.AddCanvas("Ui");
    auto& list = RectTransform::Of(canvas.Object().CreateChild("List"));
    list.SetAnchors({0, 1}, {1, 1});
    list.SetPivot({0.5f, 1});
    // The height of 10 is only a start value that the fitted content replaces. As anchors and
    // pivot are at the top, the list grows downwards and its top edge stays put.
    list.SetSizeDelta({0, 10});
    auto& layout = list.Object().AddComponent<VerticalLayout>();
    layout.SetSpacing(10);
    layout.SetPadding({20, 20, 30, 40});
    layout.SetFitContent(true);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 4; ++i)
    {
        auto& row = RectTransform::Of(list.Object().CreateChild("Row" + std::to_string(i)));
        // The width of 50 is overwritten too: the layout stretches each active row to the list's
        // width less the side padding.
        row.SetSizeDelta({50, 100.0f + float(i) * 10.0f});
        rows.push_back(&row);
    }
    // A hidden row takes up neither its height of 120 nor a gap, so three rows have two gaps
    // between them.
    rows[2]->Object().SetActive(false);
    scene.runtime.Service<LayoutSystem>().Resolve();
    // A second pass over a list that is already fitted must give the same sums, without adding
    // padding or gaps again.
    scene.runtime.Service<LayoutSystem>().Resolve();

    // Heights 100, 110, (hidden), 130 + two gaps of 10 + padding 30 and 40.
    EXPECT_FLOAT_EQ(list.Size().y, 100 + 110 + 130 + 20 + 70);
    float top = list.WorldRect().Max().y;
    EXPECT_FLOAT_EQ(rows[0]->WorldRect().Max().y, top - 30);
    EXPECT_FLOAT_EQ(rows[1]->WorldRect().Max().y, top - 30 - 100 - 10);
    EXPECT_FLOAT_EQ(rows[3]->WorldRect().Max().y, top - 30 - 100 - 10 - 110 - 10);
    // Cross-check from the other end: 30 + 100 + 10 + 110 + 10 + 130 = 390 of the 430 are used,
    // which leaves exactly the bottom padding of 40.
    EXPECT_FLOAT_EQ(rows[3]->WorldRect().Min().y, list.WorldRect().Min().y + 40);
    for (RectTransform* row : {rows[0], rows[1], rows[3]})
    {
        EXPECT_FLOAT_EQ(row->WorldRect().x, 20);
        EXPECT_FLOAT_EQ(row->Size().x, 1080 - 40);
    }
}
