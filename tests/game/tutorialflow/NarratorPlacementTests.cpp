// Where the guide's panel goes: home at the bottom, under the top panel only when the bottom
// hides more of what must stay in sight.
#include "CaseName.h"
#include "tutorialflow/NarratorPlacement.h"

#include <gtest/gtest.h>
#include <vector>

using namespace ZembraClicker;
using Engine::Rect;
using Side = NarratorPlacement::Side;

namespace
{

// A 1080 × 1920 screen, y up: the panel's two places.
constexpr Rect AtBottom{20.0f, 290.0f, 1040.0f, 480.0f};
constexpr Rect AtTop{20.0f, 1070.0f, 1040.0f, 480.0f};

struct PlacementCase
{
    const char* name;
    std::vector<Rect> keepClear;
    Side expected;
};

class NarratorSide : public ::testing::TestWithParam<PlacementCase>
{
};

TEST_P(NarratorSide, IsTheOneThatHidesLess)
{
    EXPECT_EQ(NarratorPlacement::Choose(AtBottom, AtTop, GetParam().keepClear), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NarratorSide,
    ::testing::Values(
        PlacementCase{"NothingToKeepClear", {}, Side::Bottom},
        PlacementCase{"CreaturesInTheLowerRow", {{400.0f, 600.0f, 250.0f, 300.0f}}, Side::Top},
        PlacementCase{"CreaturesInTheUpperRow", {{400.0f, 1200.0f, 250.0f, 300.0f}}, Side::Bottom},
        // Touching edges hide nothing.
        PlacementCase{"JustAboveTheBottomPlace", {{0.0f, 770.0f, 1080.0f, 300.0f}}, Side::Bottom},
        PlacementCase{"BothRowsTheLowerOneLarger",
                      {{100.0f, 1300.0f, 100.0f, 100.0f}, {100.0f, 400.0f, 300.0f, 300.0f}},
                      Side::Top},
        PlacementCase{"BothRowsTheUpperOneLarger",
                      {{100.0f, 1300.0f, 300.0f, 200.0f}, {100.0f, 400.0f, 100.0f, 100.0f}},
                      Side::Bottom},
        PlacementCase{"EquallyHiddenStaysHome",
                      {{100.0f, 1300.0f, 100.0f, 100.0f}, {100.0f, 400.0f, 100.0f, 100.0f}},
                      Side::Bottom}),
    [](const auto& shape) { return TestNames::CaseName(shape.param.name); });

TEST(NarratorCoveredArea, AddsTheOverlapOfEachRect)
{
    const Rect panel{0.0f, 0.0f, 100.0f, 100.0f};
    const std::vector<Rect> keepClear{
        {50.0f, 50.0f, 100.0f, 100.0f}, {-10.0f, 90.0f, 20.0f, 40.0f}, {200.0f, 0.0f, 10.0f, 10.0f}};
    // 50 × 50 from the first, 10 × 10 from the second, nothing from the third.
    EXPECT_FLOAT_EQ(NarratorPlacement::CoveredArea(panel, keepClear), 2600.0f);
}

} // namespace
