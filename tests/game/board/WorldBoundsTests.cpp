// A collider's rect becomes the box the tutorial highlights: its corners and its centre, flat.
#include "board/WorldBounds.h"

#include <gtest/gtest.h>
#include <vector>

namespace ZembraClicker::Testing
{
namespace
{

TEST(WorldBounds, ARectGivesItsCornersAndCentreAtDepthZero)
{
    // Each row is one rect and the box expected from it, with name going into the failure text.
    struct Case
    {
        const char* name;
        // A rect is given as corner x, corner y, width and height, not as two corners.
        Engine::Rect rect;
        Engine::Vec3 min;
        Engine::Vec3 max;
        Engine::Vec3 center;
    };
    // The second row tells a size from a far corner: x -3 and width 1 give a max of -2 and a
    // centre of -2.5. With no size, min, max and centre are the same point.
    const std::vector<Case> cases = {
        {"at the origin",
         {0.0f, 0.0f, 2.0f, 4.0f},
         {0.0f, 0.0f, 0.0f},
         {2.0f, 4.0f, 0.0f},
         {1.0f, 2.0f, 0.0f}},
        {"left of and below it",
         {-3.0f, -5.0f, 1.0f, 2.0f},
         {-3.0f, -5.0f, 0.0f},
         {-2.0f, -3.0f, 0.0f},
         {-2.5f, -4.0f, 0.0f}},
        {"empty", {1.5f, 2.5f, 0.0f, 0.0f}, {1.5f, 2.5f, 0.0f}, {1.5f, 2.5f, 0.0f}, {1.5f, 2.5f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        const WorldBounds bounds = WorldBounds::Of(c.rect);
        for (int axis = 0; axis < 3; ++axis)
        {
            // Picks one component by index, so a failure names the axis.
            const auto at = [axis](const Engine::Vec3& v) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
            EXPECT_FLOAT_EQ(at(bounds.Min), at(c.min)) << c.name << " axis " << axis;
            EXPECT_FLOAT_EQ(at(bounds.Max), at(c.max)) << c.name << " axis " << axis;
            EXPECT_FLOAT_EQ(at(bounds.Center), at(c.center)) << c.name << " axis " << axis;
        }
    }
}

} // namespace
} // namespace ZembraClicker::Testing
