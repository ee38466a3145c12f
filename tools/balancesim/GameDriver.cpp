/*
 * Runs the game in a headless session and feeds it scenario operations one at a time, keeping
 * count of the time that passes. Operations go through Run to the scenario runner, whose frame
 * hook steps the session and adds to the counters. The runner prints into a string buffer, from
 * which State reads the answer back as JSON.
 */
#include "GameDriver.h"

#include "app/GameLauncher.h"
#include "engine/base/DateTimeOffset.h"
#include "hosts/common/HeadlessTextMeasurer.h"
#include "hosts/common/ScenarioScript.h"

#include <algorithm>
#include <cmath>

namespace BalanceSim
{

GameDriver::GameDriver(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir,
                       const std::string& start)
    : _start(start), _logging(dataDir, /*echoToConsole=*/false)
{
    ZembraHost::HostSession::Config config;
    config.dataDir = dataDir;
    config.contentDir = contentDir;
    config.scriptedClock = true;
    config.textMeasurerFactory = [] { return std::make_unique<ZembraHost::HeadlessTextMeasurer>(); };
    config.launcher = [](Engine::Runtime& runtime) { ZembraClicker::LaunchGame(runtime); };
    _session = std::make_unique<ZembraHost::HostSession>(std::move(config));
    ZembraHost::ScenarioRunner::HostHooks hooks;
    // Frames the runner asks for pass through this hook, which is where played time is counted.
    hooks.frame = [this](float dt)
    {
        _session->Step(dt);
        _elapsed += dt;
        _frameSeconds += dt;
        ++_frames;
    };
    _runner = std::make_unique<ZembraHost::ScenarioRunner>(*_session, _output, std::move(hooks));
    std::string error;
    // Set before Start, so the game already opens at the requested time.
    Run({{"op", "clock"}, {"utc", start}}, error);
    _session->Start();
}

GameDriver::~GameDriver()
{
    if (_session->IsRunning())
        _session->Quit();
}

bool GameDriver::Run(const nlohmann::json& op, std::string& error)
{
    if (auto problem = ZembraHost::ScenarioScript::Validate(op))
    {
        error = *problem;
        return false;
    }
    ZembraHost::ScenarioOp parsed;
    parsed.op = op.at("op").get<std::string>();
    parsed.args = op;
    return _runner->RunOne(parsed, error);
}

bool GameDriver::TryRun(const nlohmann::json& op)
{
    std::string ignored;
    return Run(op, ignored);
}

nlohmann::json GameDriver::State()
{
    // Empties the text and resets the stream flags; otherwise the parser would get earlier output
    // together with the new state line and fail.
    _output.str({});
    _output.clear();
    if (!TryRun({{"op", "state"}}))
        return nlohmann::json::object();
    nlohmann::json state = nlohmann::json::parse(_output.str(), nullptr, false);
    return state.is_discarded() ? nlohmann::json::object() : state;
}

void GameDriver::Wait(double seconds, double step)
{
    // Rounds to whole frames and runs at least one: 0.5 seconds at 0.1 make 5 frames.
    const long long count = std::max(1LL, std::llround(seconds / step));
    TryRun({{"op", "frames"}, {"count", count}, {"dt", step}});
}

bool GameDriver::SetClockTo(double seconds, std::string& error)
{
    // Already at or past that instant counts as success, so callers need not check for an overrun.
    if (seconds <= _elapsed)
        return true;
    const auto start = Engine::DateTimeOffset::Parse(_start);
    if (!start)
    {
        error = "the start time is not ISO 8601";
        return false;
    }
    if (!Run({{"op", "clock"}, {"utc", start->AddSeconds(seconds).ToString()}}, error))
        return false;
    // A clock jump runs no frames, so the hook does not count it; frame seconds stay as they are
    // because the game was not being played.
    _elapsed = seconds;
    return true;
}

} // namespace BalanceSim
