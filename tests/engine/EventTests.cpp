#include "engine/base/Event.h"
#include "engine/base/Log.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

TEST(Event, HandlersRemovedDuringARaiseAreNotCalledAndNewOnesWait)
{
    Event<int> event;
    std::vector<std::string> calls;
    EventToken second = 0;
    EventToken self = 0;
    self = event.Subscribe(
        [&](int value)
        {
            calls.push_back("first " + std::to_string(value));
            event.Unsubscribe(second);
            event.Unsubscribe(self);
            event.Subscribe([&](int v) { calls.push_back("late " + std::to_string(v)); });
        });
    second = event.Subscribe([&](int) { calls.push_back("second"); });
    event.Subscribe([&](int) { calls.push_back("third"); });
    event.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third"}));
    calls.clear();
    event.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"third", "late 2"}));
}

TEST(Event, ThrowingHandlerIsLoggedAndTheOthersStillRun)
{
    LogCapture log;
    Event<> event;
    int after = 0;
    event.Subscribe([] { throw std::runtime_error("boom"); });
    event.Subscribe([&] { ++after; });
    event.Raise();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Exception in event handler: boom"));
}

TEST(Event, SubscriptionUnsubscribesWhenDestroyedOrMoved)
{
    Event<> event;
    int calls = 0;
    {
        Subscription subscription(event, [&] { ++calls; });
        Subscription moved = std::move(subscription);
        event.Raise();
        EXPECT_EQ(event.SubscriberCount(), 1u);
    }
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

// A subscriber may outlive what it listens to (a window listening to a button that went first).
// Releasing it then must not reach into the dead event, nor into the next event built in its
// place, whose first token has the same number.
TEST(Event, ASubscriptionThatOutlivesItsEventLetsTheNextOneBe)
{
    // One place in memory for two events, one after the other.
    alignas(Event<>) unsigned char place[sizeof(Event<>)];
    Event<>* event = std::construct_at(reinterpret_cast<Event<>*>(place));
    Subscription stale(*event, [] {});
    std::destroy_at(event);
    event = std::construct_at(reinterpret_cast<Event<>*>(place));
    int calls = 0;
    event->Subscribe([&] { ++calls; });
    stale.Reset();
    event->Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event->SubscriberCount(), 1u);
    std::destroy_at(event);
}
