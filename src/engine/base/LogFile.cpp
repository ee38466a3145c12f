/*
 * Appends time-stamped log lines to a file and rotates it by size. The constructor registers a
 * sink that forwards to Write, which calls Rotate before a line that would pass the limit. The
 * size is counted in memory, so Write and Rotate must keep it in step with the file.
 */
#include "engine/base/LogFile.h"

#include <fmt/format.h>

namespace Engine
{

LogFile::LogFile(LogSinks& sinks, std::filesystem::path file, std::function<DateTimeOffset()> now,
                 std::uintmax_t maxBytes, int keptFiles)
    : _sinks(sinks), _path(std::move(file)), _now(std::move(now)),
      _maxBytes(std::max(maxBytes, SmallestMaxBytes)), _keptFiles(std::max(0, keptFiles))
{
    std::error_code ec;
    if (_path.has_parent_path())
        std::filesystem::create_directories(_path.parent_path(), ec);
    // Text from earlier runs counts towards the limit.
    _size = std::filesystem::exists(_path, ec) ? std::filesystem::file_size(_path, ec) : 0;
    if (ec)
        _size = 0;
    _stream.open(_path, std::ios::app | std::ios::binary);
    _sink = _sinks.Add([this](LogLevel level, std::string_view message) { Write(level, message); });
}

LogFile::~LogFile()
{
    _sinks.Remove(_sink);
}

std::filesystem::path LogFile::DefaultPath(const std::filesystem::path& dataFolder)
{
    return dataFolder / "logs" / "zembra.log";
}

void LogFile::Write(LogLevel level, std::string_view message)
{
    std::string line = fmt::format("[{0}] {1}: {2}\n", _now ? _now().ToString() : std::string("-"),
                                   LogLevelName(level), message);
    // An empty file is never rotated, so a line longer than the limit is still written whole.
    if (_size > 0 && _size + line.size() > _maxBytes)
        Rotate();
    if (!_stream.is_open())
        return;
    _stream << line;
    _stream.flush();
    _size += line.size();
}

void LogFile::Rotate()
{
    // The stream must be closed before it can be opened again below.
    _stream.close();
    std::error_code ec;
    auto numbered = [this](int n)
    {
        std::filesystem::path path = _path;
        path += fmt::format(".{0}", n);
        return path;
    };
    if (_keptFiles == 0)
        std::filesystem::remove(_path, ec);
    else
    {
        std::filesystem::remove(numbered(_keptFiles), ec);
        // Goes from the oldest down so each target name is free: with 3 kept, .2 becomes .3, then
        // .1 becomes .2.
        for (int n = _keptFiles - 1; n >= 1; --n)
            if (std::filesystem::exists(numbered(n), ec))
                std::filesystem::rename(numbered(n), numbered(n + 1), ec);
        std::filesystem::rename(_path, numbered(1), ec);
    }
    _stream.open(_path, std::ios::trunc | std::ios::binary);
    _size = 0;
}

} // namespace Engine
