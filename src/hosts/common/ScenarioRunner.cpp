/*
 * Maps each scenario operation to calls on the host session, the pointer driver or the engine's
 * automation service. Run plays a whole script, while RunOne lets a host feed operations singly;
 * both go through Execute. Time passes in the game through the frame hook, which gestures and keys
 * also use, so a windowed host shows them as they happen. Results go to the output stream as JSON
 * lines, and remarks start with '#' so a reader can tell them apart.
 */
#include "hosts/common/ScenarioRunner.h"

#include "engine/scene/Automation.h"
#include "hosts/common/EngineBridge.h"
#include "hosts/common/PointerDriver.h"

#include <fmt/format.h>

namespace ZembraHost
{

ScenarioRunner::ScenarioRunner(HostSession& session, std::ostream& output, HostHooks hooks)
    : _session(session), _output(output), _hooks(std::move(hooks))
{
    // Without a hook, a frame just steps the session. The lambda holds this runner's address, so
    // the runner must stay in place while the hook is in use.
    if (!_hooks.frame)
        _hooks.frame = [this](float dt) { _session.Step(dt); };
}

int ScenarioRunner::Run(const ScenarioScript& script, std::ostream& errors)
{
    // Operations before the failing one have already taken effect and are not undone.
    for (const ScenarioOp& op : script.Ops())
    {
        std::string error;
        if (!Execute(op, error))
        {
            errors << ScenarioError{op.line, error}.ToString() << std::endl;
            return 1;
        }
    }
    return 0;
}

bool ScenarioRunner::RequireRunning(std::string& error) const
{
    if (_session.IsRunning())
        return true;
    error = "the game is not running (use \"restart\" after \"quit\" or \"kill\")";
    return false;
}

// Expects an operation that passed ScenarioScript::Validate: members are read without checking
// that they exist or have the right type.
bool ScenarioRunner::Execute(const ScenarioOp& op, std::string& error)
{
    const auto& args = op.args;
    // The operations from here down to the running check also work while the game is stopped, so a
    // script can quit, move the clock and restart.
    if (op.op == "restart")
    {
        _session.Restart();
        return true;
    }
    if (op.op == "advance")
    {
        _session.AdvanceWallClock(args["seconds"].get<double>());
        return true;
    }
    if (op.op == "clock")
    {
        // Both members may be given together. A date that does not parse returns before the offset
        // is touched, so a failed operation changes neither.
        if (args.contains("utc"))
        {
            auto utc = Engine::DateTimeOffset::Parse(args["utc"].get<std::string>());
            if (!utc)
            {
                error = "member \"utc\" is not an ISO 8601 date-time";
                return false;
            }
            _session.SetWallClock(*utc);
        }
        if (args.contains("offsetMinutes"))
            _session.SetLocalOffsetMinutes(args["offsetMinutes"].get<int>());
        return true;
    }
    if (op.op == "log")
    {
        _output << "# " << args["message"].get<std::string>() << std::endl;
        return true;
    }
    if (!RequireRunning(error))
        return false;

    if (op.op == "frames")
    {
        long long count = args.value("count", 1LL);
        float dt = args.value("dt", 1.0f / 60.0f);
        // The session is checked before each frame because a frame may end the game; the remaining
        // frames are then dropped and the operation still succeeds.
        for (long long i = 0; i < count && _session.IsRunning(); ++i)
            _hooks.frame(dt);
        return true;
    }
    if (op.op == "tap" || op.op == "drag" || op.op == "release")
    {
        // A driver per operation is enough, since it keeps no gesture state between calls.
        PointerDriver driver(_session.GetRuntime(), _hooks.frame);
        if (op.op == "tap")
            return driver.Tap(args["target"].get<std::string>(), error);
        if (op.op == "release")
            return driver.Release(error);
        return driver.Drag(args["from"].get<std::string>(), args["to"].get<std::string>(),
                           args.value("release", true), error);
    }
    if (op.op == "wheel")
    {
        PointerDriver driver(_session.GetRuntime(), _hooks.frame);
        return driver.Wheel(args["target"].get<std::string>(), args["amount"].get<float>(), error);
    }
    if (op.op == "key")
    {
        std::string name = args["name"].get<std::string>();
        if (name == "F11")
        {
            if (_hooks.toggleFullScreen)
                _hooks.toggleFullScreen();
            else
                _output << "# F11 skipped: this host has no window" << std::endl;
        }
        else
            EngineBridge::Back(_session.GetRuntime());
        // Runs one frame so the game handles the key before the next operation looks at the
        // result.
        _hooks.frame(1.0f / 60.0f);
        return true;
    }
    if (op.op == "pause" || op.op == "resume")
    {
        _session.Pause(op.op == "pause");
        return true;
    }
    if (op.op == "focus")
    {
        _session.Focus(args["value"].get<bool>());
        return true;
    }
    if (op.op == "quit")
    {
        _session.Quit();
        return true;
    }
    if (op.op == "kill")
    {
        _session.Kill();
        return true;
    }
    if (op.op == "ad")
    {
        auto& automation = _session.GetRuntime().Service<Engine::Automation>();
        automation.scriptedAdResults.push_back(args["result"].get<std::string>());
        return true;
    }
    if (op.op == "dev")
    {
        auto& automation = _session.GetRuntime().Service<Engine::Automation>();
        // The whole object is passed along, so a command can read further members of its own from
        // the same line.
        if (auto failure = automation.RunCommand(args["command"].get<std::string>(), args))
        {
            error = *failure;
            return false;
        }
        return true;
    }
    if (op.op == "state")
    {
        _output << _session.GetRuntime().Service<Engine::Automation>().DescribeState().dump() << std::endl;
        return true;
    }
    if (op.op == "vitals")
    {
        _output << nlohmann::json{{"vitals",
                                   _vitals.Measure(_session.IsRunning() ? &_session.GetRuntime() : nullptr)}}
                       .dump()
                << std::endl;
        return true;
    }
    if (op.op == "screenshot")
    {
        // Skipping counts as success, which lets the same script run on a host that draws nothing.
        if (!_hooks.screenshot)
        {
            _output << "# screenshot skipped: this host draws nothing" << std::endl;
            return true;
        }
        return _hooks.screenshot(args["path"].get<std::string>(), error);
    }
    error = fmt::format("unknown op \"{}\"", op.op);
    return false;
}

} // namespace ZembraHost
