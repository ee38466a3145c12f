#pragma once
// A handle to a running tween, with the fluent settings:
//   Tweens::Move(object, to, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
// It does not keep the tween alive: once the tween is killed (or finished and auto-killed)
// every call is ignored and IsActive() is false, so a component can keep one around safely.
#include "engine/base/Handle.h"
#include "engine/motion/TweenCore.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine
{

class Tween
{
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : _core(core) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // count -1 loops forever.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Off: the finished tween stays (inactive-playing) so Restart can replay it.
    Tween& SetAutoKill(bool autoKill);
    // Runs on real time, ignoring the time scale.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    Tween& SetId(std::string id);
    // Stops silently once the target is destroyed; KillTweensOf finds it by this target.
    template <typename T> Tween& SetTarget(const Handle<T>& target)
    {
        if (auto core = _core.lock())
            core->BindTarget(target.Raw(), target.Token());
        return *this;
    }
    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);

    void Kill(bool complete = false);
    void Restart();
    // Jumps to a time since the start and plays on from there.
    void Goto(float time);
    void Pause();
    void Play();

    // Not yet killed (a finished tween kept for restart is still active).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Elapsed() const;
    float Duration() const;

    std::shared_ptr<TweenCore> Core() const { return _core.lock(); }

protected:
    std::weak_ptr<TweenCore> _core;
};

} // namespace Engine
