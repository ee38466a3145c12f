/*
 * Submit queues a job and wakes one thread; Serve takes it, runs the work without the lock and
 * files the result, which the caller collects with TakeFinished. One mutex guards the queue, the
 * results, the running count and the stop flag.
 */
#include "hosts/sdl/SpriteRasterWorkers.h"

#include <algorithm>
#include <exception>

namespace ZembraHost
{

SpriteRasterWorkers::SpriteRasterWorkers(int threads, Work work) : _work(std::move(work))
{
    const int count = std::max(1, threads);
    _threads.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        _threads.emplace_back([this] { Serve(); });
}

SpriteRasterWorkers::~SpriteRasterWorkers()
{
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
        _queue.clear();
    }
    _jobsChanged.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
}

void SpriteRasterWorkers::Submit(Job job)
{
    {
        std::lock_guard lock(_mutex);
        _queue.push_back(std::move(job));
    }
    _jobsChanged.notify_one();
}

std::vector<SpriteRasterWorkers::Result> SpriteRasterWorkers::TakeFinished(bool waitForAll)
{
    std::unique_lock lock(_mutex);
    if (waitForAll)
        _resultsChanged.wait(lock, [this] { return _queue.empty() && _running == 0; });
    std::vector<Result> taken;
    taken.swap(_finished);
    return taken;
}

std::size_t SpriteRasterWorkers::Outstanding() const
{
    std::lock_guard lock(_mutex);
    return _queue.size() + _running + _finished.size();
}

int SpriteRasterWorkers::DefaultThreadCount()
{
    // hardware_concurrency may answer 0 when the count is unknown; the clamp turns the resulting
    // -1 into 1. Eight cores give 7, cut to 4.
    const int cores = int(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, 4);
}

void SpriteRasterWorkers::Serve()
{
    for (;;)
    {
        Job job;
        {
            std::unique_lock lock(_mutex);
            _jobsChanged.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping)
                return;
            job = std::move(_queue.front());
            _queue.pop_front();
            // Counted under the same lock as the pop; otherwise TakeFinished could see an empty
            // queue and nothing running while this job was still to be done.
            ++_running;
        }
        Result result;
        try
        {
            result = _work(job);
        }
        catch (const std::exception& error)
        {
            // A job that throws must not take the thread (and the game) with it.
            result = Result{};
            result.error = error.what();
        }
        catch (...)
        {
            result = Result{};
            result.error = "unknown failure";
        }
        // Set after the work, so a failed result, reset in the handlers above, still tells the
        // caller which job it belongs to.
        result.job = std::move(job);
        {
            std::lock_guard lock(_mutex);
            _finished.push_back(std::move(result));
            --_running;
        }
        _resultsChanged.notify_all();
    }
}

} // namespace ZembraHost
