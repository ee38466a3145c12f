/*
 * Passes each building call on to the shared SequenceCore, which the handle holds only weakly. On
 * an empty handle, or once the core is gone, a call does nothing and still returns the handle, so
 * a chain goes on.
 */
#include "engine/motion/Sequence.h"

namespace Engine
{

Sequence& Sequence::Append(const Tween& tween)
{
    // The core's refusal is not passed back; it shows only in the log.
    if (auto core = _sequence.lock())
        core->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween)
{
    if (auto core = _sequence.lock())
        core->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float time, const Tween& tween)
{
    if (auto core = _sequence.lock())
        core->Insert(time, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    if (auto core = _sequence.lock())
        core->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (auto core = _sequence.lock())
        core->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback)
{
    if (auto core = _sequence.lock())
        core->InsertCallback(time, std::move(callback));
    return *this;
}

} // namespace Engine
