/*
 * Advances the animation on each track and lays the results over a skeleton's pose. SetAnimation
 * fills a track with a fresh entry, Update moves the entries' times and raises Complete, and Apply
 * reads those times without changing them. Entries belong to the state, so a TrackEntry pointer is
 * good only until its track is replaced or cleared.
 */
#include "engine/skeleton/AnimationState.h"

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonPose.h"

#include <cmath>

namespace Engine
{

float TrackEntry::AnimationTime() const
{
    float duration = _animation->duration;
    // Also keeps fmod from dividing by zero, which would give NaN.
    if (duration <= 0.0f)
        return 0.0f;
    if (_loop)
        return std::fmod(_trackTime, duration);
    return std::min(_trackTime, duration);
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view name, bool loop)
{
    if (track < 0)
        return nullptr;
    const SkeletonAnimationData* animation = _data->FindAnimation(name);
    if (!animation)
    {
        Log::Error("Animation not found: {0} in skeleton {1}.", name, _data->Name());
        return nullptr;
    }
    auto index = static_cast<std::size_t>(track);
    if (_tracks.size() <= index)
        _tracks.resize(index + 1);
    _tracks[index] = std::make_unique<TrackEntry>(track, *animation, loop);
    return _tracks[index].get();
}

TrackEntry* AnimationState::GetCurrent(int track) const
{
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size())
        return nullptr;
    return _tracks[static_cast<std::size_t>(track)].get();
}

void AnimationState::ClearTrack(int track)
{
    if (track >= 0 && static_cast<std::size_t>(track) < _tracks.size())
        _tracks[static_cast<std::size_t>(track)].reset();
}

void AnimationState::Update(float dt)
{
    // Walked by index because a Complete handler may call SetAnimation and resize the vector.
    for (std::size_t i = 0; i < _tracks.size(); ++i)
    {
        TrackEntry* entry = _tracks[i].get();
        if (!entry)
            continue;
        float duration = entry->_duration;
        float before = entry->_trackTime;
        entry->_trackTime = std::max(0.0f, before + dt * _timeScale * entry->_timeScale);
        if (duration <= 0.0f)
            continue;
        int cycles = 0;
        // Counts the cycle ends passed in this step: with duration 2, going from 1.5 to 4.1 gives
        // 2 - 0 = 2 events. Time running backwards gives zero or less, so nothing is raised.
        if (entry->_loop)
            cycles = static_cast<int>(std::floor(entry->_trackTime / duration)) -
                     static_cast<int>(std::floor(before / duration));
        else if (!entry->_completeSent && entry->_trackTime >= duration)
        {
            // Set before the handler runs and not cleared by SetTrackTime, so one entry reports
            // its end once.
            entry->_completeSent = true;
            cycles = 1;
        }
        // A handler may replace the track; stop calling back for an entry that is gone.
        for (int c = 0; c < cycles && _tracks.size() > i && _tracks[i].get() == entry; ++c)
            Complete.Raise(*entry);
    }
}

void AnimationState::Apply(SkeletonPose& pose) const
{
    pose.SetToSetupPose();
    for (const auto& entry : _tracks)
        if (entry)
            pose.Apply(entry->Animation(), entry->AnimationTime());
    pose.UpdateWorldTransforms();
}

} // namespace Engine
