#pragma once
// The write queue without a thread: each write runs, and completes, inside Submit. Scenario runs
// stay deterministic with it, and a build without threads (the browser) still saves.
#include "engine/platform/IWriteQueue.h"

namespace Engine
{

class ImmediateWriteQueue final : public IWriteQueue
{
public:
    void Submit(const std::string& lane, Work work, Done done) override;
    void DeliverFinished() override {}
    void Drain() override {}
    bool IsBusy() const override { return false; }
};

} // namespace Engine
