#pragma once

#include "Geometry.h"
#include "SkeletonModel.h"

#include <optional>
#include <string>
#include <vector>

namespace ZembraClicker::CreatureGen
{

// Poses a skeleton at a time of one of its animations, the way the game's runtime reads the same
// file, so the contact sheet shows what players will see mid-flight.
class PoseEvaluator
{
public:
    struct SlotPose
    {
        std::string slot;
        std::optional<std::string> attachment;
        Affine transform; // slot space (sprite centred at its origin) to creature space
        double alpha = 1;
    };

    // No animation name: the setup pose.
    static std::vector<SlotPose> Pose(const SkeletonModel& skeleton, const std::string& animation,
                                      double time);
};

} // namespace ZembraClicker::CreatureGen
