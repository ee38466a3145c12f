#pragma once
// The developer panel of the main scene: a small "DEV" button that opens a sheet of buttons
// (grants, save reset, ad outcomes, worlds, a screenshot) and the on-screen log of the last
// messages. Built only in a run started with --developer; players never see it. Every button
// goes through the same developer commands a scenario runs, so both are validated alike.
#include "app/DebugLogBuffer.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace Engine
{
class Runtime;
class Scene;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class DebugManager;
class UiBuilder;

class DebugPanel : public Engine::Component
{
public:
    // Builds the panel on its own canvas above the main screen.
    static DebugPanel& Build(const UiBuilder& ui, Engine::Scene& scene, DebugManager& debugManager);

    void Toggle();
    const DebugLogBuffer& Log() const { return _log; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RunCommand(const char* command, const nlohmann::json& arguments);
    void RefreshLog();

    Engine::Handle<DebugManager> _debugManager;
    Engine::Handle<Engine::GameObject> _sheet;
    Engine::Handle<Engine::Text> _logText;
    DebugLogBuffer _log;
    bool _logChanged = false;
    int _sinkToken = -1;
    std::vector<Engine::Subscription> _clicks;

    void Update(float dt) override;
};

} // namespace ZembraClicker
