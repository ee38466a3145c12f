/*
 * Appends each event as one JSON line to a size-capped file. Construction creates the folder and
 * opens the file; LogEvent then builds the line, lets RotateIfFull move a full file aside, writes
 * and flushes. Rotation relies on _size, which Open takes from the disk and LogEvent advances, so
 * the file system is not asked for every event.
 */
#include "engine/platform/LocalAnalytics.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"

#include <fmt/format.h>
#include <random>

namespace Engine
{

namespace
{

// Sixteen hex digits: enough that two runs on one device never share an id.
std::string NewSessionId()
{
    std::random_device device;
    // The first draw fills the upper 32 bits and the second the lower 32.
    std::uint64_t value = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return fmt::format("{:016x}", value);
}

} // namespace

LocalAnalytics::LocalAnalytics(Runtime& runtime, std::uintmax_t capBytes)
    : _runtime(runtime), _capBytes(capBytes), _sessionId(NewSessionId())
{
    auto* application = runtime.GetService<Application>();
    std::filesystem::path folder = application ? application->persistentDataPath : std::filesystem::path();
    std::error_code ec;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    _path = folder / "analytics.jsonl";
    Open();
}

std::filesystem::path LocalAnalytics::RotatedPath() const
{
    return _path.parent_path() / "analytics.1.jsonl";
}

void LocalAnalytics::Open()
{
    std::error_code ec;
    _size = std::filesystem::exists(_path, ec) ? std::filesystem::file_size(_path, ec) : 0;
    if (ec)
        _size = 0;
    // Binary mode keeps the newline a single byte on every platform, so the text.size() added to
    // _size matches what reaches the disk.
    _stream.open(_path, std::ios::app | std::ios::binary);
    if (!_stream)
        Log::Error("Analytics file {0} cannot be opened; events are dropped.", _path.string());
}

void LocalAnalytics::RotateIfFull(std::uintmax_t nextLineBytes)
{
    // With a cap of 100, a file of 90 bytes still takes a line of 10, while one of 11 rotates it
    // first. An empty file takes a line of whatever length, since rotating would not make room.
    if (_size == 0 || _size + nextLineBytes <= _capBytes)
        return;
    _stream.close();
    std::error_code ec;
    std::filesystem::rename(_path, RotatedPath(), ec);
    if (ec)
    {
        // Keeping the cap matters more than the old lines: start the file over.
        Log::Warning("Analytics file {0} cannot be moved aside ({1}); it starts over.", _path.string(),
                     ec.message());
        std::filesystem::remove(_path, ec);
    }
    _stream.clear();
    Open();
}

void LocalAnalytics::LogEvent(const std::string& name, const nlohmann::json& parameters)
{
    nlohmann::json line = {{"time", _runtime.GetClock().UtcNow().ToString()},
                           {"session", _sessionId},
                           {"event", name},
                           {"parameters", parameters.is_null() ? nlohmann::json::object() : parameters}};
    // Replacement of invalid UTF-8 keeps one bad text from losing the whole line.
    const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
    RotateIfFull(text.size());
    if (!_stream)
        return;
    _stream << text;
    _stream.flush();
    _size += text.size();
}

} // namespace Engine
