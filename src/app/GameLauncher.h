#pragma once
// The game's entry point for a host: registers the game's scenes and app-wide services in a
// runtime and opens the first scene.
#include "engine/scene/Runtime.h"

namespace ZembraClicker
{

void LaunchGame(Engine::Runtime& runtime);

} // namespace ZembraClicker
