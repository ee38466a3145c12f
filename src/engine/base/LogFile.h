#pragma once
// The log on disk: every message as "[time] Level: message" appended to one file
// (logs/zembra.log in the persistent data folder). When the file would pass the size limit it
// is rotated — zembra.log becomes zembra.log.1, .1 becomes .2, … and the oldest beyond the
// kept count is deleted — so logs never fill the phone.
#include "engine/base/DateTimeOffset.h"
#include "engine/base/LogSinks.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

namespace Engine
{

class LogFile
{
public:
    static constexpr std::uintmax_t DefaultMaxBytes = 1024 * 1024;
    static constexpr int DefaultKeptFiles = 3;
    // A smaller limit would rotate at nearly every line.
    static constexpr std::uintmax_t SmallestMaxBytes = 256;

    // The file's folder is created; now gives the time stamp of each line. Writes every message
    // of the set of sinks while alive.
    LogFile(LogSinks& sinks, std::filesystem::path file, std::function<DateTimeOffset()> now,
            std::uintmax_t maxBytes = DefaultMaxBytes, int keptFiles = DefaultKeptFiles);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // logs/zembra.log under a data folder.
    static std::filesystem::path DefaultPath(const std::filesystem::path& dataFolder);

    const std::filesystem::path& Path() const { return _path; }
    bool IsOpen() const { return _stream.is_open(); }
    void Write(LogLevel level, std::string_view message);

private:
    void Rotate();

    LogSinks& _sinks;
    std::filesystem::path _path;
    std::function<DateTimeOffset()> _now;
    std::uintmax_t _maxBytes;
    int _keptFiles;
    std::ofstream _stream;
    std::uintmax_t _size = 0;
    int _sink = 0;
};

} // namespace Engine
