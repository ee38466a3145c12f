#pragma once
// A set of log sinks owned by whoever routes the log: a runtime, a host, a test's capture.
// While a set lives it is the one Log writes to on its thread, stacked on the set that was
// current before it; a message reaches this set's sinks and then those of the sets below, so a
// capture made inside a host still lets the host's file see everything. Sets may end in any
// order.
#include "engine/base/LogLevel.h"

#include <functional>
#include <map>
#include <string_view>

namespace Engine
{

class LogSinks
{
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    LogSinks();
    ~LogSinks();
    LogSinks(const LogSinks&) = delete;
    LogSinks& operator=(const LogSinks&) = delete;

    // Returns a token for Remove.
    int Add(Sink sink);
    void Remove(int token);

    // To this set's sinks, then to those of the sets below it.
    void Write(LogLevel level, std::string_view message);

    // The newest live set of this thread, or none.
    static LogSinks* Current();

private:
    void Deliver(LogLevel level, std::string_view message) const;

    std::map<int, Sink> _sinks;
    int _nextToken = 1;
    bool _writing = false;
    LogSinks* _below = nullptr;
    LogSinks* _above = nullptr;
};

} // namespace Engine
