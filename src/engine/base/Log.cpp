#include "engine/base/Log.h"

#include <map>

namespace Engine
{
namespace
{
struct SinkRegistry
{
    std::map<int, Log::Sink> sinks;
    int nextToken = 1;
    bool writing = false;
};

SinkRegistry& Registry()
{
    static SinkRegistry registry;
    return registry;
}
} // namespace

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

int Log::AddSink(Sink sink)
{
    auto& registry = Registry();
    int token = registry.nextToken++;
    registry.sinks.emplace(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) { Registry().sinks.erase(token); }

void Log::Write(LogLevel level, std::string_view message)
{
    auto& registry = Registry();
    // A sink that logs would recurse forever; drop such nested messages.
    if (registry.writing)
        return;
    registry.writing = true;
    auto snapshot = registry.sinks;
    for (auto& [token, sink] : snapshot)
        sink(level, message);
    registry.writing = false;
}

LogCapture::LogCapture()
    : _token(Log::AddSink([this](LogLevel level, std::string_view message) {
          _entries.push_back({level, std::string(message)});
      }))
{
}

LogCapture::~LogCapture() { Log::RemoveSink(_token); }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const
{
    for (const auto& entry : _entries)
        if (entry.level == level && entry.message.find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace Engine
