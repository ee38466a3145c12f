/*
 * Plays the whole burst each time the object is enabled, resetting every part to its start before
 * tweening it, so one object can be shown again and again. With ReducedMotion the fans are
 * switched off and the sparkles skipped, leaving only the flash.
 */
#include "board/MergeBurstEffect.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

void MergeBurstEffect::OnEnable()
{
    struct Fan
    {
        Engine::Handle<Engine::SpriteRenderer>& renderer;
        float from;
        float to;
        float turn;
    };
    for (const Fan& fan : {Fan{Rays, 0.12f, 0.55f, 45.0f}, Fan{InnerRays, 0.1f, 0.38f, -60.0f}})
    {
        if (!fan.renderer)
            continue;
        Engine::GameObject& object = fan.renderer->Object();
        if (ReducedMotion)
        {
            object.SetActive(false);
            continue;
        }
        // An earlier enable with ReducedMotion may have switched this fan off.
        object.SetActive(true);
        Engine::Tweens::KillTweensOf(object);
        object.SetLocalScale({fan.from, fan.from, 1.0f});
        object.SetLocalRotation(0.0f);
        fan.renderer->SetColor(fan.renderer->GetColor().WithAlpha(1.0f));
        Engine::Tweens::Scale(object, fan.to, SwellSeconds).SetEase(Engine::Ease::OutBack);
        Engine::Tweens::Rotate(object, fan.turn, SwellSeconds + FadeSeconds).SetEase(Engine::Ease::OutSine);
        // The fade begins when the swell ends, at 0.35 seconds, and takes 0.6, so the fan vanishes
        // at 0.95, just as its turn finishes.
        Engine::Tweens::Fade(*fan.renderer.Get(), 0.0f, FadeSeconds)
            .SetDelay(SwellSeconds)
            .SetEase(Engine::Ease::InQuad);
    }
    if (Flash)
    {
        Engine::GameObject& object = Flash->Object();
        Engine::Tweens::KillTweensOf(object);
        object.SetLocalScale({FlashStartScale, FlashStartScale, 1.0f});
        Flash->SetColor(Flash->GetColor().WithAlpha(FlashStartAlpha));
        Engine::Tweens::Scale(object, FlashEndScale, FlashSeconds).SetEase(Engine::Ease::OutQuad);
        Engine::Tweens::Fade(*Flash.Get(), 0.0f, FlashSeconds).SetEase(Engine::Ease::InQuad);
    }
    if (Sparkles && !ReducedMotion)
        Sparkles->Play(SparkleRadius, SparkleSeconds, SparkleScale);
}

} // namespace ZembraClicker
