/*
 * Computes easing values from a small set of in curves: Out mirrors a curve and InOut joins it to
 * its mirror, so most variants need no formula of their own. Evaluate clamps the input and picks
 * the curve by enum value, while TryParse and Name convert through a table that has to stay in
 * enum order.
 */
#include "engine/motion/Easing.h"

#include "engine/base/Math.h"

#include <array>
#include <cmath>

namespace Engine
{
namespace
{
constexpr float BackOvershoot = 1.70158f;

// Four parabolas of equal steepness, each shifted to its own low point at 0, 0.75, 0.9375 and
// 0.984375. For t = 0.5 the second applies: t becomes about -0.045 and the result is about 0.766.
float OutBounce(float t)
{
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d)
        return n * t * t;
    if (t < 2.0f / d)
    {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d)
    {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// In-out variants are the in curve on the first half and its mirror on the second.
template <typename In> float InOut(float t, In in)
{
    // With a quadratic in curve, t = 0.75 gives 1 - 0.25 * 0.5 = 0.875.
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}

float InPower(float t, int power)
{
    float result = 1.0f;
    for (int i = 0; i < power; ++i)
        result *= t;
    return result;
}

float InSine(float t)
{
    return 1.0f - std::cos(t * Pi * 0.5f);
}
float InExpo(float t)
{
    // The power alone would give about 0.001 at t = 0, so zero is returned outright to start
    // exactly there.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
}
float InCirc(float t)
{
    // The max keeps the root's argument from going negative should t * t exceed 1.
    return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float InBack(float t)
{
    // Negative until t reaches about 0.63, which is the pull back: t = 0.5 gives about -0.088.
    return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
}
float InElastic(float t)
{
    // The ends are returned outright because the wave leaves a small remainder at t = 0.
    if (t <= 0.0f || t >= 1.0f)
        return t <= 0.0f ? 0.0f : 1.0f;
    constexpr float period = 0.3f;
    // The quarter period shift puts a crest of the growing wave at t = 1.
    return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t - 1.0f - period / 4.0f) * (2.0f * Pi) / period);
}
float InBounce(float t)
{
    return 1.0f - OutBounce(1.0f - t);
}

// Turns the curve half a turn about its centre: a quadratic at t = 0.25 gives 1 - 0.75 * 0.75 =
// 0.4375.
template <typename In> float Out(float t, In in)
{
    return 1.0f - in(1.0f - t);
}

// Entry i must name the enum value i, since both lookups cast between index and enum.
constexpr std::array<std::string_view, 31> Names = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};
} // namespace

float Easing::Evaluate(Ease ease, float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // Binds the exponent, because Out and InOut call their curve with a single argument.
    auto power = [](int p) { return [p](float x) { return InPower(x, p); }; };
    switch (ease)
    {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return InSine(t);
    case Ease::OutSine:
        return Out(t, InSine);
    case Ease::InOutSine:
        return InOut(t, InSine);
    case Ease::InQuad:
        return InPower(t, 2);
    case Ease::OutQuad:
        return Out(t, power(2));
    case Ease::InOutQuad:
        return InOut(t, power(2));
    case Ease::InCubic:
        return InPower(t, 3);
    case Ease::OutCubic:
        return Out(t, power(3));
    case Ease::InOutCubic:
        return InOut(t, power(3));
    case Ease::InQuart:
        return InPower(t, 4);
    case Ease::OutQuart:
        return Out(t, power(4));
    case Ease::InOutQuart:
        return InOut(t, power(4));
    case Ease::InQuint:
        return InPower(t, 5);
    case Ease::OutQuint:
        return Out(t, power(5));
    case Ease::InOutQuint:
        return InOut(t, power(5));
    case Ease::InExpo:
        return InExpo(t);
    case Ease::OutExpo:
        return t >= 1.0f ? 1.0f : Out(t, InExpo);
    case Ease::InOutExpo:
        return InOut(t, InExpo);
    case Ease::InCirc:
        return InCirc(t);
    case Ease::OutCirc:
        return Out(t, InCirc);
    case Ease::InOutCirc:
        return InOut(t, InCirc);
    case Ease::InBack:
        return InBack(t);
    case Ease::OutBack:
        return Out(t, InBack);
    case Ease::InOutBack:
        return InOut(t, InBack);
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return Out(t, InElastic);
    case Ease::InOutElastic:
        return InOut(t, InElastic);
    case Ease::InBounce:
        return InBounce(t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return InOut(t, InBounce);
    }
    // Reached only by a value outside the enumeration, which is then treated as linear.
    return t;
}

bool Easing::TryParse(std::string_view name, Ease& ease)
{
    // The match is exact, including case, and ease is left untouched when nothing matches.
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (Names[i] == name)
        {
            ease = static_cast<Ease>(i);
            return true;
        }
    return false;
}

std::string_view Easing::Name(Ease ease)
{
    auto index = static_cast<std::size_t>(ease);
    return index < Names.size() ? Names[index] : "Linear";
}

} // namespace Engine
