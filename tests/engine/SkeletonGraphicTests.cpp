/*
 * Draws and plays a small skeleton as a picture on a UI canvas, then checks that localised text
 * reaches a Text component. The fixture builds canvas, rect and graphic; Body draws the scene and
 * picks the body's quad out of the draw list, so position, size and colour are checked as drawn.
 * Animation tests step the scene's runtime and read the pose instead.
 */
#include "UiTestScene.h"
#include "engine/content/LocalizedText.h"
#include "engine/render/Text.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"

#include <filesystem>
#include <gtest/gtest.h>

using namespace Engine;
using UiTest::UiScene;

namespace
{
const std::filesystem::path GraphicBundle = std::filesystem::path(ZEMBRA_TEST_DATA_DIR) / "engine" / "bundle";

class SkeletonGraphicTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        data = SkeletonData::LoadFile(GraphicBundle / "skeletons" / "Tiny.json", error);
        // A fatal failure in SetUp makes googletest skip the test body, so the null graphic is not
        // used when loading fails.
        ASSERT_TRUE(data) << error;
        auto& canvas = scene.AddCanvas("Canvas");
        auto& rect = scene.AddRect(canvas.Object(), "Picture", {}, {100.0f, 50.0f});
        graphic = &rect.Object().AddComponent<SkeletonGraphic>();
        graphic->SetSkeletonData(
            data, SpriteAtlas::LoadFolder("Creatures", GraphicBundle / "atlases" / "Creatures"));
    }
    // The body quad of this frame.
    const QuadCommand* Body()
    {
        // Called for its effect on scene.list, which is searched next. The pointer returned below
        // points into that list, so it must be used before the list is filled again.
        scene.DrawnSprites();
        for (const auto& command : scene.list.Commands())
            if (command.kind == DrawCommand::Kind::Quad && command.quad.sprite->name == "Tiny_body")
                return &command.quad;
        return nullptr;
    }
    UiScene scene;
    std::shared_ptr<const SkeletonData> data;
    SkeletonGraphic* graphic = nullptr;
};

void ExpectPointNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
}
} // namespace

TEST_F(SkeletonGraphicTest, DrawsAtThePivotInDesignPixelsWithTheGraphicsColour)
{
    graphic->SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    const QuadCommand* body = Body();
    ASSERT_NE(body, nullptr);
    // The body hangs 100 px below the root, which sits at the rect's centre (the screen's).
    ExpectPointNear((body->corners[0] + body->corners[2]) * 0.5f, {540.0f, 1060.0f});
    EXPECT_NEAR(body->rasterSize.x, 40.0f, 1e-2f);
    // The slot's own alpha, 128 of 255, is multiplied by the graphic's 0.5, giving about 0.251.
    EXPECT_NEAR(body->color.a, 128.0f / 255.0f * 0.5f, 1e-4f);
}

TEST_F(SkeletonGraphicTest, FittingScalesTheNominalBoxIntoTheRect)
{
    graphic->SetFitToRect(true); // 200 x 100 into 100 x 50: half size
    const QuadCommand* body = Body();
    ASSERT_NE(body, nullptr);
    // Half size also halves the offset from the root: 100 px becomes 50, so 960 + 50 = 1010, and
    // the 40 x 20 body becomes 20 x 10.
    ExpectPointNear((body->corners[0] + body->corners[2]) * 0.5f, {540.0f, 1010.0f});
    EXPECT_NEAR(body->rasterSize.x, 20.0f, 1e-2f);
    EXPECT_NEAR(body->rasterSize.y, 10.0f, 1e-2f);
}

TEST_F(SkeletonGraphicTest, PlaysItsTracksEachFrame)
{
    ASSERT_NE(graphic->SetAnimation(0, "idle", true), nullptr);
    scene.runtime.Step(0.25f);
    scene.runtime.Step(0.25f);
    ASSERT_NE(graphic->Pose(), nullptr);
    // Two steps make 0.5 s, halfway through the body's turn from 0 to 10 degrees in one second.
    EXPECT_NEAR(graphic->Pose()->Bones()[1].rotation, 5.0f, 1e-4f);
    EXPECT_FALSE(graphic->Pose()->Slots()[1].attachment.has_value()) << "the eye blinks at 0.5 s";
}

TEST_F(SkeletonGraphicTest, PlayingLoopingKeepsTheTimeScaleAndReportsUnknownNames)
{
    // Set before playing, because PlayLooping must not put the scale back to 1. With time running,
    // the 0.5 s step would reach the moment the eye is hidden.
    graphic->SetTimeScale(0.0f); // a locked picture: frozen on its first frame
    EXPECT_TRUE(graphic->PlayLooping("idle"));
    EXPECT_EQ(graphic->TimeScale(), 0.0f);
    scene.runtime.Step(0.5f);
    EXPECT_TRUE(graphic->Pose()->Slots()[1].attachment.has_value()) << "no time passed, the eye is open";
    ASSERT_NE(graphic->State()->GetCurrent(0), nullptr);
    EXPECT_TRUE(graphic->State()->GetCurrent(0)->Loop());

    Engine::LogCapture log;
    EXPECT_FALSE(graphic->PlayLooping("fly"));
}

TEST(LocalizedTextOnText, WritesIntoTheTextOfItsObject)
{
    UiScene scene;
    auto& localization = scene.runtime.Service<Localization>();
    ASSERT_TRUE(localization.LoadTable("en", R"({"level_up": "Level {LEVEL}!"})"));
    auto& canvas = scene.AddCanvas("Canvas");
    auto& rect = scene.AddRect(canvas.Object(), "Label", {}, {300.0f, 80.0f});
    auto& text = rect.Object().AddComponent<Text>();
    auto& label = rect.Object().AddComponent<LocalizedText>();
    label.SetTerm("level_up");
    label.SetParameterValue("LEVEL", "12");
    scene.runtime.Step(0.016f);
    EXPECT_EQ(text.Content(), "Level 12!");
    // Loading the second table changes the text with no further Step, and the parameter set
    // earlier is filled into the new wording.
    ASSERT_TRUE(localization.LoadTable("de", R"({"level_up": "Stufe {LEVEL}!"})"));
    EXPECT_EQ(text.Content(), "Stufe 12!");
}
