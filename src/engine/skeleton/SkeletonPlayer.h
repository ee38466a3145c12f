#pragma once
// The playing half shared by the world and UI skeleton views: the skeleton and atlas, the
// animation tracks and the pose they produce. The views only differ in how they draw. The pose
// is worked out when it is asked for (a draw), so frames nobody draws, as in a headless run,
// only advance the tracks.
#include "engine/content/SpriteAtlas.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonPose.h"

#include <memory>
#include <optional>
#include <string_view>

namespace Engine
{

class SkeletonPlayer
{
public:
    // Replaces the skeleton (nullptr clears it); the tracks start empty and the setup pose shows.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data, std::shared_ptr<const SpriteAtlas> atlas);
    const std::shared_ptr<const SkeletonData>& Data() const { return _data; }
    const std::shared_ptr<const SpriteAtlas>& Atlas() const { return _atlas; }
    bool HasData() const { return _data != nullptr; }

    // nullptr until data is set.
    AnimationState* State() { return _state ? &*_state : nullptr; }
    const SkeletonPose* Pose() const;
    // Plays an animation and shows its first frame at once; nullptr when it does not exist.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    float TimeScale() const { return _state ? _state->TimeScale() : 1.0f; }
    void SetTimeScale(float scale);

    // Advances the tracks by dt seconds and updates the pose.
    void Advance(float dt);
    // The pose follows the tracks at their current times (after changing a track time by hand).
    void Refresh();

private:
    std::shared_ptr<const SkeletonData> _data;
    std::shared_ptr<const SpriteAtlas> _atlas;
    std::optional<AnimationState> _state;
    // Caches of the tracks' state: filled in by Pose() when out of date.
    mutable std::optional<SkeletonPose> _pose;
    mutable bool _poseStale = false;
};

} // namespace Engine
