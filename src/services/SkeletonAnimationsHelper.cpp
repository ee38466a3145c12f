/*
 * Picks an animation name that the skeleton really has, then hands data, atlas and name to a scene
 * or UI skeleton. Both update methods follow the same order: resolve the name, assign the data,
 * start the animation on track 0.
 */
#include "services/SkeletonAnimationsHelper.h"

#include "engine/base/Log.h"

namespace ZembraClicker
{

// Tries the requested name, then the fallback, then the first animation in the data. A skeleton
// with only "walk", asked for "idle", logs a warning and an error and returns "walk".
std::string SkeletonAnimationsHelper::GetValidAnimationName(const Engine::SkeletonData* data,
                                                            std::string_view animationName)
{
    if (!data)
        return {};
    if (data->FindAnimation(animationName))
        return std::string(animationName);
    Engine::Log::Warning("Couldn't find animation " + std::string(animationName) + ". Will try " +
                         std::string(FallbackAnimationName) + ". For " + data->Name());
    if (data->FindAnimation(FallbackAnimationName))
        return std::string(FallbackAnimationName);
    Engine::Log::Error("Couldn't find animation " + std::string(FallbackAnimationName) + ".");
    if (data->Animations().empty())
        return {};
    return data->Animations().front().name;
}

void SkeletonAnimationsHelper::UpdateSkeletonAnimation(Engine::SkeletonAnimation& skeletonAnimation,
                                                       std::string_view startingAnimation,
                                                       std::shared_ptr<const Engine::SkeletonData> data,
                                                       std::shared_ptr<const Engine::SpriteAtlas> atlas)
{
    // Resolved before the data is moved away below; afterwards the pointer would be empty and no
    // name could be found.
    std::string name = GetValidAnimationName(data.get(), startingAnimation);
    // Setting the data re-creates the animation state, so the animation plays from its start.
    skeletonAnimation.SetSkeletonData(std::move(data), std::move(atlas));
    // An empty name means there is nothing to play, so the data is assigned without starting an
    // animation.
    if (!name.empty())
        skeletonAnimation.SetAnimation(0, name, true);
}

void SkeletonAnimationsHelper::UpdateUiSkeletonGraphic(Engine::SkeletonGraphic& skeletonGraphic,
                                                       std::string_view startingAnimation,
                                                       std::shared_ptr<const Engine::SkeletonData> data,
                                                       std::shared_ptr<const Engine::SpriteAtlas> atlas)
{
    // Here too the name must be found before the move.
    std::string name = GetValidAnimationName(data.get(), startingAnimation);
    skeletonGraphic.SetSkeletonData(std::move(data), std::move(atlas));
    if (!name.empty())
        skeletonGraphic.SetAnimation(0, name, true);
}

} // namespace ZembraClicker
