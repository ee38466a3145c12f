/*
 * Chooses a pace from the window's state and the last input, turns it into a time budget per
 * frame, and waits out what the frame left of it.
 */
#include "hosts/sdl/FramePacer.h"

#include <algorithm>

namespace ZembraHost
{
namespace
{
constexpr std::chrono::microseconds IdleBudget{1000000 / 30};
constexpr std::chrono::milliseconds HiddenBudget{100};
} // namespace

// A rate of zero or less counts as 60, which gives 16666 microseconds a frame; 144 gives 6944.
FramePacer::FramePacer(int displayRate)
    : _active(std::chrono::microseconds(1000000 / std::max(1, displayRate > 0 ? displayRate : 60)))
{
}

// Hidden wins over recent input. Exactly 10 s without input is still active, since the comparison
// is strict.
FramePacer::Pace FramePacer::PaceFor(Clock::time_point frameStart, Clock::time_point lastInput,
                                     bool hidden) const
{
    if (hidden)
        return Pace::Hidden;
    return frameStart - lastInput > IdleAfter ? Pace::Idle : Pace::Active;
}

FramePacer::Clock::duration FramePacer::Budget(Pace pace) const
{
    switch (pace)
    {
    case Pace::Idle:
        return IdleBudget;
    case Pace::Hidden:
        return HiddenBudget;
    case Pace::Active:
        break;
    }
    return _active;
}

void FramePacer::WaitForNextFrame(Pace pace, Clock::time_point frameStart, const Waiting& waiting) const
{
    const Clock::duration budget = Budget(pace);
    Clock::duration spent = waiting.now() - frameStart;
    if (pace == Pace::Active)
    {
        // The player's rate: one sleep, nothing to wake early for.
        if (spent < budget)
            waiting.sleep(budget - spent);
        return;
    }
    // Input is checked before each sleep of at most 4 ms, so an idle wait of 33.3 ms takes about
    // nine short sleeps. The clock is read again each time because a sleep can overrun.
    while (spent < budget && !waiting.inputWaiting())
    {
        waiting.sleep(std::min<Clock::duration>(budget - spent, InputCheck));
        spent = waiting.now() - frameStart;
    }
}

} // namespace ZembraHost
