#pragma once
// When the flying bonus crosses the screen: it waits 90 seconds (from the last tap, the last
// disappearance or the last closing of its window), then flies for at most 20 seconds. Times are
// wall-clock UTC, so a frozen or backgrounded app that comes back finds a bonus that has expired.
// It shows up on its own only once the tutorial has shown it.
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"

namespace ZembraClicker
{

class FlyingBonusSchedule
{
public:
    static constexpr double SecondsToSpawn = 90.0;
    static constexpr double SecondsBonusClickable = 20.0;

    enum class Step
    {
        None,
        Appear,
        Disappear
    };

    // The wait starts now.
    explicit FlyingBonusSchedule(const Engine::Clock& clock);

    // The frame's step: whether the bonus appears or flies off now.
    Step Update(bool tutorialShownIt);
    // Tapped: gone at once, the wait starts again.
    void Tapped();
    // The tutorial's bonus: active now and until tapped.
    void ShowForTutorial();
    // Active now for the usual 20 seconds.
    void ShowNow();
    void ResetSpawnTimer();

    bool IsActive() const { return _isActive; }
    Engine::DateTimeOffset TimeWhenBonusDisappear() const { return _timeWhenBonusDisappear; }

private:
    const Engine::Clock& _clock;
    bool _isActive = false;
    Engine::DateTimeOffset _lastActiveTime;
    Engine::DateTimeOffset _timeWhenBonusDisappear;
};

} // namespace ZembraClicker
