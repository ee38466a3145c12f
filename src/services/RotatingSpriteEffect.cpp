/*
 * Starts up to two endless tweens on one image's object and keeps their handles so that they can
 * be stopped on destruction.
 */
#include "services/RotatingSpriteEffect.h"

#include "engine/base/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

void RotatingSpriteEffect::Start()
{
    Engine::Image* target = Sprite1.Get();
    if (!target)
        target = Object().GetComponent<Engine::Image>();
    if (!target)
    {
        Engine::Log::Error(
            "RotatingSpriteEffect can not find and Image Component on the object it attached to.");
        return;
    }
    // With Sprite1 set, this may be another object than the one carrying the component.
    Engine::GameObject& object = target->Object();
    // Incremental loops carry on from where the last one ended: from 0 the defaults go to -30,
    // then -60, a full turn in 12 seconds.
    if (AnimateRotation)
        _rotation = Engine::Tweens::Rotate(object, object.LocalRotation() + RotationAngle, RotationDuration)
                        .SetEase(RotationEase)
                        .SetLoops(-1, Engine::LoopType::Incremental);
    if (AnimateScale)
        _scale = Engine::Tweens::Scale(object, EndScale, ScaleDuration)
                     .SetEase(ScaleEase)
                     .SetLoops(-1, Engine::LoopType::Yoyo);
}

// Both tweens loop without end, so they have to be killed here.
void RotatingSpriteEffect::OnDestroy()
{
    _rotation.Kill();
    _scale.Kill();
}

} // namespace ZembraClicker
