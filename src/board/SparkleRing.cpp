/*
 * Restarts every sparkle from the middle and lets parallel tweens of equal length move, shrink,
 * spin and fade it.
 */
#include "board/SparkleRing.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"

#include <cmath>
#include <numbers>

namespace ZembraClicker
{

void SparkleRing::Play(float radius, float seconds, float scale)
{
    const float count = static_cast<float>(Sparkles.size());
    float index = 0.0f;
    for (auto& sparkle : Sparkles)
    {
        // An empty handle still uses up its slot, leaving a gap in the ring. The index is already
        // raised when the reach is chosen, so slot 0 flies the full radius and slot 1 flies 0.72
        // of it. With 8 sparkles slot 1 points at 0.125 + 0.04 = 0.165 of a turn.
        const float turn = index++ / count;
        if (!sparkle)
            continue;
        // Every other sparkle flies a little shorter, so the ring does not read as a circle.
        const float reach = radius * (static_cast<int>(index) % 2 == 0 ? 0.72f : 1.0f);
        const float angle = 2.0f * std::numbers::pi_v<float> * (turn + 0.04f);
        Engine::GameObject& object = sparkle->Object();
        // Tweens left from an earlier Play would otherwise keep overwriting the values reset
        // below.
        Engine::Tweens::KillTweensOf(object);
        object.SetLocalPosition({});
        object.SetLocalScale({scale, scale, 1.0f});
        object.SetLocalRotation(0.0f);
        sparkle->SetColor(sparkle->GetColor().WithAlpha(1.0f));
        Engine::Tweens::LocalMove(object, {std::cos(angle) * reach, std::sin(angle) * reach, 0.0f}, seconds)
            .SetEase(Engine::Ease::OutCubic);
        Engine::Tweens::Scale(object, scale * 0.4f, seconds).SetEase(Engine::Ease::InQuad);
        Engine::Tweens::Rotate(object, 200.0f, seconds).SetEase(Engine::Ease::OutQuad);
        Engine::Tweens::Fade(*sparkle.Get(), 0.0f, seconds).SetEase(Engine::Ease::InQuad);
    }
}

} // namespace ZembraClicker
