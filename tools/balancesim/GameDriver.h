#pragma once
// The whole game in a headless host, driven only by scenario operations (frames, taps, drags,
// the clock, restarts), exactly as a scenario file would drive it. It counts the game time
// that passes and reads the state line back as JSON, so a scripted player can decide its next
// move from what the game says rather than from a model of it.
#include "hosts/common/HostLogging.h"
#include "hosts/common/HostSession.h"
#include "hosts/common/ScenarioRunner.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace BalanceSim
{

class GameDriver
{
public:
    // start is the wall clock the game first opens at (ISO 8601, UTC).
    GameDriver(const std::filesystem::path& dataDir, const std::filesystem::path& contentDir,
               const std::string& start);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Runs one scenario operation; false with the reason when it is malformed or fails.
    bool Run(const nlohmann::json& op, std::string& error);
    // Runs one operation and ignores a failure (the caller looks at the state afterwards).
    bool TryRun(const nlohmann::json& op);
    // The state line the game prints now.
    nlohmann::json State();
    void Wait(double seconds, double step);

    bool IsRunning() const { return _session->IsRunning(); }
    // Seconds of game time since the driver started: frames and clock jumps both count.
    double Elapsed() const { return _elapsed; }
    // Seconds the game ran frames (the player had it open).
    double FrameSeconds() const { return _frameSeconds; }
    long long Frames() const { return _frames; }
    // Moves the wall clock to start + seconds (never backwards).
    bool SetClockTo(double seconds, std::string& error);

private:
    std::string _start;
    ZembraHost::HostLogging _logging;
    std::unique_ptr<ZembraHost::HostSession> _session;
    std::ostringstream _output;
    std::unique_ptr<ZembraHost::ScenarioRunner> _runner;
    double _elapsed = 0.0;
    double _frameSeconds = 0.0;
    long long _frames = 0;
};

} // namespace BalanceSim
