#include "engine/base/ConsoleLog.h"

namespace Engine
{

ConsoleLog::ConsoleLog(std::ostream& stream) : _stream(stream)
{
    _sink = Log::AddSink([this](LogLevel level, std::string_view message)
                         { _stream << LogLevelName(level) << ": " << message << '\n'; });
}

ConsoleLog::~ConsoleLog()
{
    Log::RemoveSink(_sink);
}

} // namespace Engine
