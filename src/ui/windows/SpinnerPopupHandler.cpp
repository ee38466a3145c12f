/*
 * Draws a ring of dots over a shaded canvas and fades it in and out on request. StartSpinner
 * activates the object, fades it up and may arm a time limit; StopSpinner, called from outside or
 * by that limit, fades it down and deactivates it at the end. The _spinning flag settles overlaps:
 * a hide that comes due after a new start must not take the ring away. Update recolours the dots
 * meanwhile.
 */
#include "ui/windows/SpinnerPopupHandler.h"

#include "engine/motion/Tweens.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

#include <array>
#include <cmath>

namespace ZembraClicker
{

namespace
{
constexpr int DotCount = 8;
// Must equal 2 * pi / DotCount, here pi / 4; changing the count alone would leave a gap or an
// overlap in the ring.
constexpr float DotAngleStep = 0.785398f; // a full turn over the dots
constexpr float RingRadius = 110.0f;
constexpr Engine::Vec2 DotSize{56.0f, 56.0f};
// Each dot is a little fainter than the one before it, so the ring reads as turning.
constexpr float DotFadeStep = 0.1f;
constexpr Engine::Color ShadeColor = Engine::Color::FromRgb(0x120a1e).WithAlpha(0.5f);
} // namespace

SpinnerPopupHandler& SpinnerPopupHandler::Build(const UiBuilder& ui, Engine::GameObject& canvas)
{
    auto& root = UiBuilder::Fill(canvas, "Spinner");
    root.Object().AddComponent<Engine::Image>().SetColor(ShadeColor);
    auto& group = root.Object().AddComponent<Engine::CanvasGroup>();
    group.SetAlpha(0.0f);
    auto& spinner = root.Object().AddComponent<SpinnerPopupHandler>();
    std::vector<Engine::Handle<Engine::Image>> dots;
    for (int i = 0; i < DotCount; ++i)
    {
        const float angle = static_cast<float>(i) * DotAngleStep;
        // Sine for x and cosine for y put dot 0 at the top, (0, 110), and run clockwise: dot 2
        // lands at (110, 0).
        auto& dot = ui.Image(root.Object(), "Dot" + std::to_string(i), "DotOn", {0.5f, 0.5f},
                             {RingRadius * std::sin(angle), RingRadius * std::cos(angle)}, DotSize);
        dot.SetColor(Engine::Color::White().WithAlpha(1.0f - static_cast<float>(i) * DotFadeStep));
        dots.push_back(dot.GetHandle<Engine::Image>());
    }
    spinner.Init(group, std::move(dots));
    root.Object().SetActive(false);
    return spinner;
}

void SpinnerPopupHandler::Init(Engine::CanvasGroup& mainCanvasGroup,
                               std::vector<Engine::Handle<Engine::Image>> colorChangingElements)
{
    MainCanvasGroup = mainCanvasGroup.GetHandle<Engine::CanvasGroup>();
    _colorChangingElements = std::move(colorChangingElements);
}

Engine::Color SpinnerPopupHandler::GradientColor(float t)
{
    static constexpr std::array<Engine::Color, 4> Stops = {
        Engine::Color::FromRgb(0xffd45c), Engine::Color::FromRgb(0xff7a59), Engine::Color::FromRgb(0xb36bff),
        Engine::Color::FromRgb(0x4fd1c5)};
    // Wrapping works for negative t too: -0.08 becomes 0.92, scaled 3.68, so the last stop blends
    // 0.68 of the way back to the first.
    t -= std::floor(t);
    const float scaled = t * static_cast<float>(Stops.size());
    // A tiny negative t can round up to exactly 1 after the wrap; the modulo then gives stop 0
    // rather than an index past the end.
    const auto index = static_cast<std::size_t>(scaled) % Stops.size();
    return Engine::Color::Lerp(Stops[index], Stops[(index + 1) % Stops.size()], scaled - std::floor(scaled));
}

void SpinnerPopupHandler::StartSpinner(float secondsMaxShow)
{
    _spinning = true;
    Object().SetActive(true);
    _tweenSequence.Kill();
    if (auto* group = MainCanvasGroup.Get())
        _tweenSequence = Engine::Tweens::Fade(*group, 1.0f, FadeSeconds);
    if (secondsMaxShow > 0.0f)
    {
        auto& scheduler = GetRuntime().Service<Engine::RoutineScheduler>();
        // A new limit replaces the earlier one, which could otherwise end the new wait too soon.
        if (_autoStop)
            scheduler.StopRoutine(_autoStop);
        _autoStop = scheduler.Start(*this, StopAfter(secondsMaxShow));
    }
}

Engine::Routine SpinnerPopupHandler::StopAfter(float seconds)
{
    co_await Engine::WaitSeconds(seconds);
    // Cleared first, since the id names this very routine: hide may run directly inside
    // StopSpinner and must not stop the routine it is called from.
    _autoStop = 0;
    StopSpinner();
}

void SpinnerPopupHandler::StopSpinner()
{
    if (!_spinning)
        return;
    _spinning = false;
    _tweenSequence.Kill();
    // The fade can outlast the component, so the callback holds a handle and checks it.
    Engine::Handle<SpinnerPopupHandler> self = GetHandle<SpinnerPopupHandler>();
    auto hide = [self]
    {
        auto* spinner = self.Get();
        if (!spinner || spinner->_spinning)
            return;
        auto& scheduler = spinner->GetRuntime().Service<Engine::RoutineScheduler>();
        if (spinner->_autoStop)
            scheduler.StopRoutine(spinner->_autoStop);
        spinner->_autoStop = 0;
        spinner->Object().SetActive(false);
    };
    if (auto* group = MainCanvasGroup.Get(); group && Object().ActiveInHierarchy())
        _tweenSequence = Engine::Tweens::Fade(*group, 0.0f, FadeSeconds).OnComplete(hide);
    else
        hide();
}

void SpinnerPopupHandler::Update(float)
{
    const float t = static_cast<float>(GetRuntime().GetClock().GameTime()) * _colorChangingSpeed;
    for (std::size_t i = 0; i < _colorChangingElements.size(); ++i)
    {
        auto* image = _colorChangingElements[i].Get();
        if (!image)
            continue;
        // Each dot runs a little behind the one before, so the colour travels round the ring.
        Engine::Color color = GradientColor(t - static_cast<float>(i) * 0.08f);
        // Only the colour changes; the alpha set in Build keeps the dots fading along the ring.
        image->SetColor(color.WithAlpha(image->GetColor().a));
    }
}

} // namespace ZembraClicker
