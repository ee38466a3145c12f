/*
 * Hands the log set a callback that captures this object, so the destructor must remove it before
 * the object goes.
 */
#include "engine/base/ConsoleLog.h"

namespace Engine
{

ConsoleLog::ConsoleLog(LogSinks& sinks, std::ostream& stream) : _sinks(sinks), _stream(stream)
{
    _sink = _sinks.Add([this](LogLevel level, std::string_view message)
                       { _stream << LogLevelName(level) << ": " << message << '\n'; });
}

ConsoleLog::~ConsoleLog()
{
    _sinks.Remove(_sink);
}

} // namespace Engine
