#pragma once
// Starting a creature's skeletal animation safely: the asked-for animation when the skeleton
// has it, otherwise "animation", otherwise its first one.
#include "engine/content/SpriteAtlas.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonGraphic.h"

#include <memory>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class SkeletonAnimationsHelper
{
public:
    static constexpr std::string_view FallbackAnimationName = "animation";

    // Empty when the skeleton has no animation at all (or there is no skeleton).
    static std::string GetValidAnimationName(const Engine::SkeletonData* data,
                                             std::string_view animationName);
    // Assigns the data, then plays a valid starting animation, looping, from its start.
    static void UpdateSkeletonAnimation(Engine::SkeletonAnimation& skeletonAnimation,
                                        std::string_view startingAnimation,
                                        std::shared_ptr<const Engine::SkeletonData> data,
                                        std::shared_ptr<const Engine::SpriteAtlas> atlas);
    // The same for a skeleton drawn in the UI.
    static void UpdateUiSkeletonGraphic(Engine::SkeletonGraphic& skeletonGraphic,
                                        std::string_view startingAnimation,
                                        std::shared_ptr<const Engine::SkeletonData> data,
                                        std::shared_ptr<const Engine::SpriteAtlas> atlas);
};

} // namespace ZembraClicker
