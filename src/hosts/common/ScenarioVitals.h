#pragma once
// What a long scenario watches for leaks: the game objects alive in the runtime, the error lines
// logged since the run began and the process's resident memory. The "vitals" op prints them, so a
// soak can compare day after day.
#include "engine/base/LogSinks.h"

#include <nlohmann/json.hpp>

namespace Engine
{
class Runtime;
}

namespace ZembraHost
{

class ScenarioVitals
{
public:
    // Counts errors from now on, beside the host's own sinks.
    ScenarioVitals();
    ScenarioVitals(const ScenarioVitals&) = delete;
    ScenarioVitals& operator=(const ScenarioVitals&) = delete;

    // {"objects": N, "errors": N, "rssKb": N}; objects is 0 while the game is not running.
    nlohmann::json Measure(Engine::Runtime* runtime) const;

private:
    Engine::LogSinks _sinks;
    long long _errors = 0;
};

} // namespace ZembraHost
