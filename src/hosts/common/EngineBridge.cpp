#include "hosts/common/EngineBridge.h"

#include "engine/Application.h"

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

void BuildDrawList(Engine::Runtime&, Engine::DrawList& list) { list.Clear(); }
void PointerDown(Engine::Runtime&, Engine::Vec2) {}
void PointerMove(Engine::Runtime&, Engine::Vec2) {}
void PointerUp(Engine::Runtime&, Engine::Vec2) {}
void KeyDown(Engine::Runtime&, int) {}
void KeyUp(Engine::Runtime&, int) {}

} // namespace ZembraHost::EngineBridge
