#pragma once
// The timeline of one tween or sequence: delay, duration, loops, ease, callbacks and the
// play/complete/kill state. Subclasses say what a position on that timeline looks like
// (a value written through a setter, or the children of a sequence). Owned by the
// TweenManager while it runs on its own, by its Sequence once appended; everyone else holds a
// Tween handle, which reads as inactive once the core is gone.
#include "engine/motion/Easing.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine
{

class TweenManager;
class SequenceCore;

enum class LoopType
{
    Restart,    // each loop starts again from the start
    Yoyo,       // every other loop runs backwards
    Incremental // each loop continues from where the last one ended
};

class TweenCore : public std::enable_shared_from_this<TweenCore>
{
public:
    explicit TweenCore(TweenManager& manager) : _manager(manager) {}
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Settings ---------------------------------------------------------------------------
    float delay = 0.0f;
    int loops = 1; // -1 = forever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool autoKill = true;
    bool ignoreTimeScale = false;
    std::string id;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // A tween bound to a target stops silently (no callbacks) once the target is destroyed.
    void BindTarget(const void* key, std::weak_ptr<char> life);
    const void* TargetKey() const { return _targetKey; }
    bool TargetAlive() const { return !_hasTarget || !_targetLife.expired(); }
    virtual void SetRelative(bool) {}

    // Timeline ------------------------------------------------------------------------------
    // One loop, without the delay.
    virtual float Duration() const = 0;
    // Delay plus every loop; a forever-looping tween counts one loop (the length it has in a
    // sequence).
    float FullDuration() const;
    float Elapsed() const { return _elapsed; }

    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && _playing; }
    bool IsComplete() const { return _complete; }
    bool IsNested() const { return _parent != nullptr; }
    TweenManager& Manager() const { return _manager; }

    // Top-level control ---------------------------------------------------------------------
    void Advance(float dt);
    // Stops for good. With complete, first jumps to the end and calls on-complete; on-kill
    // is called either way.
    void Kill(bool complete);
    // Stops without any callback (the target is gone).
    void KillSilently();
    // Back to the start (start values as first captured) and playing again, delay included.
    void Restart();
    // Jumps to a time since the start (delay included), starting the tween if needed; it then
    // plays on from there (a random start point of a looping motion).
    void Goto(float time);
    void Pause() { _playing = false; }
    void Play()
    {
        if (!_complete)
            _playing = true;
    }

protected:
    // Captures start values; runs once, when the timeline first reaches the end of the delay.
    virtual void Startup() = 0;
    // Shows the timeline at a position inside one loop (0..Duration()) of the given loop.
    virtual void ApplyPosition(float position, int loopIndex) = 0;
    // Shows the start again after having played.
    virtual void Rewind() = 0;
    bool Started() const { return _started; }

private:
    friend class SequenceCore;

    void EnsureStarted();
    // Shows the timeline at a time since its start (delay included).
    void Render(float time);
    void RenderEnd();
    // Called by the owning sequence with the time relative to this child's start.
    void SetPositionInSequence(float time, bool forward);

    TweenManager& _manager;
    SequenceCore* _parent = nullptr;
    const void* _targetKey = nullptr;
    std::weak_ptr<char> _targetLife;
    bool _hasTarget = false;
    float _elapsed = 0.0f;
    float _lastSequencePosition = -1.0f;
    bool _active = true;
    bool _playing = true;
    bool _complete = false;
    bool _started = false;
};

} // namespace Engine
