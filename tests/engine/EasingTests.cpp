/*
 * Checks the easing curves at a few points and the lookup of their names. Each row pairs a curve
 * with its expected value a quarter of the way in, and the parametrised test adds both ends and
 * inputs beyond them. Easing::Name also names the test cases, so the names must be unique and made
 * of characters gtest allows. A separate test takes the names through TryParse and back.
 */
#include "engine/motion/Easing.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace
{
struct EaseCase
{
    Ease ease;
    // Value at t = 0.25: tells the in, out and in-out variants apart.
    float quarter;
};

class EaseEndpoints : public ::testing::TestWithParam<EaseCase>
{
};
} // namespace

TEST_P(EaseEndpoints, StartsAtZeroEndsAtOneAndHasItsShape)
{
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-5f) << Easing::Name(c.ease);
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-5f) << Easing::Name(c.ease);
    // One point is enough to tell the variants apart: at 0.25 InQuad gives 0.25² = 0.0625, OutQuad
    // 1 - 0.75² = 0.4375 and InOutQuad 2 * 0.25² = 0.125. The wider tolerance leaves room for the
    // rounded reference values.
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.quarter, 2e-3f) << Easing::Name(c.ease);
    // Outside 0..1 the input is clamped.
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.5f), 1.0f, 1e-5f) << Easing::Name(c.ease);
    // Only the input is clamped. Results may leave 0..1, as the InBack row does with -0.064136.
    EXPECT_NEAR(Easing::Evaluate(c.ease, -0.5f), 0.0f, 1e-5f) << Easing::Name(c.ease);
}

// Reference values from the formulas (in-out = the in curve on each half, mirrored).
INSTANTIATE_TEST_SUITE_P(
    AllCurves, EaseEndpoints,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f}, EaseCase{Ease::InSine, 0.07612f},
                      EaseCase{Ease::OutSine, 0.38268f}, EaseCase{Ease::InOutSine, 0.14645f},
                      EaseCase{Ease::InQuad, 0.0625f}, EaseCase{Ease::OutQuad, 0.4375f},
                      EaseCase{Ease::InOutQuad, 0.125f}, EaseCase{Ease::InCubic, 0.015625f},
                      EaseCase{Ease::OutCubic, 0.578125f}, EaseCase{Ease::InOutCubic, 0.0625f},
                      EaseCase{Ease::InQuart, 0.00390625f}, EaseCase{Ease::OutQuart, 0.68359f},
                      EaseCase{Ease::InOutQuart, 0.03125f}, EaseCase{Ease::InQuint, 0.0009766f},
                      EaseCase{Ease::OutQuint, 0.76270f}, EaseCase{Ease::InOutQuint, 0.015625f},
                      EaseCase{Ease::InExpo, 0.005524f}, EaseCase{Ease::OutExpo, 0.82322f},
                      EaseCase{Ease::InOutExpo, 0.015625f}, EaseCase{Ease::InCirc, 0.031754f},
                      EaseCase{Ease::OutCirc, 0.66144f}, EaseCase{Ease::InOutCirc, 0.066987f},
                      EaseCase{Ease::InBack, -0.064136f}, EaseCase{Ease::OutBack, 0.8174f},
                      EaseCase{Ease::InOutBack, -0.043849f}, EaseCase{Ease::InElastic, -0.005524f},
                      EaseCase{Ease::OutElastic, 0.91161f}, EaseCase{Ease::InOutElastic, -0.0078125f},
                      EaseCase{Ease::InBounce, 0.02734f}, EaseCase{Ease::OutBounce, 0.47266f},
                      EaseCase{Ease::InOutBounce, 0.11719f}),
    [](const ::testing::TestParamInfo<EaseCase>& row)
    { return std::string(Engine::Easing::Name(row.param.ease)); });

TEST(Easing, NamesRoundTripAndUnknownNamesAreRefused)
{
    // Relies on the values running from 0 without gaps and on InOutBounce being the last; a curve
    // added after it would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i)
    {
        Ease ease = static_cast<Ease>(i);
        // Reset on each turn, so a TryParse that reports success without writing its result fails
        // for every curve but Linear.
        Ease parsed = Ease::Linear;
        ASSERT_TRUE(Easing::TryParse(Easing::Name(ease), parsed)) << i;
        EXPECT_EQ(parsed, ease);
    }
    // Starts from a value other than Linear, so a failed parse that resets its output to Linear
    // would be noticed.
    Ease untouched = Ease::OutBack;
    EXPECT_FALSE(Easing::TryParse("OutWobble", untouched));
    EXPECT_EQ(untouched, Ease::OutBack);
}
