#include "engine/platform/ImmediateWriteQueue.h"

namespace Engine
{

void ImmediateWriteQueue::Submit(const std::string& /*lane*/, Work work, Done done)
{
    // As on the I/O thread: a write that throws is one that did not record its success.
    try
    {
        if (work)
            work();
    }
    catch (...)
    {
    }
    if (done)
        done();
}

} // namespace Engine
