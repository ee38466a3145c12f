#pragma once
// The browser host's C++ half: one game session in the page, stepped by the page's animation
// frames, drawn by the page from the encoded draw list, fed the page's pointer as the one
// pointer the engine knows. In scenario mode it plays a script one operation at a time, so the
// page can wait for its pictures between operations.
#include "engine/render/DrawList.h"
#include "hosts/common/HostLogging.h"
#include "hosts/common/HostSession.h"
#include "hosts/common/ScenarioRunner.h"
#include "hosts/common/ScenarioScript.h"
#include "hosts/web/WebDrawListEncoder.h"

#include <memory>
#include <optional>
#include <sstream>
#include <string>

namespace ZembraHost
{

class WebHost
{
public:
    // A scenario run plays on the scripted clock; a player's run on the real one.
    WebHost(std::filesystem::path dataDir, bool scenarioMode);
    ~WebHost();
    WebHost(const WebHost&) = delete;
    WebHost& operator=(const WebHost&) = delete;

    void SetScreen(Engine::Vec2 size, Engine::Rect safeArea);
    // Steps the game; true when the picture changed (or force) and the page should draw it.
    bool Frame(float dt, bool force);
    // Encodes the current frame without stepping (for a screenshot).
    void EncodeCurrent();
    const WebDrawListEncoder& Encoded() const { return _encoder; }
    Engine::Color ClearColor();

    enum class PointerPhase
    {
        Down = 0,
        Move = 1,
        Up = 2
    };
    void Pointer(PointerPhase phase, Engine::Vec2 screenPosition);
    // The browser's back gesture; false when nothing on screen wanted it (the page may leave).
    bool Back();
    void Pause(bool paused);
    void Focus(bool focused);
    void Quit();
    bool IsRunning() const { return _session->IsRunning(); }
    std::string DescribeState();
    // Where a control (as scenarios name them) is on screen, for a real finger to find it.
    std::optional<Engine::Vec2> ControlPoint(const std::string& control, std::string& error);

    // Parses a whole script; the number of operations, or -1 with the errors in LastError().
    int LoadScenario(const std::string& text);
    // Runs operation index; false with the reason (naming its line) in LastError().
    bool RunScenarioOp(int index);
    // What the run printed since the last call (state lines, comments).
    std::string TakeScenarioOutput();
    // The path a screenshot op asked for since the last call, or empty.
    std::string TakeScreenshotRequest();
    const std::string& LastError() const { return _lastError; }

private:
    std::filesystem::path _dataDir;
    std::unique_ptr<HostLogging> _logging;
    std::unique_ptr<HostSession> _session;
    Engine::DrawList _drawList;
    WebDrawListEncoder _encoder;
    std::size_t _lastFingerprint = 0;
    Engine::Vec2 _screenSize{1080.0f, 1920.0f};
    Engine::Rect _safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    ScenarioScript _script;
    std::unique_ptr<ScenarioRunner> _runner;
    std::ostringstream _scenarioOutput;
    std::string _pendingScreenshot;
    std::string _lastError;
};

} // namespace ZembraHost
