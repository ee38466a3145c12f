/*
 * Passes a host's screen, drawing and input calls on to the matching engine service of the runtime
 * it is given. It keeps no state of its own, so each call acts on that runtime alone and the same
 * functions serve a runtime built after a restart.
 */
#include "hosts/common/EngineBridge.h"

#include "engine/input/EventSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Application.h"

namespace ZembraHost::EngineBridge
{

void SetScreen(Engine::Runtime& runtime, Engine::Vec2 screenSize, Engine::Rect safeArea)
{
    // Looked up as a pointer, so a runtime without an application service leaves the call without
    // effect.
    if (auto* application = runtime.GetService<Engine::Application>())
    {
        application->screenSize = screenSize;
        application->safeArea = safeArea;
    }
}

// Fills the caller's list, which stays owned by the caller.
void BuildDrawList(Engine::Runtime& runtime, Engine::DrawList& list)
{
    runtime.Service<Engine::RenderSystem>().Build(list);
}

Engine::Color ClearColor(Engine::Runtime& runtime)
{
    return runtime.Service<Engine::RenderSystem>().ClearColor();
}
void PointerDown(Engine::Runtime& runtime, Engine::Vec2 p)
{
    runtime.Service<Engine::EventSystem>().PointerDown(p);
}
void PointerMove(Engine::Runtime& runtime, Engine::Vec2 p)
{
    runtime.Service<Engine::EventSystem>().PointerMove(p);
}
void PointerUp(Engine::Runtime& runtime, Engine::Vec2 p)
{
    runtime.Service<Engine::EventSystem>().PointerUp(p);
}
void KeyDown(Engine::Runtime& runtime, int key)
{
    runtime.Service<Engine::EventSystem>().KeyDown(key);
}
void KeyUp(Engine::Runtime& runtime, int key)
{
    runtime.Service<Engine::EventSystem>().KeyUp(key);
}
void Scroll(Engine::Runtime& runtime, Engine::Vec2 p, Engine::Vec2 notches)
{
    runtime.Service<Engine::EventSystem>().Scroll(p, notches);
}
// The event system's answer is returned unchanged, so the host can decide what to do when nothing
// took the request.
bool Back(Engine::Runtime& runtime)
{
    return runtime.Service<Engine::EventSystem>().RequestBack();
}

} // namespace ZembraHost::EngineBridge
