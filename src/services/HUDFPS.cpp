/*
 * Averages the frame rate over short intervals and writes it, coloured, to a label. Update adds
 * one sample a frame, Compute turns the samples into the shown value and clears them, and Show
 * refreshes the label.
 */
#include "services/HUDFPS.h"

#include "engine/base/TimeScale.h"
#include "engine/render/Text.h"
#include "engine/scene/Runtime.h"

#include <algorithm>
#include <fmt/format.h>

namespace ZembraClicker
{

std::string HUDFPS::Format(float framesPerSecond, int decimals)
{
    return fmt::format("FPS: {0:.{1}f}", framesPerSecond, std::clamp(decimals, 0, 10));
}

Engine::Color HUDFPS::ColorFor(float framesPerSecond)
{
    if (framesPerSecond >= 30.0f)
        return Engine::Color(0.3f, 0.9f, 0.3f);
    if (framesPerSecond > 10.0f)
        return Engine::Color(0.95f, 0.25f, 0.25f);
    return Engine::Color(1.0f, 0.9f, 0.2f);
}

void HUDFPS::Start()
{
    Compute();
}

void HUDFPS::Update(float dt)
{
    if (dt > 0.0f)
    {
        // Dividing the time scale by dt cancels the scaling in a scaled dt: at scale 2, a dt of
        // 0.04 counts as 50. The result is a mean of rates: at scale 1, frames of 0.01 and 0.03 s
        // give about 66.7.
        _accumulated += GetRuntime().Service<Engine::TimeScale>().Value() / dt;
        ++_frames;
    }
    _sinceCompute += dt;
    if (_sinceCompute >= frequency)
        Compute();
    Show();
}

void HUDFPS::Compute()
{
    _sinceCompute = 0.0f;
    // Without samples, as on the call from Start, the previous value stays and nothing is divided
    // by zero.
    if (_frames > 0)
        _value = _accumulated / static_cast<float>(_frames);
    _color = updateColor ? ColorFor(_value) : Engine::Color::White();
    _accumulated = 0.0f;
    _frames = 0;
}

void HUDFPS::Show() const
{
    if (auto* label = LabelText.Get())
    {
        label->SetText(Format(_value, nbDecimal));
        label->SetColor(_color);
    }
}

} // namespace ZembraClicker
