/*
 * Checks the quads that images and world sprites turn into: where their corners fall in pixels and
 * which part of the sprite they show. A test sets up one image or sprite, draws the scene, then
 * reads the quads back from the command list. Pixels and uv both run from the top down, while
 * canvas offsets and sprite borders count from the bottom up. Expected values follow from a screen
 * of 1080 x 1920 with the picture placed relative to its centre.
 */
#include "UiTestScene.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Engine;
using UiTest::UiScene;

namespace
{
// An image centred on a 1080 x 1920 screen: local (0, 0) is window pixel (540, 960).
struct ImageScene
{
    // The rect's size and the sprite's own size are set apart, since most tests here depend on the
    // two being different.
    explicit ImageScene(Vec2 size, Sprite sprite = UiTest::MakeSprite("pic"))
    {
        auto& canvas = scene.AddCanvas("Ui");
        image = &scene.AddImage(canvas.Object(), "Img", {}, size);
        image->SetSprite(std::move(sprite));
    }
    // Draws the scene anew on each call, so changes made to the image since the last call show up
    // in the result.
    std::vector<QuadCommand> Quads()
    {
        // Called for its effect: it fills the scene's command list, which is read below.
        scene.DrawnSprites();
        std::vector<QuadCommand> quads;
        for (const auto& command : scene.list.Commands())
            if (command.kind == DrawCommand::Kind::Quad)
                quads.push_back(command.quad);
        return quads;
    }
    UiScene scene;
    Image* image = nullptr;
};

// Pixel rect (top-left origin) covered by an axis-aligned quad.
Rect PixelRect(const QuadCommand& quad)
{
    // Corners 0 and 2 are opposite ones, top-left and bottom-right, which is enough for a rect as
    // long as the quad is neither turned nor flipped.
    return Rect::FromMinMax(quad.corners[0], quad.corners[2]);
}

float TriangleArea(Vec2 a, Vec2 b, Vec2 c)
{
    // Half the cross product of two edges. The absolute value makes the result independent of the
    // winding.
    return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// The four borders differ so that a mixed-up side shows. They leave a middle of 70 x 56 in a
// sprite of 100 x 80.
Sprite BorderedSprite()
{
    auto sprite = std::make_shared<SpriteData>();
    sprite->name = "panel";
    sprite->size = {100, 80};
    sprite->borderLeft = 20;
    sprite->borderRight = 10;
    sprite->borderBottom = 16;
    sprite->borderTop = 8;
    return sprite;
}
} // namespace

// The borders keep 20, 10, 16 and 8 pixels, and the middle takes the rest: 300 - 20 - 10 = 270
// across and 200 - 16 - 8 = 176 up, starting at (390 + 20, 860 + 8).
TEST(NineSlice, CornersKeepTheirSizeAndTheMiddleStretches)
{
    ImageScene s({300, 200}, BorderedSprite());
    auto quads = s.Quads();
    ASSERT_EQ(quads.size(), 9u);
    // Pieces run bottom row first, left to right. Rect spans x 390..690, y 860..1060 in pixels.
    EXPECT_EQ(PixelRect(quads[0]), (Rect{390, 1060 - 16, 20, 16})) << "bottom-left corner";
    EXPECT_EQ(PixelRect(quads[4]), (Rect{410, 868, 270, 176})) << "middle";
    EXPECT_EQ(PixelRect(quads[8]), (Rect{680, 860, 10, 8})) << "top-right corner";
    // uv is top-down: the bottom-left corner is the sprite's lower 16 of 80 rows, left 20 of 100.
    EXPECT_FLOAT_EQ(quads[0].uv.x, 0.0f);
    EXPECT_FLOAT_EQ(quads[0].uv.width, 0.2f);
    // The lower 16 of 80 rows begin at 1 - 16 / 80 = 0.8, counted from the top.
    EXPECT_FLOAT_EQ(quads[0].uv.y, 0.8f);
    EXPECT_FLOAT_EQ(quads[0].uv.height, 0.2f);
    EXPECT_FLOAT_EQ(quads[8].uv.y, 0.0f);
    // The top border is 8 of 80 rows, hence 0.1.
    EXPECT_FLOAT_EQ(quads[8].uv.height, 0.1f);
    for (const auto& quad : quads)
        EXPECT_EQ(quad.rasterSize, (Vec2{100, 80})) << "pieces are cut from the sprite at its own size";
}

// Both axes shrink by half: 15 / (20 + 10) and 12 / (16 + 8) are 0.5. The borders become 10 + 5
// and 8 + 4, which leaves nothing for the middle.
TEST(NineSlice, RectSmallerThanItsBordersShrinksThemInProportion)
{
    ImageScene s({15, 12}, BorderedSprite()); // borders 20 + 10 across, 16 + 8 up
    auto quads = s.Quads();
    float covered = 0;
    for (const auto& quad : quads)
    {
        Rect r = PixelRect(quad);
        EXPECT_GE(r.width, 0.0f);
        EXPECT_GE(r.height, 0.0f);
        covered += r.width * r.height;
    }
    // With no negative sizes, pieces that overlapped would add up to more than the rect's 180.
    EXPECT_FLOAT_EQ(covered, 15 * 12) << "no piece folds over another";
    EXPECT_FLOAT_EQ(PixelRect(quads[0]).width, 10);
    EXPECT_FLOAT_EQ(PixelRect(quads[0]).height, 8);
}

// The image covers x 340..740 and y 860..1060, so a quarter is 100 pixels across or 50 up. Origin
// 0 is the left or bottom edge and 1 the right or top. A bottom fill starts at uv y 0.75, because
// uv runs from the top.
TEST(ImageFill, LinearFillsShowThePartFromTheirOrigin)
{
    struct Case
    {
        FillMethod method;
        int origin;
        Rect pixels; // of a 400 x 200 image at the screen centre, fill 0.25
        Rect uv;
    };
    const std::vector<Case> cases = {
        {FillMethod::Horizontal, 0, {340, 860, 100, 200}, {0, 0, 0.25f, 1}},
        {FillMethod::Horizontal, 1, {640, 860, 100, 200}, {0.75f, 0, 0.25f, 1}},
        {FillMethod::Vertical, 0, {340, 1010, 400, 50}, {0, 0.75f, 1, 0.25f}},
        {FillMethod::Vertical, 1, {340, 860, 400, 50}, {0, 0, 1, 0.25f}},
    };
    for (const Case& c : cases)
    {
        ImageScene s({400, 200});
        s.image->SetType(ImageType::Filled);
        s.image->SetFillMethod(c.method);
        s.image->SetFillOrigin(c.origin);
        s.image->SetFillAmount(0.25f);
        auto quads = s.Quads();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(PixelRect(quads[0]), c.pixels) << int(c.method) << "/" << c.origin;
        EXPECT_EQ(quads[0].uv, c.uv) << int(c.method) << "/" << c.origin;
    }
    ImageScene empty({400, 200});
    empty.image->SetType(ImageType::Filled);
    empty.image->SetFillAmount(-1.0f);
    // An amount below zero draws nothing at all, not even an empty quad.
    EXPECT_TRUE(empty.Quads().empty());
}

// The fill is cut into pieces with a uv per corner. The test checks that uv against position for
// each amount, but the covered area only at a quarter.
TEST(ImageFill, RadialFillCoversItsShareOfTheRectWithMatchingUv)
{
    for (float amount : {0.1f, 0.25f, 0.6f, 0.95f})
    {
        ImageScene s({400, 200});
        s.image->SetType(ImageType::Filled);
        s.image->SetFillMethod(FillMethod::Radial360);
        s.image->SetFillOrigin(2); // from the top, clockwise
        s.image->SetFillAmount(amount);
        auto quads = s.Quads();
        ASSERT_FALSE(quads.empty());
        float area = 0;
        for (const auto& quad : quads)
        {
            ASSERT_TRUE(quad.hasCornerUv);
            // Each piece counts as the triangle of its corners 0 to 2; area added by a fourth
            // corner would not be seen here.
            area += TriangleArea(quad.corners[0], quad.corners[1], quad.corners[2]);
            for (int k = 0; k < 4; ++k)
            {
                // uv follows position: (0, 0) at the rect's top-left pixel (340, 860).
                EXPECT_NEAR(quad.cornerUv[k].x, (quad.corners[k].x - 340) / 400, 1e-4f);
                EXPECT_NEAR(quad.cornerUv[k].y, (quad.corners[k].y - 860) / 200, 1e-4f);
            }
        }
        // Equal angles cover equal areas of a rect only at the quarters.
        if (amount == 0.25f)
        {
            EXPECT_NEAR(area, 400 * 200 * 0.25f, 0.5f);
        }
        // Clockwise from the top: the first quarter is the upper-right part of the rect.
        if (amount > 0.25f)
            continue;
        // For 0.1 and 0.25 no corner may lie left of the centre x of 540 or below the centre y of
        // 960; larger amounts pass into other quarters.
        for (const auto& quad : quads)
            for (const Vec2& corner : quad.corners)
            {
                EXPECT_GE(corner.x, 540 - 1e-3f);
                EXPECT_LE(corner.y, 960 + 1e-3f);
            }
    }
}

// A sprite twice as wide as high fits a 300 x 300 rect at 300 x 150. It stays centred, so its top
// is at 960 - 75 = 885.
TEST(ImageAspect, PreserveAspectFitsTheSpriteInsideTheRect)
{
    ImageScene s({300, 300}, UiTest::MakeSprite("wide", {200, 100}));
    s.image->SetPreserveAspect(true);
    auto quads = s.Quads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(PixelRect(quads[0]), (Rect{390, 885, 300, 150}));
    s.image->SetNativeSize();
    // The native size is the sprite's own and replaces the rect's 300 x 300.
    EXPECT_EQ(s.image->GetRectTransform()->Size(), (Vec2{200, 100}));
}

// The sprite's centre at x 1 is pixel 540 + 192 = 732. Two units are 384 pixels wide, so it
// reaches from 540 to 924, and one unit of height gives 96 pixels either side of 960.
TEST(SpriteDrawing, WorldSpriteIsSizedByPixelsPerUnitAndFlips)
{
    UiScene scene;
    scene.AddCamera({0, 0}, 5); // 192 px per unit
    auto& sprite = scene.AddSprite(nullptr, "s", 0, {1, 0});
    sprite.SetSprite(UiTest::MakeSprite("s", {200, 100})); // 2 x 1 units
    scene.DrawnSprites();
    // Taken as a copy, because the scene is drawn again further down.
    QuadCommand quad = scene.list.Commands().at(0).quad;
    EXPECT_EQ(quad.corners[0], (Vec2{540, 960 - 96}));
    EXPECT_EQ(quad.corners[2], (Vec2{540 + 384, 960 + 96}));
    EXPECT_EQ(sprite.WorldBounds(), (Rect{0, -0.5f, 2, 1}));
    sprite.SetFlipX(true);
    scene.DrawnSprites();
    // The flip shows in the corners: corner 0 moves from the left edge to the right one at the
    // same height.
    EXPECT_EQ(scene.list.Commands().at(0).quad.corners[0], (Vec2{540 + 384, 960 - 96}))
        << "the picture's left edge is now on the right";
}
