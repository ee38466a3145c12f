#include "hosts/common/EngineBridge.h"

#include "engine/Application.h"
#include "engine/RenderSystem.h"

namespace ZembraHost::EngineBridge
{

void SetScreen(Engine::Runtime& runtime, Engine::Vec2 screenSize, Engine::Rect safeArea)
{
    if (auto* application = runtime.GetService<Engine::Application>())
    {
        application->screenSize = screenSize;
        application->safeArea = safeArea;
    }
}

void BuildDrawList(Engine::Runtime& runtime, Engine::DrawList& list) { runtime.Service<Engine::RenderSystem>().Build(list); }

Engine::Color ClearColor(Engine::Runtime& runtime) { return runtime.Service<Engine::RenderSystem>().ClearColor(); }
void PointerDown(Engine::Runtime&, Engine::Vec2) {}
void PointerMove(Engine::Runtime&, Engine::Vec2) {}
void PointerUp(Engine::Runtime&, Engine::Vec2) {}
void KeyDown(Engine::Runtime&, int) {}
void KeyUp(Engine::Runtime&, int) {}

} // namespace ZembraHost::EngineBridge
