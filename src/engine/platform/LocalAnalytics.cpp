#include "engine/platform/LocalAnalytics.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"

namespace Engine
{

LocalAnalytics::LocalAnalytics(Runtime& runtime) : _runtime(runtime)
{
    auto* application = runtime.GetService<Application>();
    std::filesystem::path folder = application ? application->persistentDataPath : std::filesystem::path();
    std::error_code ec;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ec);
    _path = folder / "analytics.jsonl";
    _stream.open(_path, std::ios::app | std::ios::binary);
    if (!_stream)
        Log::Error("Analytics file {0} cannot be opened; events are dropped.", _path.string());
}

void LocalAnalytics::LogEvent(const std::string& name, const nlohmann::json& parameters)
{
    if (!_stream)
        return;
    nlohmann::json line = {{"time", _runtime.GetClock().UtcNow().ToString()},
                           {"event", name},
                           {"parameters", parameters.is_null() ? nlohmann::json::object() : parameters}};
    // Replacement of invalid UTF-8 keeps one bad text from losing the whole line.
    _stream << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    _stream.flush();
}

} // namespace Engine
