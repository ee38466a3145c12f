/*
 * Checks how large text is measured, how it shrinks to fit its box and what ends up in the draw
 * list. The fallback estimate is first tried alone, then through a Text component in a small UI
 * scene, which uses that estimate until a measurer is added to the runtime as a service. The last
 * test draws the scene and reads back the single text command. The expected numbers follow from
 * fixed glyph advances and a line height of 1.25 times the font size.
 */
#include "UiTestScene.h"
#include "engine/render/FallbackTextMeasurer.h"
#include "engine/render/Text.h"

#include <gtest/gtest.h>

using namespace Engine;
using UiTest::UiScene;

// Widths are the longest line's glyph count times the advance: "two three" has 9 glyphs, so 9 × 58
// = 522 over two lines of 125. A space at which a line wraps adds no width, which is why "aaa bbb"
// split in two measures 3 × 58 = 174.
TEST(FallbackTextMeasure, CountsCodePointsAndWrapsAtSpaces)
{
    struct Case
    {
        const char* text;
        FontWeight weight;
        // Zero means no limit, so lines then break only at newlines.
        float maxWidth;
        Vec2 expected;
    };
    // Size 100: bold advance 58, regular 54, line height 125.
    const std::vector<Case> cases = {
        {"Hello", FontWeight::Bold, 0, {290, 125}},
        {"h\xC3\xA9llo", FontWeight::Bold, 0, {290, 125}}, // é is two bytes, one glyph
        {"Hello", FontWeight::Regular, 0, {270, 125}},
        {"one\ntwo three", FontWeight::Bold, 0, {522, 250}},
        {"aaa bbb", FontWeight::Bold, 58 * 5, {174, 250}},  // "aaa" then "bbb"
        {"aaa bbb", FontWeight::Bold, 58 * 7, {406, 125}},  // fits exactly
        {"abcdefgh", FontWeight::Bold, 58 * 3, {174, 375}}, // a word wider than a line breaks
        {"", FontWeight::Bold, 0, {0, 0}},
    };
    FallbackTextMeasurer measurer;
    for (const Case& c : cases)
        EXPECT_EQ(measurer.Measure(c.text, c.weight, 100, c.maxWidth), c.expected) << c.text;
}

namespace
{
// Answers with a size that ignores the text and that the estimate would not give for the test's
// label, so the result shows which measurer was asked.
class FixedMeasurer : public ITextMeasurer
{
public:
    Vec2 Measure(const std::string&, FontWeight, float pixelSize, float) const override
    {
        return {pixelSize * 3, 7};
    }
};

// A scene with one canvas and a 300 by 100 label, the box that the shrink and drawing tests
// calculate with. The text pointer refers to a component living in the scene, so it must not be
// used after the scene is gone.
struct TextScene
{
    explicit TextScene(Vec2 screen = {1080, 1920}) : scene(screen)
    {
        auto& canvas = scene.AddCanvas("Ui");
        auto& rect = scene.AddRect(canvas.Object(), "Label", {}, {300, 100});
        text = &rect.Object().AddComponent<Text>();
    }
    UiScene scene;
    Text* text = nullptr;
};
} // namespace

TEST(TextMeasure, TheHostsMeasurerWinsOverTheEstimate)
{
    TextScene s;
    s.text->SetText("Hello");
    s.text->SetFontSize(40);
    // The estimate: 5 glyphs × 0.58 × 40 = 116 wide and 40 × 1.25 = 50 high.
    EXPECT_EQ(s.text->PreferredSize(), (Vec2{116, 50}));
    // Added after a first measurement, so the text must ask again instead of keeping its earlier
    // answer.
    s.scene.runtime.AddService<ITextMeasurer>(std::make_unique<FixedMeasurer>());
    EXPECT_EQ(s.text->PreferredSize(), (Vec2{120, 7}));
}

TEST(TextMeasure, AutoShrinkPicksTheLargestWholeSizeThatFits)
{
    TextScene s;
    s.text->SetText("1234567890"); // 10 glyphs of 0.58 x size must fit in 300
    s.text->SetFontSize(80);
    EXPECT_FLOAT_EQ(s.text->ResolvedFontSize(), 80) << "without auto-shrink the size stands";
    s.text->SetAutoShrink(true, 20);
    // At 51 the ten glyphs take 295.8 and fit in 300; at 52 they would take 301.6.
    EXPECT_FLOAT_EQ(s.text->ResolvedFontSize(), 51);
    s.text->SetText(std::string(100, 'x'));
    EXPECT_FLOAT_EQ(s.text->ResolvedFontSize(), 20) << "never below the minimum";
    s.text->SetText("ok");
    // Growing back to 80 shows that shrinking leaves the requested size untouched; 80 × 1.25 = 100
    // also just fits the label's height.
    EXPECT_FLOAT_EQ(s.text->ResolvedFontSize(), 80);
}

TEST(TextDrawing, TextRunIsPlacedAndSizedInScreenPixels)
{
    TextScene s({540, 960}); // half the design size
    s.text->SetText("Coins");
    s.text->SetFontSize(40);
    s.text->SetColor({1, 1, 0, 0.5f});
    s.text->SetOutline(4, Color::Black());
    s.text->SetShadow({6, -6}, {0, 0, 0, 1});
    // Called for its effect of filling the draw list; the returned sprites are not needed.
    s.scene.DrawnSprites();
    ASSERT_EQ(s.scene.list.Size(), 1u);
    const TextCommand& run = s.scene.list.Commands()[0].text;
    EXPECT_EQ(run.text, "Coins");
    EXPECT_FLOAT_EQ(run.pixelSize, 20);
    // The label is centred on the 540 by 960 screen at (270, 480), and its 300 by 100 box is
    // halved to 150 by 50.
    EXPECT_EQ(run.box, (Rect{270 - 75, 480 - 25, 150, 50}));
    EXPECT_FLOAT_EQ(run.outlineWidth, 2);
    // The outline colour is opaque black, so its alpha of 0.5 comes from the text's own colour.
    EXPECT_FLOAT_EQ(run.outlineColor.a, 0.5f);
    // The offset (6, -6) is halved, and y changes sign because screen y grows downwards.
    EXPECT_EQ(run.shadowOffset, (Vec2{3, 3})) << "down and right on screen";
}
