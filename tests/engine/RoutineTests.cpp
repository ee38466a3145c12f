/*
 * Checks how RoutineScheduler runs coroutines that belong to a component: when they start, when
 * each kind of wait ends, and what stops them. The fixture holds a runtime, its scheduler and one
 * owner. Routines write to a shared journal as they progress, and the tests advance time with Step
 * and compare the journal. FrameGuard adds a line when a coroutine frame is destroyed, which makes
 * an early end visible too. The journal has to outlive the runtime for that.
 */
#include "engine/base/Log.h"
#include "engine/base/TimeScale.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <array>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
class Owner : public Component
{
};

// Marks the journal when its routine's frame is destroyed, finished or not.
struct FrameGuard
{
    std::vector<std::string>& journal;
    ~FrameGuard() { journal.push_back("frame gone"); }
};

class RoutineTest : public ::testing::Test
{
protected:
    // The members are initialized before this runs, so Holder already exists when the scene is
    // loaded, and the tests count on it surviving that load.
    void SetUp() override
    {
        runtime.RegisterScene(0, "Main", [](Scene&) {});
        runtime.LoadScene(0);
    }
    // A step of 0.25 is exact in binary, so sums of steps are exact too: four of them make exactly
    // one second.
    void Steps(int count, float dt = 0.25f)
    {
        for (int i = 0; i < count; ++i)
            runtime.Step(dt);
    }

    Routine Waiter(float seconds)
    {
        // The guard is a local of the coroutine, so its destructor runs when the body ends and
        // also when the frame is destroyed while still waiting.
        FrameGuard guard{journal};
        journal.push_back("begin");
        co_await WaitSeconds(seconds);
        journal.push_back("after wait");
    }

    // Declared first: routine frames still write into it while the runtime shuts down.
    std::vector<std::string> journal;
    Runtime runtime;
    // The members build on each other in order: the scheduler and Holder come from the runtime,
    // and the owner from Holder. Reordering them would use a member before it is initialized.
    RoutineScheduler& scheduler = runtime.Service<RoutineScheduler>();
    GameObject& object = runtime.CreateObject("Holder");
    Owner& owner = object.AddComponent<Owner>();
};
} // namespace

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndResumesWhenTheTimeHasPassed)
{
    // After two steps 0.5 s have passed, less than 0.7. The third brings 0.75, and the routine
    // resumes in that step.
    RoutineId id = scheduler.Start(owner, Waiter(0.7f));
    EXPECT_NE(id, 0u);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin"}));
    Steps(2); // 0.5 s
    EXPECT_EQ(journal.size(), 1u);
    Steps(1); // 0.75 s
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "after wait", "frame gone"}));
    EXPECT_FALSE(scheduler.IsRunning(id));
}

namespace
{
struct WaitCase
{
    const char* name;
    // A function that makes the wait, so that the wait is created inside the routine at the moment
    // it is awaited.
    std::function<RoutineWait()> wait;
    int framesUntilResumed;
};
class RoutineWaits : public RoutineTest, public ::testing::WithParamInterface<WaitCase>
{
};
} // namespace

TEST_P(RoutineWaits, ResumesAfterTheExpectedFrameCount)
{
    const WaitCase& c = GetParam();
    // A coroutine lambda reads its captures through the lambda object, not from its own frame. So
    // body must be a named local that lives as long as the routine runs; the wait is a by-value
    // parameter and is kept in the frame.
    auto body = [this](std::function<RoutineWait()> wait) -> Routine
    {
        co_await wait();
        journal.push_back("resumed");
    };
    scheduler.Start(owner, body(c.wait));
    int frames = 0;
    // The limit turns a wait that never ends into a failed comparison instead of a test that
    // hangs.
    while (journal.empty() && frames < 20)
    {
        runtime.Step(0.25f);
        ++frames;
    }
    EXPECT_EQ(frames, c.framesUntilResumed) << c.name;
}

// The counts follow from 0.25 s frames: 1.0 s is reached on the fourth and 1.01 s only on the
// fifth. A wait of zero seconds still costs one frame.
INSTANTIATE_TEST_SUITE_P(Kinds, RoutineWaits,
                         ::testing::Values(WaitCase{"next frame", [] { return NextFrame(); }, 1},
                                           WaitCase{"zero seconds", [] { return WaitSeconds(0.0f); }, 1},
                                           WaitCase{"exactly one second", [] { return WaitSeconds(1.0f); },
                                                    4},
                                           WaitCase{"a little over", [] { return WaitSeconds(1.01f); }, 5},
                                           WaitCase{"realtime", [] { return WaitSecondsRealtime(0.5f); }, 2}),
                         [](const auto& testInfo)
                         {
                             std::string name = testInfo.param.name;
                             // GoogleTest allows only letters, digits and underscores in parameter
                             // names, so the spaces have to go.
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

TEST_F(RoutineTest, WaitUntilChecksAtOnceThenOncePerFrame)
{
    bool ready = true;
    int checks = 0;
    auto body = [&]() -> Routine
    {
        co_await WaitUntil(
            [&]
            {
                ++checks;
                return ready;
            });
        journal.push_back("first passed");
        // Cleared before the second wait, so its immediate check fails and the routine really
        // suspends.
        ready = false;
        co_await WaitUntil(
            [&]
            {
                ++checks;
                return ready;
            });
        journal.push_back("second passed");
        co_await WaitWhile([&] { return ready; });
        journal.push_back("third passed");
    };
    scheduler.Start(owner, body());
    EXPECT_EQ(journal, (std::vector<std::string>{"first passed"}));
    // The first wait passed on its one check. The second failed its immediate check and then fails
    // once in each of the three steps: 1 + 1 + 3 = 5.
    Steps(3);
    EXPECT_EQ(checks, 5); // one at once for each wait, then once per frame
    ready = true;
    // The second wait passes in this step and the routine moves straight on to WaitWhile. That one
    // holds while ready is true, so the journal stops at two entries until the flag is cleared.
    Steps(1);
    EXPECT_EQ(journal.size(), 2u);
    Steps(1);
    EXPECT_EQ(journal.size(), 2u);
    ready = false;
    Steps(1);
    EXPECT_EQ(journal.back(), "third passed");
}

TEST_F(RoutineTest, TimeScaleSlowsGameTimeWaitsOnly)
{
    // At half speed a 0.25 s step adds only 0.125 s of game time. The 0.5 s game wait therefore
    // needs four steps, and the realtime wait still needs two.
    runtime.Service<TimeScale>().Set(0.5f);
    auto body = [this](bool realtime) -> Routine
    {
        if (realtime)
            co_await WaitSecondsRealtime(0.5f);
        else
            co_await WaitSeconds(0.5f);
        journal.push_back(realtime ? "realtime" : "game time");
    };
    scheduler.Start(owner, body(false));
    scheduler.Start(owner, body(true));
    Steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"realtime"}));
    Steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"realtime", "game time"}));
}

namespace
{
// The suite's name generator indexes a list of names by these values, so the order here and there
// must match.
enum class Ending
{
    DestroyOwnerObject,
    DestroyOwnerComponent,
    DeactivateOwner,
    StopRoutine,
    StopAllOfOwner
};
class RoutineEndings : public RoutineTest, public ::testing::WithParamInterface<Ending>
{
};
} // namespace

TEST_P(RoutineEndings, EndingDestroysTheFrameAndNothingResumes)
{
    RoutineId id = scheduler.Start(owner, Waiter(1.0f));
    // One step of 0.25 s leaves the routine suspended inside its 1 s wait, so each ending meets a
    // live frame.
    Steps(1);
    switch (GetParam())
    {
    case Ending::DestroyOwnerObject:
        runtime.DestroyImmediate(object);
        break;
    case Ending::DestroyOwnerComponent:
        // Unlike DestroyImmediate, this takes effect at the end of a frame, within the steps
        // below.
        runtime.Destroy(owner);
        break;
    case Ending::DeactivateOwner:
        object.SetActive(false);
        break;
    case Ending::StopRoutine:
        EXPECT_TRUE(scheduler.StopRoutine(id));
        break;
    case Ending::StopAllOfOwner:
        EXPECT_EQ(scheduler.StopAllRoutines(owner), 1);
        break;
    }
    // Eight steps are 2 s, twice the wait. A routine that had survived would have written "after
    // wait" by now.
    Steps(8);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "frame gone"}));
    EXPECT_FALSE(scheduler.IsRunning(id));
    EXPECT_EQ(scheduler.RunningCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, RoutineEndings,
                         ::testing::Values(Ending::DestroyOwnerObject, Ending::DestroyOwnerComponent,
                                           Ending::DeactivateOwner, Ending::StopRoutine,
                                           Ending::StopAllOfOwner),
                         [](const ::testing::TestParamInfo<Ending>& row)
                         {
                             return std::string(std::array{
                                 "DestroyOwnerObject", "DestroyOwnerComponent", "DeactivateOwner",
                                 "StopRoutine", "StopAllOfOwner"}[static_cast<std::size_t>(row.param)]);
                         });

TEST_F(RoutineTest, StoppingOneOwnerLeavesOtherRoutinesRunning)
{
    auto& otherOwner = runtime.CreateObject("Other").AddComponent<Owner>();
    scheduler.Start(owner, Waiter(0.5f));
    auto body = [this]() -> Routine
    {
        co_await WaitSeconds(0.5f);
        journal.push_back("other done");
    };
    scheduler.Start(otherOwner, body());
    // Destroys the waiting frame at once, so "frame gone" comes before anything the steps produce.
    // The other owner's routine finishes its 0.5 s undisturbed.
    scheduler.StopAllRoutines(owner);
    Steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "frame gone", "other done"}));
}

TEST_F(RoutineTest, InactiveOwnerCannotStartARoutine)
{
    LogCapture log;
    object.SetActive(false);
    // The Routine is created before Start can refuse it. Start returns 0, the id that stands for
    // no routine.
    EXPECT_EQ(scheduler.Start(owner, Waiter(0.1f)), 0u);
    // Either journal is accepted, but "begin" must not appear: the body may not run for an
    // inactive owner.
    EXPECT_TRUE(journal.empty() || journal == (std::vector<std::string>{"frame gone"}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "/Holder"));
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndFirst)
{
    // The tag is taken by value, so the frame keeps its own copy. A reference would dangle after
    // the first wait if the caller's string were gone.
    auto child = [this](std::string tag) -> Routine
    {
        journal.push_back(tag + " start");
        co_await WaitSeconds(0.5f);
        journal.push_back(tag + " end");
    };
    auto parent = [this, child]() -> Routine
    {
        co_await child("a");
        journal.push_back("between");
        co_await child("b");
        journal.push_back("parent end");
    };
    scheduler.Start(owner, parent());
    EXPECT_EQ(journal, (std::vector<std::string>{"a start"}));
    // In the step that ends "a", the parent continues and also starts "b" up to its first wait. No
    // extra frame is lost between the two.
    Steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a start", "a end", "between", "b start"}));
    Steps(2);
    EXPECT_EQ(journal.back(), "parent end");
}

TEST_F(RoutineTest, ThrowingRoutineIsLoggedAndEnds)
{
    LogCapture log;
    auto body = [this]() -> Routine
    {
        // Waiting a frame first makes the exception come out of a Step rather than out of Start.
        // It must end up in the log and not leave Step.
        co_await NextFrame();
        journal.push_back("about to throw");
        throw std::runtime_error("boom");
    };
    RoutineId id = scheduler.Start(owner, body());
    Steps(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in routine: boom"));
    EXPECT_FALSE(scheduler.IsRunning(id));
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(RoutineTest, ARoutineMayStopItselfAndOthersWhileRunning)
{
    // The id is known only after Start returns, so the routine reads it by reference. Its opening
    // NextFrame makes sure that the assignment has happened before self is used.
    RoutineId self = 0;
    RoutineId victim = scheduler.Start(owner, Waiter(5.0f));
    auto body = [&]() -> Routine
    {
        co_await NextFrame();
        scheduler.StopRoutine(victim);
        // Stopping itself does not cut the routine off here: it runs on to its next co_await and
        // never resumes from there. The victim is waiting, so its frame goes at once, ahead of
        // "after stopping".
        scheduler.StopRoutine(self);
        journal.push_back("after stopping");
        co_await NextFrame();
        journal.push_back("must not run");
    };
    self = scheduler.Start(owner, body());
    Steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"begin", "frame gone", "after stopping"}));
}
