/*
 * Both entry points share one helper that shrinks the element and returns the tween that grows it
 * back.
 */
#include "ui/UiAnimations.h"

#include "engine/motion/Tweens.h"

namespace ZembraClicker
{

namespace
{
Engine::Tween PopIn(float time, Engine::GameObject& element)
{
    const Engine::Vec3 scale = element.LocalScale();
    // The shrink happens when the tween is built, not when it plays. The scale read above is the
    // one restored, so the element must be at full size on entry: 2 drops to 0.2 and returns to 2.
    element.SetLocalScale({scale.x * 0.1f, scale.y * 0.1f, scale.z});
    return Engine::Tweens::Scale(element, scale, time).SetEase(Engine::Ease::OutBack);
}
} // namespace

void UiAnimations::AddPopInElementToSequence(float time, Engine::Sequence& sequence,
                                             Engine::GameObject& element)
{
    sequence.Append(PopIn(time, element));
}

void UiAnimations::JoinPopInElementToSequence(float time, Engine::Sequence& sequence,
                                              Engine::GameObject& element)
{
    sequence.Join(PopIn(time, element));
}

} // namespace ZembraClicker
