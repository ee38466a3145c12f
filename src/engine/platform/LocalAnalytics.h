#pragma once
// Analytics kept on the device: every event becomes one JSON line of analytics.jsonl in the
// persistent data folder, {"time": …, "session": …, "event": …, "parameters": {…}}, with the engine
// clock's UTC time and an id drawn once per run, so a session can be checked afterwards line by
// line. The file never grows past a cap: a line that would carry it over moves the file aside to
// analytics.1.jsonl (replacing the one before) and starts a new one, so at most twice the cap stays.
#include "engine/platform/IAnalytics.h"

#include <cstdint>
#include <filesystem>
#include <fstream>

namespace Engine
{

class Runtime;

class LocalAnalytics final : public IAnalytics
{
public:
    static constexpr std::uintmax_t DefaultCapBytes = std::uintmax_t{4} * 1024u * 1024u;

    // Writes into the Application's persistent data folder (the working folder without one).
    explicit LocalAnalytics(Runtime& runtime, std::uintmax_t capBytes = DefaultCapBytes);

    void LogEvent(const std::string& name,
                  const nlohmann::json& parameters = nlohmann::json::object()) override;
    const std::filesystem::path& Path() const { return _path; }
    // The file the previous lines moved to when the cap was reached.
    std::filesystem::path RotatedPath() const;
    const std::string& SessionId() const { return _sessionId; }

private:
    void Open();
    void RotateIfFull(std::uintmax_t nextLineBytes);

    Runtime& _runtime;
    std::filesystem::path _path;
    std::ofstream _stream;
    std::uintmax_t _capBytes;
    std::uintmax_t _size = 0;
    std::string _sessionId;
};

} // namespace Engine
