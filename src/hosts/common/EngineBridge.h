#pragma once
// The few engine calls a host makes each frame, in one place: building the frame's draw list
// and delivering pointer and key input in screen pixels.
#include "engine/render/DrawList.h"
#include "engine/scene/Runtime.h"

namespace ZembraHost::EngineBridge
{

void SetScreen(Engine::Runtime& runtime, Engine::Vec2 screenSize, Engine::Rect safeArea);
void BuildDrawList(Engine::Runtime& runtime, Engine::DrawList& list);
Engine::Color ClearColor(Engine::Runtime& runtime);
void PointerDown(Engine::Runtime& runtime, Engine::Vec2 screenPosition);
void PointerMove(Engine::Runtime& runtime, Engine::Vec2 screenPosition);
void PointerUp(Engine::Runtime& runtime, Engine::Vec2 screenPosition);
void KeyDown(Engine::Runtime& runtime, int key);
void KeyUp(Engine::Runtime& runtime, int key);

} // namespace ZembraHost::EngineBridge
