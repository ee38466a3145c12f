#pragma once
// The standard easing curves. Every curve maps 0 to 0 and 1 to 1; back and elastic overshoot
// in between. Tweens and sequences shape their progress through one of these.
#include <string_view>

namespace Engine
{

enum class Ease
{
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce
};

class Easing
{
public:
    // The eased value of t; t is clamped to 0..1 first.
    static float Evaluate(Ease ease, float t);
    // "OutBack", "InOutQuad", … as written in the enumeration; false for an unknown name.
    static bool TryParse(std::string_view name, Ease& ease);
    static std::string_view Name(Ease ease);
};

} // namespace Engine
