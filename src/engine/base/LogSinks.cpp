#include "engine/base/LogSinks.h"

namespace Engine
{
namespace
{
// The one piece of per-thread state in the engine. Log::Info/Warning/Error are called from
// everywhere (plain helpers included) without a runtime at hand, so they need to find the sinks
// of whoever owns the log right now; the sets themselves stay owned by their runtime, host or
// test. Per thread rather than per process, so that nothing is shared between threads.
thread_local LogSinks* t_newest = nullptr;
} // namespace

LogSinks::LogSinks() : _below(t_newest)
{
    if (_below)
        _below->_above = this;
    t_newest = this;
}

LogSinks::~LogSinks()
{
    if (_below)
        _below->_above = _above;
    if (_above)
        _above->_below = _below;
    if (t_newest == this)
        t_newest = _below;
}

int LogSinks::Add(Sink sink)
{
    int token = _nextToken++;
    _sinks.emplace(token, std::move(sink));
    return token;
}

void LogSinks::Remove(int token)
{
    _sinks.erase(token);
}

void LogSinks::Write(LogLevel level, std::string_view message)
{
    // A sink that logs would recurse forever; such nested messages are dropped.
    if (_writing)
        return;
    struct WritingScope
    {
        bool& writing;
        explicit WritingScope(bool& flag) : writing(flag) { writing = true; }
        ~WritingScope() { writing = false; }
    } scope(_writing);
    for (const LogSinks* sinks = this; sinks; sinks = sinks->_below)
        sinks->Deliver(level, message);
}

LogSinks* LogSinks::Current()
{
    return t_newest;
}

void LogSinks::Deliver(LogLevel level, std::string_view message) const
{
    // A copy, so that a sink may remove itself (or another) while the message goes round.
    auto snapshot = _sinks;
    for (auto& [token, sink] : snapshot)
        sink(level, message);
}

} // namespace Engine
