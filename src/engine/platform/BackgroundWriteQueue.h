#pragma once
// The write queue of the desktop and phone hosts: one I/O thread takes the writes in order, so
// a save's fsyncs and renames cost the frame that asked for it nothing. Waiting writes of one
// lane collapse into the newest; a running one always finishes. Closing finishes every write
// still queued (a save handed over is never dropped) before the thread ends.
#include "engine/platform/IWriteQueue.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine
{

class BackgroundWriteQueue final : public IWriteQueue
{
public:
    BackgroundWriteQueue();
    ~BackgroundWriteQueue() override;
    BackgroundWriteQueue(const BackgroundWriteQueue&) = delete;
    BackgroundWriteQueue& operator=(const BackgroundWriteQueue&) = delete;

    void Submit(const std::string& lane, Work work, Done done) override;
    void DeliverFinished() override;
    void Drain() override;
    bool IsBusy() const override;

    // How many callers are blocked in Drain right now; lets a test hold a write until the main
    // thread is seen waiting for it.
    int DrainingCallers() const;

private:
    struct Write
    {
        std::string lane;
        Work work;
        Done done;
    };

    void RunWrites();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Write> _waiting;
    std::deque<Done> _finished;
    bool _running = false;
    bool _closing = false;
    int _draining = 0;
    // Last: the thread starts once everything it reads is built.
    std::thread _thread;
};

} // namespace Engine
