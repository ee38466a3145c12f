/*
 * Checks camera and canvas conversions against pixel positions worked out by hand. Each test
 * builds its own UiScene with a given screen size, and screen points have y going up. A camera's
 * size is half the world height it shows, so a world unit covers the screen height divided by
 * twice the size. Overlay canvases skip the camera and scale from design units, while world
 * canvases go through the main one.
 */
#include "UiTestScene.h"

#include <gtest/gtest.h>

using namespace Engine;
using UiTest::UiScene;

TEST(CameraConversion, WorldAndScreenPointsMapBothWays)
{
    struct Case
    {
        Vec2 screen;
        Vec2 cameraPosition;
        float size;
        Vec2 world;
        Vec2 expectedScreen;
    };
    const std::vector<Case> cases = {
        {{1080, 1920}, {0, 0}, 5, {0, 0}, {540, 960}},
        {{1080, 1920}, {0, 0}, 5, {1, 2}, {540 + 192, 960 + 384}}, // 1920 px / 10 units
        {{1080, 1920}, {2, 1}, 5, {2, 1}, {540, 960}},
        {{1080, 1920}, {-16, 0}, 10, {-16, 10}, {540, 1920}}, // top edge at y + size
        {{1080, 2340}, {0, 0}, 12.19f, {-1, -1}, {540 - 2340 / 24.38f, 1170 - 2340 / 24.38f}},
    };
    for (const Case& c : cases)
    {
        UiScene scene(c.screen);
        Camera& camera = scene.AddCamera(c.cameraPosition, c.size);
        Vec2 screen = camera.WorldToScreenPoint(c.world);
        EXPECT_NEAR(screen.x, c.expectedScreen.x, 0.01f);
        EXPECT_NEAR(screen.y, c.expectedScreen.y, 0.01f);
        Vec2 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(back.x, c.world.x, 1e-4f);
        EXPECT_NEAR(back.y, c.world.y, 1e-4f);
        // The draw list is y down.
        Vec2 pixel = camera.WorldToPixelMatrix().Apply(c.world);
        // The second row has screen y 960 + 384 = 1344, so its pixel y is 1920 - 1344 = 576.
        EXPECT_NEAR(pixel.y, c.screen.y - c.expectedScreen.y, 0.01f);
    }
}

TEST(CameraConversion, MainCameraIsTheEnabledOneMarkedMain)
{
    UiScene scene;
    EXPECT_EQ(Camera::Main(scene.runtime), nullptr);
    Camera& side = scene.AddCamera();
    // AddCamera gives a camera already marked main, so the flag has to be taken off to test the
    // fallback.
    side.SetMain(false);
    EXPECT_EQ(Camera::Main(scene.runtime), &side) << "without a main camera any enabled camera serves";
    Camera& main = scene.AddCamera();
    EXPECT_EQ(Camera::Main(scene.runtime), &main);
    main.Object().SetActive(false);
    // Deactivating the object is enough to take its camera out of the choice.
    EXPECT_EQ(Camera::Main(scene.runtime), &side);
    scene.runtime.DestroyImmediate(side.Object());
    EXPECT_EQ(Camera::Main(scene.runtime), nullptr);
}

TEST(CanvasConversion, OverlayIsScreenSpaceAndWorldCanvasGoesThroughTheCamera)
{
    UiScene scene({720, 1280});
    scene.AddCamera({0, 0}, 5);
    auto& overlay = scene.AddCanvas("Overlay");
    auto& world = scene.AddCanvas("World", 0, CanvasRenderMode::WorldSpace);
    // At this scale the 200 x 100 canvas measures 2 x 1 world units.
    world.Object().SetLocalScale({0.01f, 0.01f, 1});
    world.Object().SetLocalPosition({1, 2, 0});
    RectTransform::Of(world.Object()).SetSizeDelta({200, 100});

    EXPECT_EQ(overlay.WorldCamera(), nullptr);
    EXPECT_EQ(world.WorldCamera(), Camera::Main(scene.runtime));

    auto& button = scene.AddRect(overlay.Object(), "Button", {100, 0}, {200, 100});
    // No frame is stepped here, so the layout is resolved by hand before the rects are read.
    scene.runtime.Service<LayoutSystem>().Resolve();
    // 720 / 1080 px per design unit; the button centre is 100 design units right of centre.
    Vec2 centre = button.ScreenRect().Center();
    EXPECT_NEAR(centre.x, 360 + 100 * 720.0f / 1080.0f, 0.01f);
    EXPECT_NEAR(centre.y, 640, 0.01f);
    EXPECT_TRUE(button.ContainsScreenPoint(centre));

    // The world canvas is 2 x 1 world units around (1, 2); 128 px per unit.
    Rect onScreen = RectTransform::Of(world.Object()).ScreenRect();
    EXPECT_NEAR(onScreen.Center().x, 360 + 128, 0.01f);
    EXPECT_NEAR(onScreen.Center().y, 640 + 256, 0.01f);
    EXPECT_NEAR(onScreen.width, 256, 0.01f);
    Vec2 local{};
    // The point lies 64 px right of the canvas centre: 64 / 128 is half a world unit, and 0.5 /
    // 0.01 is 50 canvas units.
    ASSERT_TRUE(RectTransform::Of(world.Object()).ScreenPointToLocal({360 + 128 + 64, 640 + 256}, local));
    EXPECT_NEAR(local.x, 50, 0.01f);
}
