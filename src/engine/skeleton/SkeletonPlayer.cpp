/*
 * Owns the tracks and the pose of one skeleton and works the pose out lazily. Advancing or
 * changing a track only marks the pose stale; the next Pose() call applies the tracks and clears
 * the mark.
 */
#include "engine/skeleton/SkeletonPlayer.h"

namespace Engine
{

void SkeletonPlayer::SetSkeletonData(std::shared_ptr<const SkeletonData> data,
                                     std::shared_ptr<const SpriteAtlas> atlas)
{
    _data = std::move(data);
    _atlas = std::move(atlas);
    _state.reset();
    _pose.reset();
    if (!_data)
        return;
    _state.emplace(_data);
    _pose.emplace(_data);
    // A new SkeletonPose already holds the setup pose with its matrices computed, so there is
    // nothing to apply yet.
    _poseStale = false;
}

TrackEntry* SkeletonPlayer::SetAnimation(int track, std::string_view name, bool loop)
{
    if (!_state)
        return nullptr;
    TrackEntry* entry = _state->SetAnimation(track, name, loop);
    Refresh();
    return entry;
}

void SkeletonPlayer::SetTimeScale(float scale)
{
    if (_state)
        _state->SetTimeScale(scale);
}

void SkeletonPlayer::Advance(float dt)
{
    if (!_state)
        return;
    _state->Update(dt);
    Refresh();
}

void SkeletonPlayer::Refresh()
{
    _poseStale = true;
}

const SkeletonPose* SkeletonPlayer::Pose() const
{
    if (!_pose)
        return nullptr;
    if (_poseStale && _state)
    {
        _state->Apply(*_pose);
        _poseStale = false;
    }
    return &*_pose;
}

} // namespace Engine
