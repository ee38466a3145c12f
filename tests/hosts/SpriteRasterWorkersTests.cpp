/*
 * Runs a pool that works through submitted jobs on its own threads and hands back results through
 * TakeFinished. The first two tests plug in RecordingWork, whose answer follows from the job's
 * path and size, so a result can be checked against the job it names. The last two hold one job
 * open on a gate made of a promise and a shared future, so the pool is known to be busy when it is
 * waited on or destroyed. Whatever the work functions touch is declared before the pool, because
 * locals die in reverse order and the pool's threads must be gone first.
 */
#include "hosts/sdl/SpriteRasterWorkers.h"

#include <atomic>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using ZembraHost::SpriteRasterWorkers;

namespace
{
// Work that makes a width x height raster whose bytes are the width, and notes the thread it ran on.
struct RecordingWork
{
    // Guards the set of threads; the call count is atomic and needs no lock.
    std::mutex mutex;
    std::set<std::thread::id> threads;
    std::atomic<int> calls{0};

    SpriteRasterWorkers::Work Make()
    {
        // Captures this, so the RecordingWork must stay where it is and outlive the pool that
        // holds the function.
        return [this](const SpriteRasterWorkers::Job& job)
        {
            {
                std::lock_guard lock(mutex);
                threads.insert(std::this_thread::get_id());
            }
            // Counted before the path is looked at, so jobs that throw or report an error count as
            // well.
            ++calls;
            if (job.path == "throws")
                throw std::runtime_error("broken file");
            SpriteRasterWorkers::Result result;
            if (job.path == "missing")
            {
                result.error = "cannot read missing";
                return result;
            }
            // Four bytes a pixel, all with the same value: a job of width 3 gives 3 * 3 * 4 = 36
            // bytes of 3. A byte holds widths up to 255 unchanged.
            result.raster = ZembraHost::SpriteRasterDiskCache::Raster{
                job.width, job.height,
                std::vector<std::uint8_t>(std::size_t(job.width * job.height * 4), std::uint8_t(job.width))};
            return result;
        };
    }
};

SpriteRasterWorkers::Job MakeJob(const std::string& path, int width)
{
    // The key joins path and width, so "art.svg" at 7 becomes "art.svg@7" and differs from the
    // same path at 8. The width is passed twice because the rasters are square.
    return {path + "@" + std::to_string(width), path, "sprite", width, width};
}
} // namespace

TEST(SpriteRasterWorkers, EveryJobFinishesOnceWithItsOwnPixelsOffTheCallingThread)
{
    for (int threads : {1, 3})
    {
        SCOPED_TRACE(threads);
        RecordingWork work;
        SpriteRasterWorkers workers(threads, work.Make());
        for (int width = 1; width <= 40; ++width)
            workers.Submit(MakeJob("art.svg", width));
        // With true the call blocks until the submitted jobs are done, so all 40 results come in
        // one batch.
        const auto results = workers.TakeFinished(true);
        ASSERT_EQ(results.size(), 40u);
        EXPECT_EQ(workers.Outstanding(), 0u);
        // With several threads the order of results is open, so they are counted by key. Forty
        // results over forty keys leave exactly one for each.
        std::map<std::string, int> seen;
        for (const auto& result : results)
        {
            ++seen[result.job.key];
            ASSERT_TRUE(result.raster.has_value()) << result.job.key;
            EXPECT_EQ(result.raster->width, result.job.width);
            EXPECT_EQ(result.raster->pixels.size(), std::size_t(result.job.width * result.job.width * 4));
            EXPECT_EQ(result.raster->pixels.front(), std::uint8_t(result.job.width));
        }
        EXPECT_EQ(seen.size(), 40u) << "no job lost or run twice";
        EXPECT_EQ(work.calls.load(), 40);
        // Read without the mutex: all 40 jobs have returned, so no worker inserts any more.
        EXPECT_EQ(work.threads.count(std::this_thread::get_id()), 0u);
        // Only an upper bound, since one quick thread may take every job before the others wake.
        EXPECT_LE(work.threads.size(), std::size_t(threads));
        EXPECT_TRUE(workers.TakeFinished().empty()) << "results are handed out once";
    }
}

TEST(SpriteRasterWorkers, AFailingOrThrowingJobReportsItsErrorAndTheThreadServesOn)
{
    RecordingWork work;
    // With a single thread, a worker lost to the exception would leave nobody to run the other
    // jobs.
    SpriteRasterWorkers workers(1, work.Make());
    workers.Submit(MakeJob("throws", 2));
    workers.Submit(MakeJob("missing", 3));
    workers.Submit(MakeJob("fine.svg", 4));
    std::map<std::string, SpriteRasterWorkers::Result> byKey;
    for (auto& result : workers.TakeFinished(true))
        byKey[result.job.key] = std::move(result);
    // Checked before the lookups, because operator[] would quietly insert a blank result for a
    // missing key.
    ASSERT_EQ(byKey.size(), 3u);
    EXPECT_FALSE(byKey["throws@2"].raster.has_value());
    EXPECT_EQ(byKey["throws@2"].error, "broken file");
    EXPECT_EQ(byKey["throws@2"].job.path, "throws") << "the job is named even when its work threw";
    EXPECT_FALSE(byKey["missing@3"].raster.has_value());
    EXPECT_EQ(byKey["missing@3"].error, "cannot read missing");
    EXPECT_TRUE(byKey["fine.svg@4"].raster.has_value());
}

TEST(SpriteRasterWorkers, WaitingForAllCoversJobsStillRunningAndNotTakenYet)
{
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::promise<void> started;
    std::atomic<int> finished{0};
    // Two threads, so the quick job can run while the slow one sits at the gate.
    SpriteRasterWorkers workers(2,
                                [&](const SpriteRasterWorkers::Job& job)
                                {
                                    if (job.path == "slow")
                                    {
                                        // A promise can be set only once; a second "slow" job in
                                        // the same test would throw here.
                                        started.set_value();
                                        opened.wait();
                                    }
                                    ++finished;
                                    return SpriteRasterWorkers::Result{};
                                });
    workers.Submit(MakeJob("slow", 1));
    // Until this returns the slow job might still be queued; afterwards it is certainly inside the
    // work function.
    started.get_future().wait();
    workers.Submit(MakeJob("quick", 2));
    EXPECT_GE(workers.Outstanding(), 1u) << "a running job is outstanding";
    // Opened from another thread because this one is about to block in TakeFinished, which cannot
    // return while the slow job waits.
    std::thread opener([&] { gate.set_value(); });
    const auto results = workers.TakeFinished(true);
    opener.join();
    EXPECT_EQ(results.size(), 2u);
    EXPECT_EQ(finished.load(), 2);
}

TEST(SpriteRasterWorkers, DroppingThePoolMidLoadFinishesTheRunningJobAndJoins)
{
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();
    std::promise<void> started;
    std::atomic<int> calls{0};
    std::atomic<bool> runningJobDone{false};
    // Lives outside the block so that it can be joined after the pool is gone; destroying a thread
    // that is still joinable ends the program.
    std::thread opener;
    {
        SpriteRasterWorkers workers(1,
                                    [&](const SpriteRasterWorkers::Job& job)
                                    {
                                        ++calls;
                                        if (job.path == "slow")
                                        {
                                            started.set_value();
                                            opened.wait();
                                            runningJobDone = true;
                                        }
                                        return SpriteRasterWorkers::Result{};
                                    });
        workers.Submit(MakeJob("slow", 1));
        started.get_future().wait();
        // Widths 2 to 199 make 198 jobs behind the blocked one. The only thread is held at the
        // gate, so none of them can start before it opens.
        for (int width = 2; width < 200; ++width)
            workers.Submit(MakeJob("queued", width));
        // Opened while (or before) the pool is being dropped: the destructor must wait for it.
        opener = std::thread([&] { gate.set_value(); });
    }
    EXPECT_TRUE(runningJobDone.load()) << "the running job was joined, not abandoned";
    // How many queued jobs still ran is left open; the test asks only that the number no longer
    // changes.
    const int callsAtDrop = calls.load();
    opener.join();
    EXPECT_EQ(calls.load(), callsAtDrop) << "no thread of the pool runs on after it is gone";
}
