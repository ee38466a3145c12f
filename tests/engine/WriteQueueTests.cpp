// The write queues: writes run one at a time in the order they were handed over, a waiting
// write of a lane gives way to a newer one of the same lane, completions run on the thread
// that collects them, and nothing handed over is lost when the queue closes.
#include "engine/platform/BackgroundWriteQueue.h"
#include "engine/platform/ImmediateWriteQueue.h"

#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Holds the work that enters it until the test opens it, and tells the test it was entered.
class WriteGate
{
public:
    void Enter()
    {
        std::unique_lock lock(_mutex);
        _entered = true;
        _changed.notify_all();
        _changed.wait(lock, [this] { return _open; });
    }
    void WaitUntilEntered()
    {
        std::unique_lock lock(_mutex);
        _changed.wait(lock, [this] { return _entered; });
    }
    void Open()
    {
        std::lock_guard lock(_mutex);
        _open = true;
        _changed.notify_all();
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _entered = false;
    bool _open = false;
};

// What ran, in order. Works append from the queue's thread, completions from the test's.
struct WriteJournal
{
    std::mutex mutex;
    std::vector<std::string> works;
    std::vector<std::string> dones;
    std::vector<std::thread::id> doneThreads;

    Engine::IWriteQueue::Work Work(const std::string& name, WriteGate* gate = nullptr)
    {
        return [this, name, gate]
        {
            if (gate)
                gate->Enter();
            std::lock_guard lock(mutex);
            works.push_back(name);
        };
    }
    Engine::IWriteQueue::Done Done(const std::string& name)
    {
        return [this, name]
        {
            std::lock_guard lock(mutex);
            dones.push_back(name);
            doneThreads.push_back(std::this_thread::get_id());
        };
    }
};

using LaneNames = std::vector<std::string>;

std::unique_ptr<Engine::IWriteQueue> MakeWriteQueue(bool background)
{
    if (background)
        return std::make_unique<Engine::BackgroundWriteQueue>();
    return std::make_unique<Engine::ImmediateWriteQueue>();
}

class WriteQueueOrder : public ::testing::TestWithParam<bool>
{
};

TEST_P(WriteQueueOrder, WritesOfEveryLaneRunInTheOrderHandedOverAndCompleteOnTheCollectingThread)
{
    auto queue = MakeWriteQueue(GetParam());
    WriteJournal journal;
    queue->Submit("save", journal.Work("save 1"), journal.Done("save 1"));
    queue->Submit("ranking", journal.Work("ranking 1"), journal.Done("ranking 1"));
    queue->Submit("settings", journal.Work("settings 1"), journal.Done("settings 1"));
    queue->Drain();
    EXPECT_FALSE(queue->IsBusy());
    EXPECT_EQ(journal.works, (LaneNames{"save 1", "ranking 1", "settings 1"}));
    EXPECT_EQ(journal.dones, (LaneNames{"save 1", "ranking 1", "settings 1"}));
    for (std::thread::id thread : journal.doneThreads)
        EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_P(WriteQueueOrder, AWriteThatThrowsStillCompletesAndTheNextOneRuns)
{
    auto queue = MakeWriteQueue(GetParam());
    WriteJournal journal;
    queue->Submit(
        "save", [] { throw std::runtime_error("disk gone"); }, journal.Done("broken"));
    queue->Submit("save2", journal.Work("next"), journal.Done("next"));
    queue->Drain();
    EXPECT_EQ(journal.works, (LaneNames{"next"}));
    EXPECT_EQ(journal.dones, (LaneNames{"broken", "next"}));
}

INSTANTIATE_TEST_SUITE_P(BothQueues, WriteQueueOrder, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& queueKind)
                         { return queueKind.param ? std::string("Background") : std::string("Immediate"); });

TEST(ImmediateWriteQueue, RunsTheWorkAndItsCompletionInsideSubmit)
{
    Engine::ImmediateWriteQueue queue;
    WriteJournal journal;
    queue.Submit("save", journal.Work("save 1"), journal.Done("save 1"));
    EXPECT_EQ(journal.works, (LaneNames{"save 1"}));
    EXPECT_EQ(journal.dones, (LaneNames{"save 1"}));
    EXPECT_FALSE(queue.IsBusy());
}

TEST(BackgroundWriteQueue, AWaitingWriteGivesWayToTheNewestOfItsLaneWhileTheRunningOneFinishes)
{
    Engine::BackgroundWriteQueue queue;
    WriteJournal journal;
    WriteGate gate;
    queue.Submit("save", journal.Work("save 1", &gate), journal.Done("save 1"));
    gate.WaitUntilEntered();
    // Handed over while the first is on the disk: 2 is dropped for 3, the ranking keeps its place.
    queue.Submit("save", journal.Work("save 2"), journal.Done("save 2"));
    queue.Submit("ranking", journal.Work("ranking 1"), journal.Done("ranking 1"));
    queue.Submit("save", journal.Work("save 3"), journal.Done("save 3"));
    EXPECT_TRUE(queue.IsBusy());
    gate.Open();
    queue.Drain();
    EXPECT_EQ(journal.works, (LaneNames{"save 1", "ranking 1", "save 3"}));
    EXPECT_EQ(journal.dones, (LaneNames{"save 1", "ranking 1", "save 3"}));
}

TEST(BackgroundWriteQueue, WorkRunsOffTheCallingThreadAndCompletesOnlyWhenCollected)
{
    Engine::BackgroundWriteQueue queue;
    WriteJournal journal;
    std::thread::id workThread;
    WriteGate gate;
    queue.Submit(
        "save",
        [&]
        {
            workThread = std::this_thread::get_id();
            gate.Enter();
        },
        journal.Done("save 1"));
    gate.WaitUntilEntered();
    queue.DeliverFinished();
    // Still on the disk: nothing to deliver yet.
    EXPECT_TRUE(journal.dones.empty());
    gate.Open();
    while (queue.IsBusy())
        std::this_thread::yield();
    // Finished, but its completion waits for the main thread to collect it.
    EXPECT_TRUE(journal.dones.empty());
    queue.DeliverFinished();
    EXPECT_EQ(journal.dones, (LaneNames{"save 1"}));
    EXPECT_NE(workThread, std::this_thread::get_id());
}

TEST(BackgroundWriteQueue, ClosingFinishesEveryWriteStillWaiting)
{
    WriteJournal journal;
    {
        Engine::BackgroundWriteQueue queue;
        for (const char* lane : {"save", "ranking", "settings"})
            queue.Submit(lane, journal.Work(lane), journal.Done(lane));
    }
    EXPECT_EQ(journal.works, (LaneNames{"save", "ranking", "settings"}));
}

TEST(BackgroundWriteQueue, DrainWaitsForTheWriteOnTheDisk)
{
    Engine::BackgroundWriteQueue queue;
    WriteJournal journal;
    WriteGate gate;
    queue.Submit("save", journal.Work("save 1", &gate), journal.Done("save 1"));
    gate.WaitUntilEntered();
    // Opens the gate only once the main thread is seen waiting in Drain.
    std::thread opener(
        [&]
        {
            while (queue.DrainingCallers() == 0)
                std::this_thread::yield();
            gate.Open();
        });
    queue.Drain();
    opener.join();
    EXPECT_EQ(journal.works, (LaneNames{"save 1"}));
    EXPECT_EQ(journal.dones, (LaneNames{"save 1"}));
    EXPECT_EQ(queue.DrainingCallers(), 0);
}

} // namespace
