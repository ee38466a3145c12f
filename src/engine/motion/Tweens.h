#pragma once
// Creating tweens. Each call makes a tween that starts playing at the next tween update (after
// its delay) and returns its handle for the fluent settings. Object tweens are bound to their
// object: they stop silently when it is destroyed, and KillTweensOf finds them.
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/Tweener.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <concepts>
#include <functional>

namespace Engine
{

template <typename T>
concept HasGetAlpha = requires(T& t, float a)
{
    {
        t.GetAlpha()
        } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <typename T>
concept HasAlphaProperty = requires(T& t, float a)
{
    {
        t.Alpha()
        } -> std::convertible_to<float>;
    t.SetAlpha(a);
};
template <typename T>
concept HasGetColor = requires(T& t, Color c)
{
    {
        t.GetColor()
        } -> std::convertible_to<Color>;
    t.SetColor(c);
};

class Tweens
{
public:
    // Transform ------------------------------------------------------------------------------
    static Tween Move(GameObject& object, Vec3 worldTo, float duration);
    static Tween MoveX(GameObject& object, float worldX, float duration);
    static Tween MoveY(GameObject& object, float worldY, float duration);
    static Tween LocalMove(GameObject& object, Vec3 to, float duration);
    static Tween LocalMoveX(GameObject& object, float x, float duration);
    static Tween LocalMoveY(GameObject& object, float y, float duration);
    static Tween Scale(GameObject& object, Vec3 to, float duration);
    static Tween Scale(GameObject& object, float uniformTo, float duration);
    // Local z rotation in degrees, straight from the current angle (more than a turn is allowed).
    static Tween Rotate(GameObject& object, float degreesTo, float duration);
    // Shakes the local scale (or position) around its start by up to punch: vibrato swings
    // after the first, each smaller, the backswings scaled by elasticity (0..1). It ends
    // exactly on the start value.
    static Tween PunchScale(GameObject& object, Vec3 punch, float duration, int vibrato = 10,
                            float elasticity = 1.0f);
    static Tween PunchPosition(GameObject& object, Vec3 punch, float duration, int vibrato = 10,
                               float elasticity = 1.0f);
    // The punch's offset at t (0..1) as a fraction of the punch.
    static float PunchCurve(float t, int vibrato, float elasticity);

    // Alpha and colour -----------------------------------------------------------------------
    // Any component with GetAlpha/SetAlpha, Alpha/SetAlpha, or GetColor/SetColor.
    template <typename T>
    requires(HasGetAlpha<T> || HasAlphaProperty<T> || HasGetColor<T>) static Tween
        Fade(T& target, float alphaTo, float duration)
    {
        Handle<T> handle = target.template GetHandle<T>();
        std::function<float()> get;
        std::function<void(float)> set;
        if constexpr (HasGetAlpha<T>)
        {
            get = [handle] { return handle ? static_cast<float>(handle->GetAlpha()) : 0.0f; };
            set = [handle](float a)
            {
                if (handle)
                    handle->SetAlpha(a);
            };
        }
        else if constexpr (HasAlphaProperty<T>)
        {
            get = [handle] { return handle ? static_cast<float>(handle->Alpha()) : 0.0f; };
            set = [handle](float a)
            {
                if (handle)
                    handle->SetAlpha(a);
            };
        }
        else
        {
            get = [handle] { return handle ? Engine::Color(handle->GetColor()).a : 0.0f; };
            set = [handle](float a)
            {
                if (handle)
                    handle->SetColor(Engine::Color(handle->GetColor()).WithAlpha(a));
            };
        }
        return Fade(target.GetRuntime(), get, set, alphaTo, duration).SetTarget(handle);
    }
    // Alpha through a getter/setter pair; bind it with SetTarget so it stops with its owner.
    static Tween Fade(Runtime& runtime, std::function<float()> getAlpha, std::function<void(float)> setAlpha,
                      float alphaTo, float duration);
    template <typename T>
    requires HasGetColor<T>
    static Tween ColorTo(T& target, Engine::Color to, float duration)
    {
        Handle<T> handle = target.template GetHandle<T>();
        return To<Engine::Color>(
                   target.GetRuntime(),
                   [handle] { return handle ? Engine::Color(handle->GetColor()) : Engine::Color{}; },
                   [handle](const Engine::Color& c)
                   {
                       if (handle)
                           handle->SetColor(c);
                   },
                   to, duration)
            .SetTarget(handle);
    }

    // Values ------------------------------------------------------------------------------------
    // V is float, int, Vec3 or Color. From the getter's value when the tween starts.
    template <typename V>
    static Tween To(Runtime& runtime, std::function<V()> getter, std::function<void(const V&)> setter, V to,
                    float duration)
    {
        auto& manager = runtime.Service<TweenManager>();
        auto core = std::make_shared<Tweener<V>>(manager, std::move(getter), std::move(setter), to, duration);
        manager.Add(core);
        return Tween(core);
    }
    // From a fixed value.
    template <typename V>
    static Tween FromTo(Runtime& runtime, V from, V to, float duration, std::function<void(const V&)> setter)
    {
        auto& manager = runtime.Service<TweenManager>();
        auto core = std::make_shared<Tweener<V>>(manager, nullptr, std::move(setter), to, duration);
        core->SetFrom(from);
        manager.Add(core);
        return Tween(core);
    }

    // Sequences and control -------------------------------------------------------------------
    static Sequence CreateSequence(Runtime& runtime);
    static int KillTweensOf(GameObject& object, bool complete = false);
};

} // namespace Engine
