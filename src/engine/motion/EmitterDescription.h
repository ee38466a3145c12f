#pragma once
// What an emitter flies, read from data (one JSON object per emitter): the particle's sprite by
// name and size, how long the emitter emits, how long one particle lives, how often and how many
// it sends out at once, the curves that shape each flight, an optional outward spread for
// bursts, and the most particles it may keep (live and cached together).
//
//   {"sprite": "IconCoin", "size": [90, 90], "fullDuration": 0.4, "singleEmitDuration": 0.6,
//    "emissionTimeout": 0.05, "particlesPerEmission": 1, "maxParticles": 16,
//    "easing": [[0,0],[1,1]], "scaling": [[0,1],[1,1]],
//    "distortionX": [[[0,1],[0.5,1.1],[1,1]]], "distortionY": [[[0,0],[0.5,80],[1,0]]],
//    "distortionStrengthX": 1, "distortionStrengthY": 1,
//    "spread": 0, "spreadCurve": [[0,0],[1,1]], "alpha": [[0,1],[1,1]]}
#include "engine/base/Math.h"
#include "engine/motion/EmitterCurve.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

struct EmitterDescription
{
    // A safety bound whatever the data says: an emitter never holds more particles than this.
    static constexpr int HardParticleLimit = 256;

    std::string sprite;
    Vec2 size{64.0f, 64.0f};
    float fullDuration = 10.0f;
    float singleEmitDuration = 5.0f;
    float emissionTimeout = 0.5f;
    int particlesPerEmission = 1;
    int maxParticles = 32;
    EmitterCurve easing = EmitterCurve::Linear();
    EmitterCurve scaling = EmitterCurve::Constant(1.0f);
    EmitterCurve alpha = EmitterCurve::Constant(1.0f);
    // The X distortion multiplies the distance flown sideways from the start; the Y one adds.
    std::vector<EmitterCurve> distortionX{EmitterCurve::Constant(1.0f)};
    std::vector<EmitterCurve> distortionY{EmitterCurve::Constant(0.0f)};
    float distortionStrengthX = 1.0f;
    float distortionStrengthY = 1.0f;
    // Bursts: each particle also moves out in its own random direction, spread × spreadCurve(t).
    float spread = 0.0f;
    EmitterCurve spreadCurve = EmitterCurve::Linear();

    // Missing members keep the defaults above; counts and durations are kept in sane bounds.
    // Nothing for a value that is not an object.
    static std::optional<EmitterDescription> FromJson(const nlohmann::json& value);
};

} // namespace Engine
