#pragma once
// A tween of one value of type T (float, int, Vec3, Color) read through a getter when it
// starts and written through a setter at every step. The shape is a plain interpolation from
// start to end unless a custom shape is given (punches oscillate around the start).
#include "engine/base/Math.h"
#include "engine/motion/TweenCore.h"

#include <cmath>
#include <functional>

namespace Engine
{

namespace TweenValues
{
inline float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}
inline int Lerp(int a, int b, float t)
{
    return static_cast<int>(std::lround(static_cast<float>(a) + static_cast<float>(b - a) * t));
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t)
{
    return Vec3::Lerp(a, b, t);
}
inline Color Lerp(Color a, Color b, float t)
{
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}
inline float Add(float a, float b)
{
    return a + b;
}
inline int Add(int a, int b)
{
    return a + b;
}
inline Vec3 Add(Vec3 a, Vec3 b)
{
    return a + b;
}
inline Color Add(Color a, Color b)
{
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
// (b - a) * k: the change of k whole loops.
inline float Change(float a, float b, int k)
{
    return (b - a) * static_cast<float>(k);
}
inline int Change(int a, int b, int k)
{
    return (b - a) * k;
}
inline Vec3 Change(Vec3 a, Vec3 b, int k)
{
    return (b - a) * static_cast<float>(k);
}
inline Color Change(Color a, Color b, int k)
{
    float f = static_cast<float>(k);
    return {(b.r - a.r) * f, (b.g - a.g) * f, (b.b - a.b) * f, (b.a - a.a) * f};
}
} // namespace TweenValues

template <typename T> class Tweener final : public TweenCore
{
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    // Value at an eased fraction, given the start and end.
    using Shape = std::function<T(const T& start, const T& end, float eased)>;

    Tweener(TweenManager& manager, Getter getter, Setter setter, T end, float duration)
        : TweenCore(manager), _getter(std::move(getter)), _setter(std::move(setter)), _endInput(end),
          _duration(std::max(0.0f, duration))
    {
    }

    float Duration() const override { return _duration; }
    void SetRelative(bool relative) override { _relative = relative; }
    // Starts from this value instead of the getter's.
    void SetFrom(T from)
    {
        _from = from;
        _hasFrom = true;
    }
    void SetShape(Shape shape) { _shape = std::move(shape); }
    const T& StartValue() const { return _start; }
    const T& EndValue() const { return _end; }

protected:
    void Startup() override
    {
        _start = _hasFrom ? _from : (_getter ? _getter() : T{});
        _end = _relative ? TweenValues::Add(_start, _endInput) : _endInput;
    }

    void ApplyPosition(float position, int loopIndex) override
    {
        float fraction = _duration > 0.0f ? position / _duration : 1.0f;
        float eased = Easing::Evaluate(ease, fraction);
        T value = _shape ? _shape(_start, _end, eased) : TweenValues::Lerp(_start, _end, eased);
        if (loopType == LoopType::Incremental && loopIndex > 0 && !_shape)
            value = TweenValues::Add(value, TweenValues::Change(_start, _end, loopIndex));
        if (_setter)
            _setter(value);
    }

    void Rewind() override { ApplyPosition(0.0f, 0); }

private:
    Getter _getter;
    Setter _setter;
    Shape _shape;
    T _endInput;
    T _from{};
    T _start{};
    T _end{};
    float _duration;
    bool _hasFrom = false;
    bool _relative = false;
};

} // namespace Engine
