#pragma once
// A loot box popping open: a ghost of the box swells and fades where the box stood while a few
// sparkles fly out, so the creature seems to burst out of it. The box itself is hidden at once.
#include "board/SparkleRing.h"
#include "engine/scene/Component.h"
#include "engine/base/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace ZembraClicker
{

class LootBoxPopEffect : public Engine::Component
{
public:
    static constexpr float Seconds = 0.25f;
    static constexpr float SparkleSeconds = 0.45f;

    Engine::Handle<Engine::SpriteRenderer> Ghost;
    Engine::Handle<SparkleRing> Sparkles;

    // Pops a box showing `box`, standing at `localPosition` (under the item) and `localScale`.
    void Play(const Engine::Sprite& box, Engine::Vec3 localPosition, Engine::Vec3 localScale);
};

} // namespace ZembraClicker
