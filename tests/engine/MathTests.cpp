/*
 * Checks the two ways of getting an axis-aligned Rect here: around a list of points, and around a
 * rectangle carried through an Affine2D.
 */
#include "engine/base/Math.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
// Turned corners are rounded floats, so each field is compared within 1e-4 instead of exactly.
void ExpectRectsNear(const Rect& actual, const Rect& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.width, expected.width, 1e-4f);
    EXPECT_NEAR(actual.height, expected.height, 1e-4f);
}
} // namespace

TEST(RectBounds, EnclosingHoldsEveryPointWhateverTheirOrder)
{
    const Vec2 points[] = {{3, -1}, {-2, 4}, {5, 2}, {0, -6}};
    // x runs from -2 to 5 and y from -6 to 4, which gives width 7 and height 10. No points at all
    // give a default Rect.
    EXPECT_EQ(Rect::Enclosing(points), (Rect{-2, -6, 7, 10}));
    EXPECT_EQ(Rect::Enclosing({}), Rect{});
}

// A turned rectangle's bounds take every corner, not just the first and the third.
TEST(RectBounds, TransformedBoundsFollowRotationScaleAndMirror)
{
    const Rect local{-1, -2, 2, 4};
    struct Case
    {
        const char* name;
        Affine2D transform;
        Rect expected;
    };
    // In the eighth turn, corner (1, -2) lands at x = 3 / sqrt(2) = 2.12132, while the first and
    // third corners reach only 0.707. In the mirrored case x spans -3 to 3 before the shift by 1,
    // hence -2 with width 6.
    const Case cases[] = {
        {"translated", Affine2D::Translation({10, 20}), {9, 18, 2, 4}},
        {"quarter turn", Affine2D::TRS({}, 90, {1, 1}), {-2, -1, 4, 2}},
        {"eighth turn", Affine2D::TRS({}, 45, {1, 1}), {-2.12132f, -2.12132f, 4.24264f, 4.24264f}},
        {"mirrored and scaled", Affine2D::TRS({1, 0}, 0, {-3, 0.5f}), {-2, -1, 6, 2}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ExpectRectsNear(c.transform.ApplyBounds(local), c.expected);
    }
}
