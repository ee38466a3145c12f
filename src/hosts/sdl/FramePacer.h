#pragma once
// Paces the desktop host's played frames: the display's rate while the player plays, 30 frames a
// second once nobody has touched anything for 10 s, and a slow tick while the window is hidden. The
// slow waits end at the player's first input, so a touch brings the display's rate back at once.
// The host hands in its clock, its sleep and its look at the event queue: plain arithmetic here.
#include <chrono>
#include <functional>

namespace ZembraHost
{

class FramePacer
{
public:
    using Clock = std::chrono::steady_clock;
    enum class Pace
    {
        Active,
        Idle,
        Hidden
    };
    struct Waiting
    {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::duration)> sleep;
        // True when player input waits in the queue (the window system's own events do not count).
        std::function<bool()> inputWaiting;
    };

    explicit FramePacer(int displayRate);

    Pace PaceFor(Clock::time_point frameStart, Clock::time_point lastInput, bool hidden) const;
    Clock::duration Budget(Pace pace) const;
    // Waits until the frame that started at frameStart has had its budget; an idle or hidden wait
    // ends early once input arrives (looking every few milliseconds).
    void WaitForNextFrame(Pace pace, Clock::time_point frameStart, const Waiting& waiting) const;

    static constexpr std::chrono::seconds IdleAfter{10};
    static constexpr std::chrono::milliseconds InputCheck{4};

private:
    Clock::duration _active;
};

} // namespace ZembraHost
