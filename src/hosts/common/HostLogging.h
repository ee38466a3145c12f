#pragma once
// Routes the engine log for a host's lifetime through its own set of sinks, which every runtime
// of the host stacks on: to the log file in the data folder and, when asked, to the console (standard error,
// so scenario output on standard out stays clean).
#include "engine/base/LogSinks.h"

#include <filesystem>
#include <memory>

namespace Engine
{
class ConsoleLog;
class LogFile;
} // namespace Engine

namespace ZembraHost
{

class HostLogging
{
public:
    HostLogging(const std::filesystem::path& dataDir, bool echoToConsole);
    ~HostLogging();
    HostLogging(const HostLogging&) = delete;
    HostLogging& operator=(const HostLogging&) = delete;

private:
    Engine::LogSinks _sinks;
    std::unique_ptr<Engine::LogFile> _file;
    std::unique_ptr<Engine::ConsoleLog> _console;
};

} // namespace ZembraHost
