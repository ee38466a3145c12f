/*
 * Builds ready-made tweens for common object properties by pairing a getter and a setter and
 * handing them to the runtime's TweenManager. The lambdas for objects capture a handle rather than
 * a reference and test it on every call, and the tween is also bound to the object, so it stops
 * once the object is destroyed. Start values are read when the tween starts, not when it is
 * created, so a delayed move begins wherever the object is by then. Punches use their own shape
 * around the start value instead of travelling to an end.
 */
#include "engine/motion/Tweens.h"

#include <cmath>

namespace Engine
{
namespace
{
// Binding the target here is what lets KillTweensOf find these tweens by their object.
template <typename V>
Tween ObjectTween(GameObject& object, std::function<V()> getter, std::function<void(const V&)> setter, V to,
                  float duration)
{
    return Tweens::To<V>(object.GetRuntime(), std::move(getter), std::move(setter), to, duration)
        .SetTarget(object.GetHandle());
}

// The punch vector is passed as the tween's end value, but the shape uses it as a strength: the
// value shown is the start plus punch times the curve. A relative setting would add the start to
// that strength.
Tween Punch(GameObject& object, bool scale, Vec3 punch, float duration, int vibrato, float elasticity)
{
    Handle<GameObject> handle = object.GetHandle();
    auto& manager = object.GetRuntime().Service<TweenManager>();
    auto core = std::make_shared<Tweener<Vec3>>(
        manager,
        [handle, scale]
        { return handle ? (scale ? handle->LocalScale() : handle->LocalPosition()) : Vec3{}; },
        [handle, scale](const Vec3& v)
        {
            if (!handle)
                return;
            if (scale)
                handle->SetLocalScale(v);
            else
                handle->SetLocalPosition(v);
        },
        punch, duration);
    vibrato = std::max(0, vibrato);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    core->SetShape([vibrato, elasticity](const Vec3& start, const Vec3& strength, float t)
                   { return start + strength * Tweens::PunchCurve(t, vibrato, elasticity); });
    // The curve needs the plain time fraction; the default OutQuad would squeeze the early swings
    // and stretch the late ones.
    core->ease = Ease::Linear;
    // The manager's shared pointer is what keeps the core alive after return, as the returned
    // handle is weak.
    manager.Add(core);
    return Tween(core).SetTarget(handle);
}
} // namespace

Tween Tweens::Move(GameObject& object, Vec3 worldTo, float duration)
{
    Handle<GameObject> h = object.GetHandle();
    return ObjectTween<Vec3>(
        object, [h] { return h ? h->WorldPosition() : Vec3{}; },
        [h](const Vec3& v)
        {
            if (h)
                h->SetWorldPosition(v);
        },
        worldTo, duration);
}

Tween Tweens::MoveX(GameObject& object, float worldX, float duration)
{
    Handle<GameObject> h = object.GetHandle();
    return ObjectTween<float>(
        object, [h] { return h ? h->WorldPosition().x : 0.0f; },
        [h](const float& x)
        {
            if (!h)
                return;
            // The position is read again at every step and only x is replaced, so a MoveY or
            // another change of the other axes can run at the same time.
            Vec3 p = h->WorldPosition();
            p.x = x;
            h->SetWorldPosition(p);
        },
        worldX, duration);
}

Tween Tweens::MoveY(GameObject& object, float worldY, float duration)
{
    Handle<GameObject> h = object.GetHandle();
    return ObjectTween<float>(
        object, [h] { return h ? h->WorldPosition().y : 0.0f; },
        [h](const float& y)
        {
            if (!h)
                return;
            // As in MoveX, the other axes keep whatever value they have at this step.
            Vec3 p = h->WorldPosition();
            p.y = y;
            h->SetWorldPosition(p);
        },
        worldY, duration);
}

Tween Tweens::LocalMove(GameObject& object, Vec3 to, float duration)
{
    Handle<GameObject> h = object.GetHandle();
    return ObjectTween<Vec3>(
        object, [h] { return h ? h->LocalPosition() : Vec3{}; },
        [h](const Vec3& v)
        {
            if (h)
                h->SetLocalPosition(v);
        },
        to, duration);
}

Tween Tweens::LocalMoveX(GameObject& object, float x, float duration)
{
    Handle<GameObject> h = object.GetHandle();
    return ObjectTween<float>(
        object, [h] { return h ? h->LocalPosition().x : 0.0f; },
        [h](const float& value)
        {
            if (!h)
                return;
            // Only x of the current local position is replaced, which leaves y free for a
            // LocalMoveY running alongside.
            Vec3 p = h->LocalPosition();
            p.x = value;
            h->SetLocalPosition(p);
        },
        x, duration);
}

Tween Tweens::LocalMoveY(GameObject& object, float y, float duration)
{
    Handle<GameObject> h = object.GetHandle();
    return ObjectTween<float>(
        object, [h] { return h ? h->LocalPosition().y : 0.0f; },
        [h](const float& value)
        {
            if (!h)
                return;
            Vec3 p = h->LocalPosition();
            p.y = value;
            h->SetLocalPosition(p);
        },
        y, duration);
}

Tween Tweens::Scale(GameObject& object, Vec3 to, float duration)
{
    Handle<GameObject> h = object.GetHandle();
    // The fallback is one rather than zero, the neutral value for a scale.
    return ObjectTween<Vec3>(
        object, [h] { return h ? h->LocalScale() : Vec3::One(); },
        [h](const Vec3& v)
        {
            if (h)
                h->SetLocalScale(v);
        },
        to, duration);
}

Tween Tweens::Scale(GameObject& object, float uniformTo, float duration)
{
    return Scale(object, Vec3{uniformTo, uniformTo, uniformTo}, duration);
}

Tween Tweens::Rotate(GameObject& object, float degreesTo, float duration)
{
    Handle<GameObject> h = object.GetHandle();
    // Degrees are interpolated as plain numbers, with no search for the shorter way round: from a
    // reading of 350 to a target of 10 the object turns back through 340 degrees.
    return ObjectTween<float>(
        object, [h] { return h ? h->LocalRotation() : 0.0f; },
        [h](const float& degrees)
        {
            if (h)
                h->SetLocalRotation(degrees);
        },
        degreesTo, duration);
}

Tween Tweens::PunchScale(GameObject& object, Vec3 punch, float duration, int vibrato, float elasticity)
{
    // The curve is 0 at the end, so the object returns to the scale it had when the punch started.
    // Starting a second punch while one is running captures the displaced scale as its start.
    return Punch(object, true, punch, duration, vibrato, elasticity);
}

Tween Tweens::PunchPosition(GameObject& object, Vec3 punch, float duration, int vibrato, float elasticity)
{
    return Punch(object, false, punch, duration, vibrato, elasticity);
}

float Tweens::PunchCurve(float t, int vibrato, float elasticity)
{
    // Returns an exact 0 at both ends, where the sine of a rounded multiple of pi could leave a
    // small offset on the object.
    if (t <= 0.0f || t >= 1.0f)
        return 0.0f;
    // vibrato + 1 half swings, each peak smaller than the last; backswings scaled by elasticity.
    int swings = std::max(0, vibrato) + 1;
    // With vibrato 3, elasticity 0.5 and t 0.375 there are 4 swings and the phase is 1.5. That is
    // the middle of swing 1: peak 0.75, shape 1, direction -0.5, so the result is -0.375.
    float phase = t * static_cast<float>(swings);
    // The cap keeps the index within the last swing, so the peak never falls below 1 / swings.
    int swing = std::min(static_cast<int>(phase), swings - 1);
    float peak = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
    float shape = std::fabs(std::sin(Pi * phase));
    // Elasticity 0 flattens the backswings to nothing; 1 gives them their full peak.
    float direction = swing % 2 == 0 ? 1.0f : -std::clamp(elasticity, 0.0f, 1.0f);
    return direction * peak * shape;
}

Tween Tweens::Fade(Runtime& runtime, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                   float alphaTo, float duration)
{
    // Adapts a by-value setter to the const reference a Tweener calls with. The inner test is
    // needed because the wrapper itself is never empty, and calling an empty std::function throws.
    std::function<void(const float&)> setter = [set = std::move(setAlpha)](const float& a)
    {
        if (set)
            set(a);
    };
    // No target is bound here, so whatever the two callbacks capture must outlive the tween,
    // unless the caller sets a target on the returned handle.
    return To<float>(runtime, std::move(getAlpha), std::move(setter), alphaTo, duration);
}

Sequence Tweens::CreateSequence(Runtime& runtime)
{
    auto& manager = runtime.Service<TweenManager>();
    auto core = std::make_shared<SequenceCore>(manager);
    // The sequence is registered while still empty and is filled through the returned handle; the
    // manager holds the owning pointer.
    manager.Add(core);
    return Sequence(core);
}

int Tweens::KillTweensOf(GameObject& object, bool complete)
{
    // Reaches tweens bound to this object; one made by Fade is found only if the caller bound it.
    return object.GetRuntime().Service<TweenManager>().KillTweensOf(object, complete);
}

} // namespace Engine
