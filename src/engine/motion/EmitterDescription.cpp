/*
 * Builds an emitter's settings from one JSON object. Each field starts from the struct's default
 * and is replaced only where the data has something usable, then numbers are forced into the
 * ranges the emitter relies on. Number and Curves do the tolerant lookups; FromJson applies them
 * in an order that matters for the particle counts.
 */
#include "engine/motion/EmitterDescription.h"

#include <algorithm>

namespace Engine
{

namespace
{
float Number(const nlohmann::json& value, const char* key, float fallback)
{
    auto it = value.find(key);
    return it != value.end() && it->is_number() ? it->get<float>() : fallback;
}

// One curve per element of the list. A missing, non-array or empty list gives the fallback, and a
// malformed element becomes a constant curve instead of being dropped.
std::vector<EmitterCurve> Curves(const nlohmann::json& value, const char* key,
                                 std::vector<EmitterCurve> fallback, float constant)
{
    auto it = value.find(key);
    if (it == value.end() || !it->is_array() || it->empty())
        return fallback;
    std::vector<EmitterCurve> curves;
    for (const auto& keys : *it)
        curves.push_back(EmitterCurve::FromJson(keys, constant));
    return curves;
}
} // namespace

std::optional<EmitterDescription> EmitterDescription::FromJson(const nlohmann::json& value)
{
    if (!value.is_object())
        return std::nullopt;
    EmitterDescription d;
    d.sprite = value.value("sprite", std::string());
    if (auto it = value.find("size"); it != value.end() && it->is_array() && it->size() == 2 &&
                                      (*it)[0].is_number() && (*it)[1].is_number())
        d.size = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    // A particle must live and the emitter must pause between emissions, or one frame would
    // fill the whole pool.
    d.fullDuration = std::max(0.0f, Number(value, "fullDuration", d.fullDuration));
    // Kept above zero because a particle's progress is its age divided by this.
    d.singleEmitDuration = std::max(0.01f, Number(value, "singleEmitDuration", d.singleEmitDuration));
    d.emissionTimeout = std::max(0.0f, Number(value, "emissionTimeout", d.emissionTimeout));
    d.maxParticles =
        std::clamp(static_cast<int>(Number(value, "maxParticles", static_cast<float>(d.maxParticles))), 1,
                   HardParticleLimit);
    // Bounded by the maxParticles settled just above, so that must be read first: 40 asked with a
    // pool of 16 gives 16.
    d.particlesPerEmission =
        std::clamp(static_cast<int>(Number(value, "particlesPerEmission", 1.0f)), 1, d.maxParticles);
    // A missing member keeps the default curve, but a present, malformed one reads as the constant
    // 1.
    if (value.contains("easing"))
        d.easing = EmitterCurve::FromJson(value["easing"], 1.0f);
    if (value.contains("scaling"))
        d.scaling = EmitterCurve::FromJson(value["scaling"], 1.0f);
    if (value.contains("alpha"))
        d.alpha = EmitterCurve::FromJson(value["alpha"], 1.0f);
    d.distortionX = Curves(value, "distortionX", d.distortionX, 1.0f);
    d.distortionY = Curves(value, "distortionY", d.distortionY, 0.0f);
    d.distortionStrengthX = Number(value, "distortionStrengthX", d.distortionStrengthX);
    d.distortionStrengthY = Number(value, "distortionStrengthY", d.distortionStrengthY);
    d.spread = std::max(0.0f, Number(value, "spread", d.spread));
    if (value.contains("spreadCurve"))
        d.spreadCurve = EmitterCurve::FromJson(value["spreadCurve"], 1.0f);
    return d;
}

} // namespace Engine
