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
// A wheel turn at a point: notches, y positive away from the player.
void Scroll(Engine::Runtime& runtime, Engine::Vec2 screenPosition, Engine::Vec2 notches);
// Escape, a phone's Back button or a browser's back gesture; never quits the game. True when
// something on screen took it (a window closed, or refused to).
bool Back(Engine::Runtime& runtime);

} // namespace ZembraHost::EngineBridge
