#pragma once
// A handle to a sequence: tweens and callbacks on one timeline, controlled as one tween.
//   Sequence s = Tweens::CreateSequence(runtime);
//   s.Append(Tweens::LocalMoveY(box, 0, 0.5f)).AppendCallback(show).Join(...).SetEase(Ease::OutQuad);
// Build it in the frame it is created: it starts playing at the next tween update.
#include "engine/motion/SequenceCore.h"
#include "engine/motion/Tween.h"

namespace Engine
{

class Sequence : public Tween
{
public:
    Sequence() = default;
    explicit Sequence(const std::shared_ptr<SequenceCore>& core) : Tween(core), _sequence(core) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the start time of the last thing added (runs alongside it).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float time, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    // The settings of Tween, returning the sequence so a chain can go on appending.
    Sequence& SetEase(Ease ease) { return Self(Tween::SetEase(ease)); }
    Sequence& SetDelay(float seconds) { return Self(Tween::SetDelay(seconds)); }
    Sequence& SetLoops(int count, LoopType type = LoopType::Restart)
    {
        return Self(Tween::SetLoops(count, type));
    }
    Sequence& SetAutoKill(bool autoKill) { return Self(Tween::SetAutoKill(autoKill)); }
    Sequence& SetIgnoreTimeScale(bool ignore = true) { return Self(Tween::SetIgnoreTimeScale(ignore)); }
    Sequence& SetId(std::string id) { return Self(Tween::SetId(std::move(id))); }
    template <typename T> Sequence& SetTarget(const Handle<T>& target)
    {
        return Self(Tween::SetTarget(target));
    }
    Sequence& OnStart(std::function<void()> callback) { return Self(Tween::OnStart(std::move(callback))); }
    Sequence& OnUpdate(std::function<void()> callback) { return Self(Tween::OnUpdate(std::move(callback))); }
    Sequence& OnComplete(std::function<void()> callback)
    {
        return Self(Tween::OnComplete(std::move(callback)));
    }
    Sequence& OnKill(std::function<void()> callback) { return Self(Tween::OnKill(std::move(callback))); }

private:
    Sequence& Self(Tween&) { return *this; }
    std::weak_ptr<SequenceCore> _sequence;
};

} // namespace Engine
