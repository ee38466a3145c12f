#pragma once
// Which animations a skeleton plays: numbered tracks, each with one animation, its loop flag,
// track time and time scale. Tracks are applied in order, a later track overriding what an
// earlier one keyed. Complete is raised each time a looping animation finishes a cycle, and
// once when a non-looping one reaches its end.
#include "engine/base/Event.h"
#include "engine/skeleton/SkeletonData.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Engine
{

class SkeletonPose;

class TrackEntry
{
public:
    TrackEntry(int track, const SkeletonAnimationData& animation, bool loop)
        : _track(track), _animation(&animation), _duration(animation.duration), _loop(loop)
    {
    }

    int Track() const { return _track; }
    const SkeletonAnimationData& Animation() const { return *_animation; }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Seconds since the animation started on the track (not wrapped).
    float TrackTime() const { return _trackTime; }
    void SetTrackTime(float seconds) { _trackTime = std::max(0.0f, seconds); }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    float AnimationStart() const { return 0.0f; }
    float AnimationEnd() const { return _animation->duration; }
    // The time inside the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    bool IsComplete() const { return !_loop && _trackTime >= _animation->duration; }

private:
    friend class AnimationState;

    int _track;
    const SkeletonAnimationData* _animation;
    // The animation's length, kept here: every track is advanced each frame, and the animation
    // data (read-only) lies elsewhere in memory.
    float _duration;
    bool _loop;
    float _trackTime = 0.0f;
    float _timeScale = 1.0f;
    bool _completeSent = false;
};

class AnimationState
{
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

    // Replaces the track's animation and starts it from its beginning; nullptr (logged) when
    // the skeleton has no animation of that name.
    TrackEntry* SetAnimation(int track, std::string_view name, bool loop);
    // The track's entry, or nullptr when the track is empty.
    TrackEntry* GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks() { _tracks.clear(); }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }

    void Update(float dt);
    // Setup pose, then every track at its animation time.
    void Apply(SkeletonPose& pose) const;

    Event<TrackEntry&> Complete;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::unique_ptr<TrackEntry>> _tracks;
    float _timeScale = 1.0f;
};

} // namespace Engine
