#pragma once
// Analytics kept on the device: every event becomes one JSON line of analytics.jsonl in the
// persistent data folder, {"time": …, "event": …, "parameters": {…}}, with the engine clock's
// UTC time, so a session can be checked afterwards line by line.
#include "engine/platform/IAnalytics.h"

#include <filesystem>
#include <fstream>

namespace Engine
{

class Runtime;

class LocalAnalytics final : public IAnalytics
{
public:
    // Writes into the Application's persistent data folder (the working folder without one).
    explicit LocalAnalytics(Runtime& runtime);

    void LogEvent(const std::string& name,
                  const nlohmann::json& parameters = nlohmann::json::object()) override;
    const std::filesystem::path& Path() const { return _path; }

private:
    Runtime& _runtime;
    std::filesystem::path _path;
    std::ofstream _stream;
};

} // namespace Engine
