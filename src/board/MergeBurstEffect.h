#pragma once
// The burst around a freshly merged creature, so a merge reads at a glance: two fans of rays
// that swell behind it while they turn, a white flash in front and a ring of sparkles shooting
// out, all gone within the second the item shows the effect.
#include "board/SparkleRing.h"
#include "engine/base/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class MergeBurstEffect : public Engine::Component
{
public:
    static constexpr float SwellSeconds = 0.35f;
    static constexpr float FadeSeconds = 0.6f;
    static constexpr float FlashSeconds = 0.16f;
    static constexpr float SparkleSeconds = 0.6f;
    // The flash pops from a small star to a big one as it fades.
    static constexpr float FlashStartScale = 0.4f;
    static constexpr float FlashEndScale = 3.2f;
    static constexpr float FlashStartAlpha = 0.85f;
    // World units the sparkles fly out, and their starting scale.
    static constexpr float SparkleRadius = 1.5f;
    static constexpr float SparkleScale = 0.9f;

    Engine::Handle<Engine::SpriteRenderer> Rays;
    Engine::Handle<Engine::SpriteRenderer> InnerRays;
    Engine::Handle<Engine::SpriteRenderer> Flash;
    Engine::Handle<SparkleRing> Sparkles;
    // Reduced motion: no turning rays, a short flash only.
    bool ReducedMotion = false;

protected:
    void OnEnable() override;
};

} // namespace ZembraClicker
