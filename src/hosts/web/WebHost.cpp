/*
 * Owns a game session and puts the page's calls through to it. Each Frame steps the session,
 * builds the draw list, encodes it and compares fingerprints, so the page redraws only when
 * something changed. The session can stop during any step, so methods that need its runtime first
 * ask IsRunning. Scenario scripts drive the same session through a runner, whose screenshot
 * requests wait in _pendingScreenshot until the page collects them.
 */
#include "hosts/web/WebHost.h"

#include "app/GameLauncher.h"
#include "engine/scene/Automation.h"
#include "hosts/common/EngineBridge.h"
#include "hosts/common/PointerDriver.h"
#include "hosts/web/WebAudioDevice.h"
#include "hosts/web/WebFileStore.h"
#include "hosts/web/WebTextMeasurer.h"

#include <emscripten.h>

namespace ZembraHost
{
namespace
{
EM_JS(void, JsOpenUrl, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
} // namespace

WebHost::WebHost(std::filesystem::path dataDir, bool scenarioMode) : _dataDir(std::move(dataDir))
{
    std::error_code ec;
    // The error_code overload reports a failure in ec instead of throwing. The folder comes before
    // the logging, which is given the same path.
    std::filesystem::create_directories(_dataDir, ec);
    _logging = std::make_unique<HostLogging>(_dataDir, false);

    HostSession::Config config;
    config.dataDir = _dataDir;
    config.contentDir = ZEMBRA_CONTENT_DIR;
    config.scriptedClock = scenarioMode;
    config.audioDeviceFactory = [] { return std::make_unique<WebAudioDevice>(); };
    config.textMeasurerFactory = [] { return std::make_unique<WebTextMeasurer>(); };
    config.fileStoreFactory = [] { return std::make_unique<WebFileStore>(); };
    config.configureApplication = [this](Engine::Application& application)
    {
        // Returns true without waiting for an answer: window.open's result does not come back to
        // C++.
        application.urlOpener = [](const std::string& url)
        {
            JsOpenUrl(url.c_str());
            return true;
        };
        application.screenshotTaker = [this](const std::string& path) { _pendingScreenshot = path; };
        // Read when the callback runs, so it passes on the latest SetScreen values, or the 1080 by
        // 1920 defaults if there were none.
        application.screenSize = _screenSize;
        application.safeArea = _safeArea;
    };
    config.launcher = [](Engine::Runtime& runtime) { ZembraClicker::LaunchGame(runtime); };
    _session = std::make_unique<HostSession>(std::move(config));
    _session->Start();
}

WebHost::~WebHost()
{
    // The runner was built on the session, so it goes first, and logging goes last to cover the
    // session's shutdown. Resetting in the body also keeps members declared after the session,
    // such as _pendingScreenshot, alive for its callbacks; by default they would be destroyed
    // before it.
    _runner.reset();
    _session.reset();
    _logging.reset();
}

void WebHost::SetScreen(Engine::Vec2 size, Engine::Rect safeArea)
{
    _screenSize = size;
    _safeArea = safeArea;
    // Forgetting the old fingerprint makes the next Frame report a change even if the commands
    // encode to the same floats.
    _lastFingerprint = 0;
    if (_session->IsRunning())
        EngineBridge::SetScreen(_session->GetRuntime(), size, safeArea);
}

bool WebHost::Frame(float dt, bool force)
{
    if (!_session->IsRunning())
        return false;
    _session->Step(dt);
    // The step itself may have ended the session, so its runtime must not be touched before asking
    // again.
    if (!_session->IsRunning())
        return false;
    EncodeCurrent();
    // Nothing moved: the canvas keeps the last picture.
    if (!force && _encoder.Fingerprint() == _lastFingerprint)
        return false;
    // Remembers only frames the page is told to draw. EncodeCurrent called on its own leaves this
    // value alone, so the comparison stays with the last frame reported here.
    _lastFingerprint = _encoder.Fingerprint();
    return true;
}

void WebHost::EncodeCurrent()
{
    if (!_session->IsRunning())
    {
        // Encoding an empty list clears the last frame's records, so the page does not read a
        // stale picture of a stopped game.
        _drawList.Clear();
        _encoder.Encode(_drawList);
        return;
    }
    EngineBridge::BuildDrawList(_session->GetRuntime(), _drawList);
    _encoder.Encode(_drawList);
}

Engine::Color WebHost::ClearColor()
{
    if (!_session->IsRunning())
        return Engine::Color::Black();
    return EngineBridge::ClearColor(_session->GetRuntime());
}

void WebHost::Pointer(PointerPhase phase, Engine::Vec2 p)
{
    if (!_session->IsRunning())
        return;
    auto& runtime = _session->GetRuntime();
    switch (phase)
    {
    case PointerPhase::Down:
        EngineBridge::PointerDown(runtime, p);
        break;
    case PointerPhase::Move:
        EngineBridge::PointerMove(runtime, p);
        break;
    case PointerPhase::Up:
        EngineBridge::PointerUp(runtime, p);
        break;
    }
}

bool WebHost::Back()
{
    return _session->IsRunning() && EngineBridge::Back(_session->GetRuntime());
}

void WebHost::Pause(bool paused)
{
    _session->Pause(paused);
}
void WebHost::Focus(bool focused)
{
    _session->Focus(focused);
}
void WebHost::Quit()
{
    _session->Quit();
}

std::string WebHost::DescribeState()
{
    if (!_session->IsRunning())
        return "null";
    return _session->GetRuntime().Service<Engine::Automation>().DescribeState().dump();
}

std::optional<Engine::Vec2> WebHost::ControlPoint(const std::string& control, std::string& error)
{
    if (!_session->IsRunning())
    {
        error = "the game is not running";
        return std::nullopt;
    }
    // The driver is handed a way to step the session, so asking for a point may advance the game.
    PointerDriver driver(_session->GetRuntime(), [this](float dt) { _session->Step(dt); });
    return driver.ScreenPointOf(control, error);
}

int WebHost::LoadScenario(const std::string& text)
{
    std::vector<ScenarioError> errors;
    _script = ScenarioScript::ParseText(text, errors);
    _lastError.clear();
    for (const auto& error : errors)
        _lastError += error.ToString() + "\n";
    // An empty but valid script returns 0 operations; only parse errors give -1, with one line for
    // each in _lastError.
    if (!errors.empty())
        return -1;
    ScenarioRunner::HostHooks hooks;
    // Frames only step the game; the page draws when it shows or captures a picture.
    hooks.frame = [this](float dt) { _session->Step(dt); };
    hooks.screenshot = [this](const std::string& path, std::string& error)
    {
        if (!_session->IsRunning())
        {
            error = "nothing to capture: the game is not running";
            return false;
        }
        // Only the path is noted here: the picture is the page's work, so success means the
        // request was accepted, not that an image exists.
        _pendingScreenshot = path;
        return true;
    };
    // The runner writes into _scenarioOutput, the stream TakeScenarioOutput empties. A new one is
    // made for each script that parses.
    _runner = std::make_unique<ScenarioRunner>(*_session, _scenarioOutput, hooks);
    return int(_script.Ops().size());
}

bool WebHost::RunScenarioOp(int index)
{
    if (!_runner || index < 0 || index >= int(_script.Ops().size()))
    {
        _lastError = "no such scenario operation";
        return false;
    }
    const ScenarioOp& op = _script.Ops()[std::size_t(index)];
    std::string error;
    if (_runner->RunOne(op, error))
        return true;
    _lastError = ScenarioError{op.line, error}.ToString();
    return false;
}

std::string WebHost::TakeScenarioOutput()
{
    std::string text = _scenarioOutput.str();
    // str({}) drops the text and clear() resets only the error flags, so both are needed before
    // the stream is used again.
    _scenarioOutput.str({});
    _scenarioOutput.clear();
    return text;
}

std::string WebHost::TakeScreenshotRequest()
{
    // Hands out the path and empties it in one step, so a request is seen once. A second request
    // made before this call replaces the first.
    return std::exchange(_pendingScreenshot, {});
}

} // namespace ZembraHost
