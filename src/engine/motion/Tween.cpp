/*
 * Forwards fluent settings, playback control and state queries to a tween core that this handle
 * holds only weakly. Each method locks the weak pointer first, and the lock keeps the core alive
 * until the call returns, even if a callback run inside it makes the last owner let go. When the
 * core is gone, settings and controls do nothing, queries answer false or zero, and the fluent
 * methods still return the handle so a chain carries on.
 */
#include "engine/motion/Tween.h"

namespace Engine
{

Tween& Tween::SetEase(Ease ease)
{
    if (auto core = _core.lock())
        core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    if (auto core = _core.lock())
        core->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type)
{
    if (auto core = _core.lock())
    {
        // Any negative count is stored as -1 (forever) and 0 becomes 1: SetLoops(-5) never ends by
        // itself, SetLoops(0) plays once.
        core->loops = count < 0 ? -1 : std::max(1, count);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    if (auto core = _core.lock())
        core->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore)
{
    if (auto core = _core.lock())
        core->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetRelative(bool relative)
{
    // A Tweener reads this flag only when it starts and computes its end value, so setting it
    // later has no effect on the running motion.
    if (auto core = _core.lock())
        core->SetRelative(relative);
    return *this;
}

Tween& Tween::SetId(std::string id)
{
    if (auto core = _core.lock())
        core->id = std::move(id);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback)
{
    if (auto core = _core.lock())
        core->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    if (auto core = _core.lock())
        core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (auto core = _core.lock())
        core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(std::function<void()> callback)
{
    if (auto core = _core.lock())
        core->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete)
{
    if (auto core = _core.lock())
        core->Kill(complete);
}

void Tween::Restart()
{
    if (auto core = _core.lock())
        core->Restart();
}

void Tween::Goto(float time)
{
    if (auto core = _core.lock())
        core->Goto(time);
}

void Tween::Pause()
{
    if (auto core = _core.lock())
        core->Pause();
}

void Tween::Play()
{
    if (auto core = _core.lock())
        core->Play();
}

bool Tween::IsActive() const
{
    auto core = _core.lock();
    return core && core->IsActive();
}

bool Tween::IsPlaying() const
{
    auto core = _core.lock();
    return core && core->IsPlaying();
}

bool Tween::IsComplete() const
{
    auto core = _core.lock();
    return core && core->IsComplete();
}

float Tween::Elapsed() const
{
    auto core = _core.lock();
    return core ? core->Elapsed() : 0.0f;
}

float Tween::Duration() const
{
    auto core = _core.lock();
    return core ? core->Duration() : 0.0f;
}

} // namespace Engine
