/*
 * Plays the pop of a box by laying a ghost sprite over its place, swelling and fading it, and
 * setting off the sparkles.
 */
#include "board/LootBoxPopEffect.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

void LootBoxPopEffect::Play(const Engine::Sprite& box, Engine::Vec3 localPosition, Engine::Vec3 localScale)
{
    Object().SetActive(true);
    Object().SetLocalPosition(localPosition);
    if (Ghost)
    {
        Engine::GameObject& ghost = Ghost->Object();
        // A replay within Seconds would otherwise leave the old scale and fade tweens fighting the
        // values set below.
        Engine::Tweens::KillTweensOf(ghost);
        Ghost->SetSprite(box);
        ghost.SetLocalScale(localScale);
        Ghost->SetColor(Ghost->GetColor().WithAlpha(GhostStartAlpha));
        Engine::Tweens::Scale(ghost, localScale * GhostSwell, Seconds).SetEase(Engine::Ease::OutQuad);
        Engine::Tweens::Fade(*Ghost.Get(), 0.0f, Seconds).SetEase(Engine::Ease::OutQuad);
    }
    if (Sparkles)
        Sparkles->Play(SparkleRadius, SparkleSeconds, SparkleScale);
}

} // namespace ZembraClicker
