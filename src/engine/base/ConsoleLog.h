#pragma once
// Echoes the log to a console stream ("Level: message" lines; standard error by default, so a
// scenario's standard output stays clean) for as long as it lives.
#include "engine/base/Log.h"

#include <iostream>
#include <ostream>

namespace Engine
{

class ConsoleLog
{
public:
    explicit ConsoleLog(std::ostream& stream = std::cerr);
    ~ConsoleLog();
    ConsoleLog(const ConsoleLog&) = delete;
    ConsoleLog& operator=(const ConsoleLog&) = delete;

private:
    std::ostream& _stream;
    int _sink = 0;
};

} // namespace Engine
