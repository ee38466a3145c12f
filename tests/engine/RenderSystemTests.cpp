/*
 * Checks what ends up in the draw list, and in what order, for world sprites and canvases. Each
 * test builds a small tree through UiScene and calls DrawnSprites, which draws the scene and
 * returns the sprite names in drawing order. That call also fills scene.list, so tests that look
 * at colours or clips call it first and then read the commands. Settings changed between two calls
 * show up in the second one.
 */
#include "UiTestScene.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/RectMask.h"

#include <functional>
#include <gtest/gtest.h>

using namespace Engine;
using UiTest::UiScene;

namespace
{
using Names = std::vector<std::string>;
}

TEST(RenderOrder, WorldBySortingThenHierarchyThenOverlayCanvasesBySortingOrder)
{
    UiScene scene;
    scene.AddCamera();
    scene.AddSprite(nullptr, "a5", 5);
    scene.AddSprite(nullptr, "b1", 1);
    auto& parent = scene.AddSprite(nullptr, "c5", 5);
    scene.AddSprite(&parent.Object(), "c5child", 5); // same order: after its parent
    // A world-space canvas is sorted among the sprites by its own order: 3 puts it after b1 (1)
    // and before a5 (5).
    auto& worldCanvas = scene.AddCanvas("WorldCanvas", 3, CanvasRenderMode::WorldSpace);
    scene.AddImage(worldCanvas.Object(), "world3");
    auto& top = scene.AddCanvas("Top", 10);
    auto& topPanel = scene.AddImage(top.Object(), "top");
    scene.AddImage(topPanel.Object(), "topChild");
    auto& low = scene.AddCanvas("Low", 2);
    auto& lowPanel = scene.AddImage(low.Object(), "low");
    scene.AddImage(lowPanel.Object(), "lowChild");
    scene.AddImage(low.Object(), "lowSibling");

    EXPECT_EQ(scene.DrawnSprites(), (Names{"b1", "world3", "a5", "c5", "c5child", "low", "lowChild",
                                           "lowSibling", "top", "topChild"}));

    // Sorting orders are read every frame.
    low.SetSortingOrder(20);
    // Low went from 2 to 20 and so passes Top at 10. Its images move with it as one block, while
    // the world part stays as it was.
    EXPECT_EQ(scene.DrawnSprites(), (Names{"b1", "world3", "a5", "c5", "c5child", "top", "topChild", "low",
                                           "lowChild", "lowSibling"}));
}

TEST(RenderOrder, NestedCanvasOverridingSortingDrawsOnItsOwnOrder)
{
    UiScene scene;
    auto& main = scene.AddCanvas("Main", 0);
    auto& panel = scene.AddImage(main.Object(), "panel");
    auto& nested = panel.Object().CreateChild("Nested");
    RectTransform::Of(nested).Stretch();
    // Until it overrides sorting, the nested canvas draws at its place in the tree, so popup comes
    // between panel and after.
    auto& nestedCanvas = nested.AddComponent<Canvas>();
    scene.AddImage(nested, "popup");
    scene.AddImage(main.Object(), "after");
    auto& other = scene.AddCanvas("Other", 5);
    scene.AddImage(other.Object(), "other");

    EXPECT_EQ(scene.DrawnSprites(), (Names{"panel", "popup", "after", "other"}));
    // With the override on, order 7 is compared with the other canvases: Main 0, Other 5, then
    // Nested. The popup leaves its place inside Main and is drawn last.
    nestedCanvas.SetOverrideSorting(true);
    nestedCanvas.SetSortingOrder(7);
    EXPECT_EQ(scene.DrawnSprites(), (Names{"panel", "after", "other", "popup"}));
}

TEST(RenderOrder, HiddenThingsDrawNothing)
{
    // Each row hides the image "shown" in a different way. The image "witness" sits outside the
    // panel and shows that only the intended part disappeared.
    struct Case
    {
        const char* name;
        std::function<void(UiScene&, GameObject& panel, Image& image)> hide;
    };
    const std::vector<Case> cases = {
        {"inactive parent", [](UiScene&, GameObject& panel, Image&) { panel.SetActive(false); }},
        {"disabled image", [](UiScene&, GameObject&, Image& image) { image.SetEnabled(false); }},
        {"transparent colour", [](UiScene&, GameObject&, Image& image) { image.SetAlpha(0.0f); }},
        {"zero group alpha",
         [](UiScene&, GameObject& panel, Image&) { panel.AddComponent<CanvasGroup>().SetAlpha(0.0f); }},
        {"disabled canvas", [](UiScene& s, GameObject&, Image&)
         { s.runtime.Find("Ui")->GetComponent<Canvas>()->SetEnabled(false); }},
    };
    for (const Case& c : cases)
    {
        // Each case gets a fresh scene, so that what one case hid cannot hide anything in the
        // next.
        UiScene scene;
        auto& canvas = scene.AddCanvas("Ui");
        auto& panel = scene.AddRect(canvas.Object(), "Panel", {}, {500, 500});
        auto& image = scene.AddImage(panel.Object(), "shown");
        scene.AddImage(canvas.Object(), "witness");
        // Proves that both images were drawn before the change. Without it, a scene that never
        // drew anything would pass the disabled canvas case.
        ASSERT_EQ(scene.DrawnSprites(), (Names{"shown", "witness"})) << c.name;
        c.hide(scene, panel.Object(), image);
        // Disabling the canvas takes the witness away too, since it lies under the same canvas.
        // The other cases touch only the panel or the image.
        Names expected = std::string(c.name) == "disabled canvas" ? Names{} : Names{"witness"};
        EXPECT_EQ(scene.DrawnSprites(), expected) << c.name;
    }
}

TEST(RenderOrder, HiddenOrInactiveWorldSpritesDrawNothing)
{
    UiScene scene;
    scene.AddCamera();
    auto& hidden = scene.AddSprite(nullptr, "hidden", 0);
    auto& inactive = scene.AddSprite(nullptr, "inactive", 0);
    auto& clear = scene.AddSprite(nullptr, "clear", 0);
    scene.AddSprite(nullptr, "shown", 0);
    hidden.SetVisible(false);
    inactive.Object().SetActive(false);
    clear.SetColor(Color::Clear());
    EXPECT_EQ(scene.DrawnSprites(), (Names{"shown"}));
}

TEST(RenderOrder, GroupAlphaMultipliesDownTheTree)
{
    UiScene scene;
    auto& canvas = scene.AddCanvas("Ui");
    auto& outer = scene.AddRect(canvas.Object(), "Outer", {}, {500, 500});
    outer.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& inner = scene.AddRect(outer.Object(), "Inner", {}, {400, 400});
    inner.Object().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    auto& image = scene.AddImage(inner.Object(), "img");
    image.SetColor({1.0f, 0.5f, 0.25f, 0.8f});
    scene.DrawnSprites();
    ASSERT_EQ(scene.list.Size(), 1u);
    const Color& drawn = scene.list.Commands()[0].quad.color;
    // The alphas multiply, 0.5 * 0.5 * 0.8 = 0.2. Green stays at 0.5, so group alpha is not
    // multiplied into the colour channels.
    EXPECT_FLOAT_EQ(drawn.a, 0.2f);
    EXPECT_FLOAT_EQ(drawn.g, 0.5f);
}

TEST(RenderOrder, RectMaskWrapsItsSubtreeInAClipOfItsScreenRect)
{
    // The window size is given because the expected clip rectangle depends on it, above all for
    // turning y upside down.
    UiScene scene({1080, 1920});
    auto& canvas = scene.AddCanvas("Ui");
    auto& viewport = scene.AddRect(canvas.Object(), "Viewport", {0, 460}, {600, 400});
    viewport.Object().AddComponent<RectMask>();
    scene.AddImage(viewport.Object(), "row");
    scene.AddImage(canvas.Object(), "outside");
    scene.DrawnSprites();
    const auto& commands = scene.list.Commands();
    // The viewport has no image and adds no quad of its own: push, row, pop, outside. The pop has
    // to come before "outside", or the mask would also clip a sibling that is not under it.
    ASSERT_EQ(commands.size(), 4u);
    EXPECT_EQ(commands[0].kind, DrawCommand::Kind::PushClip);
    EXPECT_EQ(commands[1].kind, DrawCommand::Kind::Quad);
    EXPECT_EQ(commands[2].kind, DrawCommand::Kind::PopClip);
    EXPECT_EQ(commands[3].quad.sprite->name, "outside");
    // Centre (540, 960 + 460) y up, 600 x 400: top-left in window pixels is (240, 1920 - 1620).
    EXPECT_EQ(commands[0].clip.rect, (Rect{240, 300, 600, 400}));
}
