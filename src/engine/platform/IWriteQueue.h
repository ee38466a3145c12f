#pragma once
// Where document writes run: one at a time, in the order they were handed over, so a newer
// document can never be overtaken by an older one. The work of a write runs on the queue's own
// thread (it touches only what it captured); its completion runs on the main thread, when the
// owner collects finished writes or drains the queue, so results reach game state without
// races. Hosts choose the implementation: at once on the caller's thread (scenarios, tests, the
// browser) or on an I/O thread (desktop play). Only the main thread calls these.
#include <functional>
#include <string>

namespace Engine
{

class IWriteQueue
{
public:
    using Work = std::function<void()>;
    using Done = std::function<void()>;

    virtual ~IWriteQueue() = default;

    // Runs work after every write handed over before it, then done on the main thread. A write
    // of the same lane still waiting to start is dropped (with its done): only the newest
    // document of a file is worth writing.
    virtual void Submit(const std::string& lane, Work work, Done done) = 0;
    // Runs the completions of the writes that finished, oldest first.
    virtual void DeliverFinished() = 0;
    // Waits until every write handed over has finished, then delivers them.
    virtual void Drain() = 0;
    // True while a write is waiting or running.
    virtual bool IsBusy() const = 0;
};

} // namespace Engine
