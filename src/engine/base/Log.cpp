#include "engine/base/Log.h"

#include <iostream>

namespace Engine
{

std::string_view LogLevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::Info:
        return "Info";
    case LogLevel::Warning:
        return "Warning";
    case LogLevel::Error:
        return "Error";
    }
    return "Info";
}

void Log::Write(LogLevel level, std::string_view message)
{
    if (LogSinks* sinks = LogSinks::Current())
    {
        sinks->Write(level, message);
        return;
    }
    // Nobody routes the log (a tool, or code running before its host set up logging): a message
    // is still worth more on the console than lost.
    std::cerr << LogLevelName(level) << ": " << message << '\n';
}

LogCapture::LogCapture()
{
    _sinks.Add(
        [this](LogLevel level, std::string_view message) {
            _entries.push_back({level, std::string(message)});
        });
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const
{
    for (const auto& entry : _entries)
        if (entry.level == level && entry.message.find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace Engine
