// Where a message goes: to the sets of sinks alive on this thread, newest first, each owned by
// its runtime, host or capture; to standard error when there is none.
#include "engine/base/Log.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;

namespace
{
// A set of sinks with one sink that keeps the messages it sees.
struct RecordingSinks
{
    // The sink captures this, so a RecordingSinks has to stay at the address where it was built.
    // The tests create it in place or behind a unique_ptr for that reason.
    RecordingSinks()
    {
        sinks.Add([this](LogLevel, std::string_view message) { seen.emplace_back(message); });
    }
    std::vector<std::string> seen;
    // Declared after seen and so destroyed before it: the sink is gone before the vector it writes
    // to.
    LogSinks sinks;
};

using Strings = std::vector<std::string>;
} // namespace

TEST(LogSinks, AMessageReachesTheNewestSetAndEverySetBelowIt)
{
    RecordingSinks host;
    Log::Info("host only");
    {
        RecordingSinks runtime;
        Log::Info("both");
        EXPECT_EQ(runtime.seen, Strings{"both"});
    }
    Log::Info("host again");
    EXPECT_EQ(host.seen, (Strings{"host only", "both", "host again"}));
}

TEST(LogSinks, SetsMayEndInAnyOrder)
{
    RecordingSinks bottom;
    auto middle = std::make_unique<RecordingSinks>();
    RecordingSinks top;
    // Ends a set that has one below and one above it, so the sets cannot be kept as a strict
    // stack. Both neighbours must still be reached afterwards, and the newest stays current.
    middle.reset();
    Log::Warning("after the middle ended");
    EXPECT_EQ(top.seen, Strings{"after the middle ended"});
    EXPECT_EQ(bottom.seen, Strings{"after the middle ended"});
    EXPECT_EQ(LogSinks::Current(), &top.sinks);
}

TEST(LogSinks, ARemovedSinkHearsNothingMore)
{
    LogSinks sinks;
    int calls = 0;
    int token = sinks.Add([&](LogLevel, std::string_view) { ++calls; });
    Log::Error("one");
    sinks.Remove(token);
    Log::Error("two");
    EXPECT_EQ(calls, 1);
}

TEST(LogSinks, ASinkThatLogsDoesNotRecurse)
{
    LogSinks sinks;
    Strings seen;
    // The nested message must not come back to this sink, or the call would never end. The later
    // "next" shows that the block is lifted once the outer message has been delivered.
    sinks.Add(
        [&](LogLevel, std::string_view message)
        {
            seen.emplace_back(message);
            Log::Error("nested");
        });
    Log::Error("outer");
    Log::Error("next");
    EXPECT_EQ(seen, (Strings{"outer", "next"}));
}

TEST(LogSinks, WithNobodyRoutingTheLogMessagesGoToStandardError)
{
    // A set left alive on this thread would take the message, and the captured text would be
    // empty.
    ASSERT_EQ(LogSinks::Current(), nullptr);
    ::testing::internal::CaptureStderr();
    Log::Warning("nobody listens {0}", 1);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Warning: nobody listens 1\n");
}

TEST(LogSinks, ARuntimesLogIsCurrentWhileItLivesAndStacksOnTheHost)
{
    RecordingSinks host;
    Strings runtimeSeen;
    {
        Runtime runtime;
        // The runtime is built after the host's set, so its own set is the newest until the inner
        // scope closes.
        EXPECT_EQ(LogSinks::Current(), &runtime.Logs());
        runtime.Logs().Add([&](LogLevel, std::string_view message) { runtimeSeen.emplace_back(message); });
        Log::Info("in the run");
    }
    EXPECT_EQ(LogSinks::Current(), &host.sinks);
    Log::Info("after the run");
    EXPECT_EQ(runtimeSeen, Strings{"in the run"});
    EXPECT_EQ(host.seen, (Strings{"in the run", "after the run"}));
}
