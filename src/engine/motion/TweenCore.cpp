/*
 * Turns elapsed time into positions on a tween's timeline and runs its callbacks. A top-level
 * tween is driven by Advance, while one with a parent is placed by SetPositionInSequence. Both
 * start it lazily through EnsureStarted, then show it with Render, or with RenderEnd once its full
 * time is reached. Callbacks and setters may kill, pause or restart the tween they belong to, so
 * the state flags are set before a callback runs and checked again after it.
 */
#include "engine/motion/TweenCore.h"

#include "engine/base/Log.h"

#include <climits>
#include <cmath>

namespace Engine
{

void TweenCore::BindTarget(const void* key, std::weak_ptr<char> life)
{
    _targetKey = key;
    _targetLife = std::move(life);
    _hasTarget = true;
}

float TweenCore::FullDuration() const
{
    // With delay 0.5, a duration of 2 and 3 loops the result is 6.5; looping forever it is 2.5.
    int count = loops < 0 ? 1 : std::max(loops, 1);
    return delay + Duration() * static_cast<float>(count);
}

void TweenCore::EnsureStarted()
{
    if (_started)
        return;
    // Set before Startup and on-start run, so a callback that calls Goto on this tween cannot
    // start it a second time.
    _started = true;
    Startup();
    if (onStart)
        onStart();
}

void TweenCore::Render(float time)
{
    float duration = Duration();
    float sinceDelay = time - delay;
    if (sinceDelay < 0.0f)
    {
        // Before the start no start value has been captured, so there is nothing correct to show
        // during the delay.
        if (_started)
            ApplyPosition(0.0f, 0);
        return;
    }
    if (duration <= 0.0f)
    {
        // Leaves before the division below. A Tweener of zero duration treats any position as its
        // end, so position 0 shows the end value here.
        ApplyPosition(0.0f, 0);
        return;
    }
    int loopCount = loops < 0 ? INT_MAX : std::max(loops, 1);
    float loopsDone = std::floor(sinceDelay / duration);
    // The comparison is made in float before the cast, so a quotient too large for an int is never
    // converted.
    int loopIndex = loopsDone >= static_cast<float>(loopCount) ? loopCount : static_cast<int>(loopsDone);
    float local = sinceDelay - static_cast<float>(loopIndex) * duration;
    // The exact end belongs to the last loop, not to the start of one more. With a duration of 2,
    // 3 loops and 6 seconds since the delay, the index is 3 and local 0; this turns them into loop
    // 2 at position 2.
    if (loopIndex >= loopCount)
    {
        loopIndex = loopCount - 1;
        local = duration;
    }
    // Odd loops of a yoyo are mirrored: with a duration of 2, 2.5 seconds gives loop 1, local 0.5,
    // shown at position 1.5.
    bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
    ApplyPosition(backwards ? duration - local : local, loopIndex);
}

void TweenCore::RenderEnd()
{
    // An even number of yoyo loops finishes back at the start: with 2 loops the last index is 1,
    // so position 0 is shown.
    int lastLoop = loops < 0 ? 0 : std::max(loops, 1) - 1;
    bool backwards = loopType == LoopType::Yoyo && lastLoop % 2 == 1;
    ApplyPosition(backwards ? 0.0f : Duration(), lastLoop);
}

void TweenCore::Advance(float dt)
{
    if (!_active || !_playing || _parent)
        return;
    if (!TargetAlive())
    {
        KillSilently();
        return;
    }
    // The delay is part of the elapsed time, so no time is lost when a frame crosses it: with
    // delay 1, going from 0.9 to 1.1 shows the tween 0.1 into its motion.
    _elapsed += dt;
    if (!_started)
    {
        if (_elapsed < delay)
            return;
        EnsureStarted();
        // On-start may have killed or paused the tween.
        if (!_active || !_playing)
            return;
    }
    bool done = loops >= 0 && _elapsed >= FullDuration();
    if (done)
    {
        _elapsed = FullDuration();
        RenderEnd();
    }
    else
        Render(_elapsed);
    // The setter called while rendering may have killed the tween; on-update must not follow.
    if (!_active)
        return;
    if (onUpdate)
        onUpdate();
    if (!done || !_active)
        return;
    // Both flags change before on-complete, so a Restart inside it can reset them. The check after
    // the callback then finds the tween no longer complete and leaves it running.
    _complete = true;
    _playing = false;
    if (onComplete)
        onComplete();
    // On-complete may have restarted or killed it.
    if (_active && _complete && autoKill)
        Kill(false);
}

void TweenCore::Kill(bool complete)
{
    if (!_active)
        return;
    if (_parent)
    {
        Log::Warning("A tween inside a sequence is controlled by its sequence; kill the sequence instead.");
        return;
    }
    // A tween that already completed and was kept skips this, so on-complete is not called again.
    if (complete && !_complete && TargetAlive())
    {
        EnsureStarted();
        _elapsed = FullDuration();
        RenderEnd();
        _complete = true;
        if (onComplete)
            onComplete();
    }
    // On-complete may itself have killed the tween, in which case on-kill has already run.
    if (!_active)
        return;
    // Cleared before on-kill, so a Kill from inside that callback returns at once.
    _active = false;
    _playing = false;
    if (onKill)
        onKill();
}

void TweenCore::KillSilently()
{
    _active = false;
    _playing = false;
}

void TweenCore::Restart()
{
    if (!_active)
        return;
    if (_parent)
    {
        Log::Warning(
            "A tween inside a sequence is controlled by its sequence; restart the sequence instead.");
        return;
    }
    _elapsed = 0.0f;
    _complete = false;
    _playing = true;
    // The started flag stays set, so a replay neither captures new start values nor calls on-start
    // again. A tween still in its first delay has nothing to rewind.
    if (_started && TargetAlive())
        Rewind();
}

void TweenCore::Goto(float time)
{
    if (!_active || _parent)
        return;
    if (!TargetAlive())
    {
        KillSilently();
        return;
    }
    EnsureStarted();
    if (!_active)
        return;
    float full = FullDuration();
    // Kept between 0 and the full time; a forever-looping tween has no upper limit.
    _elapsed = std::max(0.0f, loops >= 0 ? std::min(time, full) : time);
    if (loops >= 0 && _elapsed >= full)
        RenderEnd();
    else
        Render(_elapsed);
    // A tween moved to its end completes at its next update.
    if (!_complete)
        _playing = true;
}

void TweenCore::SetPositionInSequence(float time, bool forward)
{
    if (!TargetAlive())
        return;
    float full = FullDuration();
    // A child that has not started waits out its delay here. One that has started goes on to
    // Render, which shows its start while the time is inside the delay.
    if (time < 0.0f || (!_started && time < delay))
    {
        // Not reached (or rewound before it): show the start again if it ever played.
        if (_started && _lastSequencePosition > 0.0f)
        {
            Rewind();
            _lastSequencePosition = 0.0f;
        }
        return;
    }
    time = std::min(time, full);
    if (_started && time == _lastSequencePosition)
        return;
    EnsureStarted();
    if (time >= full)
        RenderEnd();
    else
        Render(time);
    if (onUpdate)
        onUpdate();
    // Completion fires only on a forward step that crosses the end. The last position begins at
    // -1, so even a child with a full time of 0 crosses it on its first step.
    if (forward && time >= full && _lastSequencePosition < full && onComplete)
        onComplete();
    _lastSequencePosition = time;
}

} // namespace Engine
