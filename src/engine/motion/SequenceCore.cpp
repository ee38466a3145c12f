/*
 * Places child tweens and callbacks on one timeline and plays them by moving that timeline to a
 * time. The building calls go through Adopt or InsertCallback, which keep the entries sorted and
 * stretch the duration. ApplyPosition eases the position, closes the old loop when the index
 * changes, and lets GotoTimeline visit the entries forwards or backwards, depending on where the
 * timeline last stood.
 */
#include "engine/motion/SequenceCore.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace Engine
{

bool SequenceCore::Adopt(float start, const std::shared_ptr<TweenCore>& child)
{
    if (!child || child.get() == this)
    {
        Log::Warning("A sequence cannot take an empty tween or itself.");
        return false;
    }
    if (child->_parent || !child->IsActive())
    {
        Log::Warning("A tween already in a sequence or killed cannot be added to a sequence.");
        return false;
    }
    if (child->loops < 0)
        Log::Warning("A tween looping forever plays one loop inside a sequence.");
    child->_parent = this;
    child->_lastSequencePosition = -1.0f;
    Entry entry;
    entry.start = std::max(0.0f, start);
    entry.tween = child;
    _lastInsertTime = entry.start;
    // Grows only when the child ends later: one starting at 0.5 and lasting 1 takes a duration of
    // 1.2 to 1.5.
    _duration = std::max(_duration, entry.start + child->FullDuration());
    AddEntry(std::move(entry));
    return true;
}

void SequenceCore::AddEntry(Entry entry)
{
    // Finds the place after entries with the same start, so equals play in the order they were
    // added.
    auto it = std::upper_bound(_entries.begin(), _entries.end(), entry.start,
                               [](float time, const Entry& e) { return time < e.start; });
    _entries.insert(it, std::move(entry));
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& child)
{
    return Adopt(_duration, child);
}

bool SequenceCore::Join(const std::shared_ptr<TweenCore>& child)
{
    return Adopt(_lastInsertTime, child);
}

bool SequenceCore::Insert(float time, const std::shared_ptr<TweenCore>& child)
{
    return Adopt(time, child);
}

// Adds no entry, only length. A Join right after it lands at the start of the gap: from a duration
// of 2, an interval of 1 gives 3 and Join uses 2.
void SequenceCore::AppendInterval(float seconds)
{
    _lastInsertTime = _duration;
    _duration += std::max(0.0f, seconds);
}

void SequenceCore::AppendCallback(std::function<void()> callback)
{
    InsertCallback(_duration, std::move(callback));
}

void SequenceCore::InsertCallback(float time, std::function<void()> callback)
{
    Entry entry;
    entry.start = std::max(0.0f, time);
    entry.callback = std::move(callback);
    _lastInsertTime = entry.start;
    _duration = std::max(_duration, entry.start);
    AddEntry(std::move(entry));
}

void SequenceCore::Startup()
{
    // Below zero so that a callback at time 0 counts as crossed on the first show.
    _lastTime = -1.0f;
    _lastLoop = 0;
}

void SequenceCore::ApplyPosition(float position, int loopIndex)
{
    float eased = _duration > 0.0f ? Easing::Evaluate(ease, position / _duration) * _duration : 0.0f;
    if (loopIndex != _lastLoop)
    {
        // Finish the loop that was playing, in the direction it was playing.
        bool wasBackwards = loopType == LoopType::Yoyo && _lastLoop % 2 == 1;
        GotoTimeline(wasBackwards ? 0.0f : _duration);
        if (loopType != LoopType::Yoyo)
        {
            Rewind();
            _lastTime = -1.0f;
        }
        // Stored after Rewind, which sets the index back to 0.
        _lastLoop = loopIndex;
    }
    GotoTimeline(eased);
}

// Last entry first, so where several tweens move the same thing the earliest one has the last
// word. Callbacks are not run.
void SequenceCore::Rewind()
{
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it)
        if (it->tween)
            it->tween->SetPositionInSequence(-1.0f, false);
    _lastTime = -1.0f;
    _lastLoop = 0;
}

void SequenceCore::GotoTimeline(float time)
{
    float previous = _lastTime;
    bool forward = time >= previous;
    _lastTime = time;
    // A callback or tween may kill the sequence; the entries stay alive through this copy.
    std::vector<Entry> entries = _entries;
    auto visit = [&](const Entry& entry)
    {
        if (entry.tween)
            entry.tween->SetPositionInSequence(time - entry.start, forward);
        else if (entry.callback)
        {
            // The time just left is excluded and the one reached included, so stopping exactly on
            // a callback runs it once: for one at 1.0, the step 0.8 to 1.0 runs it and 1.0 to 1.2
            // does not.
            bool crossed = forward ? (previous < entry.start && entry.start <= time)
                                   : (time <= entry.start && entry.start < previous);
            if (crossed)
                entry.callback();
        }
    };
    if (forward)
    {
        for (const Entry& entry : entries)
        {
            if (!IsActive())
                return;
            visit(entry);
        }
    }
    else
    {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        {
            if (!IsActive())
                return;
            visit(*it);
        }
    }
}

} // namespace Engine
