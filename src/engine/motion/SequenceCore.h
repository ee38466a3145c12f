#pragma once
// The timeline of a sequence: child tweens and callbacks placed at times. Playing the sequence
// moves every child to its own position on that timeline; a child starts (captures its start
// values) only when the timeline first reaches it, so appended moves chain from where the
// previous one left the object. The sequence's ease shapes the whole timeline.
#include "engine/motion/TweenCore.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine
{

class SequenceCore final : public TweenCore
{
public:
    explicit SequenceCore(TweenManager& manager) : TweenCore(manager) { ease = Ease::Linear; }

    float Duration() const override { return _duration; }

    // Each returns false (and logs) when the child cannot be taken: already nested, killed,
    // or this sequence itself.
    bool Append(const std::shared_ptr<TweenCore>& child);
    bool Join(const std::shared_ptr<TweenCore>& child);
    bool Insert(float time, const std::shared_ptr<TweenCore>& child);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float time, std::function<void()> callback);

protected:
    void Startup() override;
    void ApplyPosition(float position, int loopIndex) override;
    void Rewind() override;

private:
    struct Entry
    {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween; // or a callback
        std::function<void()> callback;
    };

    bool Adopt(float start, const std::shared_ptr<TweenCore>& child);
    void AddEntry(Entry entry);
    void GotoTimeline(float time);

    std::vector<Entry> _entries; // sorted by start, insertion order among equals
    float _duration = 0.0f;
    float _lastInsertTime = 0.0f;
    // Where the timeline was last shown; below zero before the first show of a loop.
    float _lastTime = -1.0f;
    int _lastLoop = 0;
};

} // namespace Engine
