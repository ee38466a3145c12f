#include "engine/platform/BackgroundWriteQueue.h"

#include <utility>

namespace Engine
{

BackgroundWriteQueue::BackgroundWriteQueue() : _thread([this] { RunWrites(); }) {}

BackgroundWriteQueue::~BackgroundWriteQueue()
{
    {
        std::lock_guard lock(_mutex);
        _closing = true;
    }
    _wake.notify_all();
    _thread.join();
}

void BackgroundWriteQueue::Submit(const std::string& lane, Work work, Done done)
{
    {
        std::lock_guard lock(_mutex);
        // The older document is not worth writing any more; the newer one goes to the back, after
        // everything handed over before it.
        std::erase_if(_waiting, [&lane](const Write& write) { return write.lane == lane; });
        _waiting.push_back(Write{lane, std::move(work), std::move(done)});
    }
    _wake.notify_one();
}

void BackgroundWriteQueue::DeliverFinished()
{
    std::deque<Done> finished;
    {
        std::lock_guard lock(_mutex);
        finished.swap(_finished);
    }
    // Outside the lock: a completion may hand over the next write.
    for (Done& done : finished)
        if (done)
            done();
}

void BackgroundWriteQueue::Drain()
{
    {
        std::unique_lock lock(_mutex);
        ++_draining;
        _idle.wait(lock, [this] { return _waiting.empty() && !_running; });
        --_draining;
    }
    DeliverFinished();
}

bool BackgroundWriteQueue::IsBusy() const
{
    std::lock_guard lock(_mutex);
    return !_waiting.empty() || _running;
}

int BackgroundWriteQueue::DrainingCallers() const
{
    std::lock_guard lock(_mutex);
    return _draining;
}

void BackgroundWriteQueue::RunWrites()
{
    std::unique_lock lock(_mutex);
    for (;;)
    {
        _wake.wait(lock, [this] { return _closing || !_waiting.empty(); });
        if (_waiting.empty())
            return;
        Write write = std::move(_waiting.front());
        _waiting.pop_front();
        _running = true;
        lock.unlock();
        try
        {
            if (write.work)
                write.work();
        }
        catch (...)
        {
            // The work's owner learns of the failure from what the work did not record; the
            // thread must live on for the next write.
        }
        lock.lock();
        _running = false;
        _finished.push_back(std::move(write.done));
        if (_waiting.empty())
            _idle.notify_all();
    }
}

} // namespace Engine
