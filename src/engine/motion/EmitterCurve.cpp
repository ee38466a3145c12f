/*
 * Holds a curve as time and value pairs, sorted by time on construction, and interpolates linearly
 * between neighbours. Times outside the keys take the nearest end value.
 */
#include "engine/motion/EmitterCurve.h"

#include <algorithm>

namespace Engine
{

EmitterCurve::EmitterCurve(std::vector<std::pair<float, float>> keys, float fallback)
    : _keys(std::move(keys)), _fallback(fallback)
{
    std::sort(_keys.begin(), _keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

EmitterCurve EmitterCurve::FromJson(const nlohmann::json& keys, float fallback)
{
    std::vector<std::pair<float, float>> read;
    // Entries that are not a pair of numbers are skipped; with none left, Evaluate returns the
    // fallback.
    if (keys.is_array())
        for (const auto& key : keys)
            if (key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number())
                read.emplace_back(key[0].get<float>(), key[1].get<float>());
    return EmitterCurve(std::move(read), fallback);
}

float EmitterCurve::Evaluate(float t) const
{
    if (_keys.empty())
        return _fallback;
    if (t <= _keys.front().first)
        return _keys.front().second;
    if (t >= _keys.back().first)
        return _keys.back().second;
    // The range checks above guarantee a key on either side of t. Keys (0, 10) and (1, 20) give
    // 12.5 at t = 0.25.
    auto after = std::upper_bound(_keys.begin(), _keys.end(), t,
                                  [](float time, const auto& key) { return time < key.first; });
    auto before = after - 1;
    const float span = after->first - before->first;
    const float f = span > 0.0f ? (t - before->first) / span : 1.0f;
    return before->second + (after->second - before->second) * f;
}

} // namespace Engine
