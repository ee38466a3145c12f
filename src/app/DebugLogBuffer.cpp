/*
 * Keeps a short rolling window of formatted log lines: Add appends at the back and drops from the
 * front, and Text joins what is left. Only neighbours are compared, so the messages A, B, A give
 * three lines.
 */
#include "app/DebugLogBuffer.h"

namespace ZembraClicker
{

std::string_view DebugLogBuffer::LevelName(Engine::LogLevel level)
{
    switch (level)
    {
    case Engine::LogLevel::Info:
        return "Info";
    case Engine::LogLevel::Warning:
        return "Warning";
    case Engine::LogLevel::Error:
        return "Error";
    }
    return "Info";
}

bool DebugLogBuffer::Add(Engine::LogLevel level, std::string_view message)
{
    // Compared without the level: the same text at another level is still the same news.
    if (_hasPrevious && message == _previousMessage)
        return false;
    _previousMessage = std::string(message);
    // Without this flag an empty first message would equal the initially empty _previousMessage
    // and be dropped.
    _hasPrevious = true;
    _lines.push_back(std::string(LevelName(level)) + ": " + std::string(message));
    while (_lines.size() > MaxLines)
        _lines.pop_front();
    return true;
}

std::string DebugLogBuffer::Text() const
{
    std::string text;
    for (const std::string& line : _lines)
    {
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

} // namespace ZembraClicker
