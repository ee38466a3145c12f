#pragma once
// The last few log messages for the developer's on-screen log, each as "Level: message". A
// message equal to the one just before is skipped, so a message logged every frame does not
// push everything else out.
#include "engine/base/Log.h"

#include <deque>
#include <string>
#include <string_view>

namespace ZembraClicker
{

class DebugLogBuffer
{
public:
    static constexpr std::size_t MaxLines = 10;

    // Returns whether the line was kept (false for a repeat of the previous message).
    bool Add(Engine::LogLevel level, std::string_view message);
    const std::deque<std::string>& Lines() const { return _lines; }
    // The lines joined by newlines, oldest first.
    std::string Text() const;
    static std::string_view LevelName(Engine::LogLevel level);

private:
    std::deque<std::string> _lines;
    std::string _previousMessage;
    bool _hasPrevious = false;
};

} // namespace ZembraClicker
