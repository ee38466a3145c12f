#pragma once
// The three levels of the engine's log.
#include <string_view>

namespace Engine
{

enum class LogLevel
{
    Info,
    Warning,
    Error
};

std::string_view LogLevelName(LogLevel level);

} // namespace Engine
