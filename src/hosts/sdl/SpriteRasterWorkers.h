#pragma once
// A few threads that make sprite pixels while the main thread keeps drawing: a first launch runs
// the SVG rasteriser here, a later one reads its cache files here. The work itself is handed in,
// so this class knows nothing of SDL; the main thread only takes finished pixels and uploads them.
// Dropping the pool drops the jobs not yet started, lets the running ones finish and joins.
#include "hosts/sdl/SpriteRasterDiskCache.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ZembraHost
{

class SpriteRasterWorkers
{
public:
    struct Job
    {
        std::string key;  // names the result; the caller's choice
        std::string path; // the sprite's file
        std::string name; // for messages
        int width = 0, height = 0;
    };
    struct Result
    {
        Job job;
        std::optional<SpriteRasterDiskCache::Raster> raster; // nothing when it could not be made
        std::string error;
    };
    using Work = std::function<Result(const Job&)>;

    // At least one thread. The work is called on the pool's threads, several at once.
    SpriteRasterWorkers(int threads, Work work);
    ~SpriteRasterWorkers();
    SpriteRasterWorkers(const SpriteRasterWorkers&) = delete;
    SpriteRasterWorkers& operator=(const SpriteRasterWorkers&) = delete;

    void Submit(Job job);
    // Results finished so far, in the order they finished; with waitForAll, first waits until every
    // submitted job has finished.
    std::vector<Result> TakeFinished(bool waitForAll = false);
    // Jobs submitted whose results have not been taken yet.
    std::size_t Outstanding() const;

    // One thread fewer than the machine's cores (the main thread draws), between one and four.
    static int DefaultThreadCount();

private:
    void Serve();

    Work _work;
    mutable std::mutex _mutex;
    std::condition_variable _jobsChanged;
    std::condition_variable _resultsChanged;
    std::deque<Job> _queue;
    std::vector<Result> _finished;
    std::size_t _running = 0;
    bool _stopping = false;
    std::vector<std::thread> _threads;
};

} // namespace ZembraHost
