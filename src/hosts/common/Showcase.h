#pragma once
// The engine's visual test: a scene that exercises sprites with sorting, texts, buttons, a
// slider, a scroll view with many rows, a draggable sprite dropped on targets, tweens and
// sequences, and an animated skeleton. Uses only the engine.
#include "engine/scene/Runtime.h"

namespace ZembraHost
{

class Showcase
{
public:
    static constexpr int SceneIndex = 100;
    static void Build(Engine::Runtime& runtime);
};

} // namespace ZembraHost
