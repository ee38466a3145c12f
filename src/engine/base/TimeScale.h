#pragma once
// How fast game time runs for tweens and routines (1 = normal, 0 = frozen). Tweens and waits
// marked real-time ignore it, so a pause screen can still animate.
#include "engine/base/EngineService.h"

#include <algorithm>

namespace Engine
{

class Runtime;

class TimeScale : public EngineService
{
public:
    explicit TimeScale(Runtime&) {}
    float Value() const { return _value; }
    void Set(float value) { _value = std::max(0.0f, value); }
    float Scaled(float dt, bool ignoreTimeScale) const { return ignoreTimeScale ? dt : dt * _value; }

private:
    float _value = 1.0f;
};

} // namespace Engine
