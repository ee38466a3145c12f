#pragma once
// A curve over 0..1 given by keys (time, value), read with straight lines between the keys and
// held flat before the first and after the last. Emitters take their easing, scaling and
// distortion from such curves, written in data as [[t, v], …].
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace Engine
{

class EmitterCurve
{
public:
    EmitterCurve() = default;
    // Keys in any order; no keys reads as the constant fallback.
    EmitterCurve(std::vector<std::pair<float, float>> keys, float fallback = 0.0f);
    static EmitterCurve Constant(float value) { return EmitterCurve({}, value); }
    static EmitterCurve Linear() { return EmitterCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}); }
    // [[t, v], …]; anything else reads as the fallback constant.
    static EmitterCurve FromJson(const nlohmann::json& keys, float fallback);

    float Evaluate(float t) const;

private:
    std::vector<std::pair<float, float>> _keys;
    float _fallback = 0.0f;
};

} // namespace Engine
