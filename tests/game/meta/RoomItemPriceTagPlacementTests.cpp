/*
 * Checks where a price tag's centre lands when KeptWithin is given a wanted centre, the tag's size
 * and an area to stay inside. The parameterised cases share one tag and one area, and a separate
 * test covers an area lower than the tag itself.
 */
#include "meta/RoomItemPriceTag.h"

#include <gtest/gtest.h>

using ZembraClicker::RoomItemPriceTag;

namespace
{
struct PlacementCase
{
    const char* name;
    Engine::Vec2 wanted;
    Engine::Vec2 expected;
};

void PrintTo(const PlacementCase& c, std::ostream* out)
{
    *out << c.name;
}

class PriceTagPlacement : public ::testing::TestWithParam<PlacementCase>
{
};

// A 100x40 tag in the area from (10, 200) to (510, 800).
TEST_P(PriceTagPlacement, KeepsTheWholeTagInsideTheArea)
{
    const PlacementCase c = GetParam();
    const Engine::Rect area{10.0f, 200.0f, 500.0f, 600.0f};
    const Engine::Vec2 centre = RoomItemPriceTag::KeptWithin(c.wanted, {100.0f, 40.0f}, area);
    EXPECT_FLOAT_EQ(centre.x, c.expected.x);
    EXPECT_FLOAT_EQ(centre.y, c.expected.y);
}

// Half the tag is 50 by 20, so the centre may range over x 60 to 460 and y 220 to 780. A wanted
// (-20, 900) is pulled to (60, 780) on both axes at once, while (500, 400) changes in x alone.
INSTANTIATE_TEST_SUITE_P(
    Anchors, PriceTagPlacement,
    ::testing::Values(PlacementCase{"InsideStays", {300.0f, 500.0f}, {300.0f, 500.0f}},
                      PlacementCase{"OffTheTopLeftCorner", {-20.0f, 900.0f}, {60.0f, 780.0f}},
                      PlacementCase{"HalfOverTheRightEdge", {500.0f, 400.0f}, {460.0f, 400.0f}},
                      PlacementCase{"BelowTheBottomRow", {200.0f, 150.0f}, {200.0f, 220.0f}},
                      PlacementCase{"JustFitsAtTheEdge", {60.0f, 220.0f}, {60.0f, 220.0f}}),
    [](const ::testing::TestParamInfo<PlacementCase>& c) { return std::string(c.param.name); });

// A band lower than the tag leaves it centred on that band rather than past either side.
TEST(PriceTagPlacementBand, CentresOnABandNarrowerThanTheTag)
{
    // The band spans y 300 to 320, too low for a 40 high tag, so y becomes the middle, 310. The x
    // of 100 already fits and stays.
    const Engine::Rect band{0.0f, 300.0f, 540.0f, 20.0f};
    const Engine::Vec2 centre = RoomItemPriceTag::KeptWithin({100.0f, 900.0f}, {100.0f, 40.0f}, band);
    EXPECT_FLOAT_EQ(centre.x, 100.0f);
    EXPECT_FLOAT_EQ(centre.y, 310.0f);
}
} // namespace
