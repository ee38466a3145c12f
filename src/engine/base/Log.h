#pragma once
// The engine's three-level log. Messages go to the sinks of the current LogSinks (the runtime's,
// stacked on the host's console and log file; a capture in tests), or to standard error when
// nobody routes the log. Game code formats with fmt's {0}/{1} placeholders, which is how the
// game's fixed messages are written.
#include "engine/base/LogLevel.h"
#include "engine/base/LogSinks.h"

#include <fmt/format.h>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Log
{
public:
    static void Write(LogLevel level, std::string_view message);

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    template <typename... Args> static void Info(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Warning(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args> static void Error(fmt::format_string<Args...> format, Args&&... args)
    {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
};

// Records every message while alive; tests use it to check the game's fixed messages.
class LogCapture
{
public:
    struct Entry
    {
        LogLevel level;
        std::string message;
    };

    LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return _entries; }
    bool Contains(LogLevel level, std::string_view fragment) const;
    void Clear() { _entries.clear(); }

private:
    std::vector<Entry> _entries;
    LogSinks _sinks;
};

} // namespace Engine
