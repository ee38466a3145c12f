#include "hosts/common/HostLogging.h"

#include "engine/base/ConsoleLog.h"
#include "engine/base/LogFile.h"

#include <chrono>

namespace ZembraHost
{
namespace
{
// Log stamps are the host's real time, whatever clock a scenario plays.
Engine::DateTimeOffset RealNow()
{
    double seconds =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    return Engine::DateTimeOffset::FromUnixSeconds(seconds);
}
} // namespace

HostLogging::HostLogging(const std::filesystem::path& dataDir, bool echoToConsole)
    : _file(std::make_unique<Engine::LogFile>(_sinks, Engine::LogFile::DefaultPath(dataDir), RealNow))
{
    if (echoToConsole)
        _console = std::make_unique<Engine::ConsoleLog>(_sinks);
}

HostLogging::~HostLogging() = default;

} // namespace ZembraHost
