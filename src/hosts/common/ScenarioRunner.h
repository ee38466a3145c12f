#pragma once
// Plays a parsed scenario against a host session: frames, clock jumps, taps and drags routed
// through the engine's input exactly as a finger would, lifecycle events, scripted ad outcomes,
// state lines and screenshots. The first failing operation stops the run with a message
// naming its line.
#include "hosts/common/HostSession.h"
#include "hosts/common/ScenarioScript.h"
#include "hosts/common/ScenarioVitals.h"

#include <functional>
#include <ostream>
#include <string>

namespace ZembraHost
{

class ScenarioRunner
{
public:
    struct HostHooks
    {
        // Advances one frame of dt seconds (a windowed host also draws and presents it).
        std::function<void(float dt)> frame;
        // Writes a PNG of the current frame; returns false with a reason when it cannot.
        std::function<bool(const std::string& path, std::string& error)> screenshot;
        // Toggles full screen (F11); a host without a window has none.
        std::function<void()> toggleFullScreen;
    };

    ScenarioRunner(HostSession& session, std::ostream& output, HostHooks hooks);

    // 0 when every operation ran, 1 on the first failure (reported on the error stream).
    int Run(const ScenarioScript& script, std::ostream& errors);
    // One operation, for a host that must return to its event loop between operations (the
    // browser); false with the reason when it fails.
    bool RunOne(const ScenarioOp& op, std::string& error) { return Execute(op, error); }

private:
    bool Execute(const ScenarioOp& op, std::string& error);
    bool RequireRunning(std::string& error) const;

    HostSession& _session;
    std::ostream& _output;
    HostHooks _hooks;
    ScenarioVitals _vitals;
};

} // namespace ZembraHost
