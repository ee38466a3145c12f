/*
 * Gathers the figures for the "vitals" operation. Errors are counted by a log sink as they arrive,
 * while objects and memory are read afresh at each Measure call, so a missing runtime affects just
 * the object count.
 */
#include "hosts/common/ScenarioVitals.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace ZembraHost
{

namespace
{
long long CountTree(const Engine::GameObject& object)
{
    // Starts at 1 for the object itself, then adds each child's subtree; a childless object counts
    // as 1.
    long long count = 1;
    for (const Engine::GameObject* child : object.Children())
        count += CountTree(*child);
    return count;
}

long long CountScene(const Engine::Scene* scene)
{
    long long count = 0;
    if (scene)
        for (const Engine::GameObject* root : scene->Roots())
            count += CountTree(*root);
    return count;
}

// Linux only; elsewhere the soak compares objects and errors alone.
long long ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
        {
            // Skips the six characters of "VmRSS:"; the stream passes over the padding and stops
            // at the unit, so "VmRSS:   5120 kB" gives 5120.
            std::istringstream fields(line.substr(6));
            long long kilobytes = 0;
            fields >> kilobytes;
            return kilobytes;
        }
    return 0;
}
} // namespace

ScenarioVitals::ScenarioVitals()
{
    // The sink holds this object's address, which a copy would not update; hence the deleted copy
    // operations.
    _sinks.Add(
        [this](Engine::LogLevel level, std::string_view)
        {
            if (level == Engine::LogLevel::Error)
                ++_errors;
        });
}

nlohmann::json ScenarioVitals::Measure(Engine::Runtime* runtime) const
{
    long long objects = 0;
    if (runtime)
        objects = CountScene(runtime->ActiveScene()) + CountScene(&runtime->PersistentScene());
    return {{"objects", objects}, {"errors", _errors}, {"rssKb", ResidentKilobytes()}};
}

} // namespace ZembraHost
