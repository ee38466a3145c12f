#include "board/MergeBurstEffect.h"

#include "engine/GameObject.h"
#include "engine/Tweens.h"

namespace ZembraClicker
{

void MergeBurstEffect::OnEnable()
{
    struct Ring
    {
        Engine::Handle<Engine::SpriteRenderer>& renderer;
        float from;
        float to;
        float delay;
    };
    for (const Ring& ring : {Ring{Back, 0.1f, 0.45f, 0.0f}, Ring{Front, 0.5f, 2.6f, 0.05f}})
    {
        if (!ring.renderer)
            continue;
        Engine::GameObject& object = ring.renderer->Object();
        object.SetLocalScale({ring.from, ring.from, 1.0f});
        Engine::Color color = ring.renderer->GetColor();
        ring.renderer->SetColor(color.WithAlpha(0.9f));
        Engine::Tweens::Scale(object, Engine::Vec3{ring.to, ring.to, 1.0f}, Seconds)
            .SetDelay(ring.delay)
            .SetEase(Engine::Ease::OutCubic);
        Engine::Tweens::Fade(*ring.renderer.Get(), 0.0f, Seconds)
            .SetDelay(ring.delay)
            .SetEase(Engine::Ease::InQuad);
    }
}

} // namespace ZembraClicker
