#pragma once
// Routes the engine log for a host's lifetime: to the log file in the data folder and, when
// asked, to the console (standard error, so scenario output on standard out stays clean).
#include <filesystem>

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
    int _fileSink = 0;
    int _consoleSink = 0;
};

} // namespace ZembraHost
