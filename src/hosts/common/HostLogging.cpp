#include "hosts/common/HostLogging.h"

#include "engine/Log.h"

#include <fstream>
#include <iostream>
#include <memory>

namespace ZembraHost
{

HostLogging::HostLogging(const std::filesystem::path& dataDir, bool echoToConsole)
{
    std::error_code ec;
    std::filesystem::create_directories(dataDir / "logs", ec);
    auto file = std::make_shared<std::ofstream>(dataDir / "logs" / "zembra.log", std::ios::app);
    if (*file)
        _fileSink = Engine::Log::AddSink([file](Engine::LogLevel level, std::string_view message) {
            *file << Engine::LogLevelName(level) << ": " << message << '\n';
            file->flush();
        });
    if (echoToConsole)
        _consoleSink = Engine::Log::AddSink([](Engine::LogLevel level, std::string_view message) {
            std::cerr << Engine::LogLevelName(level) << ": " << message << '\n';
        });
}

HostLogging::~HostLogging()
{
    if (_fileSink)
        Engine::Log::RemoveSink(_fileSink);
    if (_consoleSink)
        Engine::Log::RemoveSink(_consoleSink);
}

} // namespace ZembraHost
