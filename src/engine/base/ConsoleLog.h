#pragma once
// Echoes the log to a console stream ("Level: message" lines; standard error by default, so a
// scenario's standard output stays clean) for as long as it lives, as one of the sinks of a set.
#include "engine/base/LogSinks.h"

#include <iostream>
#include <ostream>

namespace Engine
{

class ConsoleLog
{
public:
    explicit ConsoleLog(LogSinks& sinks, std::ostream& stream = std::cerr);
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

private:
    LogSinks& _sinks;
    std::ostream& _stream;
    int _sink = 0;
};

} // namespace Engine
