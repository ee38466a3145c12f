#include "hosts/sdl/FramePacer.h"

#include <chrono>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using ZembraHost::FramePacer;
using namespace std::chrono_literals;

namespace
{
// A clock that moves only when the pacer sleeps, and input that arrives at a chosen moment.
struct FakeWait
{
    FramePacer::Clock::time_point now{};
    std::optional<FramePacer::Clock::time_point> inputAt;
    int sleeps = 0;
    FramePacer::Waiting Waiting()
    {
        return {[this] { return now; },
                [this](FramePacer::Clock::duration pause)
                {
                    now += pause;
                    ++sleeps;
                },
                [this] { return inputAt && now >= *inputAt; }};
    }
};
} // namespace

TEST(FramePacer, PlaysAtTheDisplaysRateUntilTenSecondsWithoutInput)
{
    const FramePacer pacer(60);
    const FramePacer::Clock::time_point input{};
    struct Case
    {
        const char* name;
        FramePacer::Clock::duration sinceInput;
        bool hidden;
        FramePacer::Pace pace;
        FramePacer::Clock::duration budget;
    };
    const std::vector<Case> cases = {
        {"just touched", 0s, false, FramePacer::Pace::Active, 16666us},
        {"ten seconds exactly", 10s, false, FramePacer::Pace::Active, 16666us},
        {"just past ten seconds", 10s + 1ms, false, FramePacer::Pace::Idle, 33333us},
        {"hidden while playing", 1s, true, FramePacer::Pace::Hidden, 100ms},
        {"hidden and idle", 60s, true, FramePacer::Pace::Hidden, 100ms},
    };
    for (const Case& c : cases)
    {
        const FramePacer::Pace pace = pacer.PaceFor(input + c.sinceInput, input, c.hidden);
        EXPECT_EQ(pace, c.pace) << c.name;
        EXPECT_EQ(pacer.Budget(pace), c.budget) << c.name;
    }
    EXPECT_EQ(FramePacer(144).Budget(FramePacer::Pace::Active), 6944us);
    EXPECT_EQ(FramePacer(0).Budget(FramePacer::Pace::Active), 16666us) << "an unknown rate plays at 60";
}

TEST(FramePacer, TheFirstInputEndsASlowWait)
{
    struct Case
    {
        const char* name;
        FramePacer::Pace pace;
        FramePacer::Clock::duration spent;                     // the frame's own work before the wait
        std::optional<FramePacer::Clock::duration> inputAfter; // from the frame's start
        FramePacer::Clock::duration woke;                      // from the frame's start
    };
    const std::vector<Case> cases = {
        // No input: the whole budget.
        {"idle, untouched", FramePacer::Pace::Idle, 3ms, std::nullopt, 33333us},
        {"hidden, untouched", FramePacer::Pace::Hidden, 0ms, std::nullopt, 100ms},
        // A touch wakes a slow frame at the next look at the queue (every 4 ms).
        {"idle, touched", FramePacer::Pace::Idle, 2ms, 10ms, 10ms},
        {"hidden, touched", FramePacer::Pace::Hidden, 0ms, 41ms, 44ms},
        // Input already waiting: no sleep at all.
        {"idle, input waiting", FramePacer::Pace::Idle, 5ms, 1ms, 5ms},
        // The player's rate sleeps once to the budget, and a frame over budget does not sleep.
        {"active", FramePacer::Pace::Active, 4ms, 5ms, 16666us},
        {"active, over budget", FramePacer::Pace::Active, 20ms, std::nullopt, 20ms},
        {"idle, over budget", FramePacer::Pace::Idle, 40ms, std::nullopt, 40ms},
    };
    const FramePacer pacer(60);
    for (const Case& c : cases)
    {
        FakeWait fake;
        const FramePacer::Clock::time_point frameStart{};
        fake.now = frameStart + c.spent;
        if (c.inputAfter)
            fake.inputAt = frameStart + *c.inputAfter;
        pacer.WaitForNextFrame(c.pace, frameStart, fake.Waiting());
        EXPECT_EQ(fake.now - frameStart, c.woke) << c.name;
        EXPECT_LE(fake.now - frameStart, pacer.Budget(c.pace) > c.spent ? pacer.Budget(c.pace) : c.spent)
            << c.name << ": never past the budget";
    }
}
