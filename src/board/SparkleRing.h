#pragma once
// A handful of sparkles that shoot out from the middle in a ring, spin and fade: the glitter
// of a merge burst and of a loot box popping open. The sparkles are its children.
#include "engine/base/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ZembraClicker
{

class SparkleRing : public Engine::Component
{
public:
    std::vector<Engine::Handle<Engine::SpriteRenderer>> Sparkles;

    // Out to `radius` world units in `seconds`, each sparkle starting at `scale`.
    void Play(float radius, float seconds, float scale);
};

} // namespace ZembraClicker
