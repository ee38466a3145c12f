#pragma once
// A loot box popping open: a ghost of the box swells and fades where the box stood while a few
// sparkles fly out, so the creature seems to burst out of it. The box itself is hidden at once.
#include "board/SparkleRing.h"
#include "engine/base/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class LootBoxPopEffect : public Engine::Component
{
public:
    static constexpr float Seconds = 0.25f;
    static constexpr float SparkleSeconds = 0.45f;
    static constexpr float GhostStartAlpha = 0.9f;
    static constexpr float GhostSwell = 1.45f;
    // World units the sparkles fly out, and their starting scale.
    static constexpr float SparkleRadius = 1.1f;
    static constexpr float SparkleScale = 0.7f;

    Engine::Handle<Engine::SpriteRenderer> Ghost;
    Engine::Handle<SparkleRing> Sparkles;

    // Pops a box showing `box`, standing at `localPosition` (under the item) and `localScale`.
    void Play(const Engine::Sprite& box, Engine::Vec3 localPosition, Engine::Vec3 localScale);
};

} // namespace ZembraClicker
