#pragma once
// The full-screen waiting spinner shown while a rewarded video is being fetched: it fades in,
// its dots cycle through a colour gradient, and it hides itself after at most the given time.
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/motion/Routine.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "services/IBusyIndicator.h"
#include "ui/UiBuilder.h"

#include <vector>

namespace Engine
{
class CanvasGroup;
class Image;
} // namespace Engine

namespace ZembraClicker
{

class SpinnerPopupHandler : public Engine::Component, public IBusyIndicator
{
public:
    static constexpr float FadeSeconds = 0.7f;

    // Builds the spinner, hidden, filling the canvas.
    static SpinnerPopupHandler& Build(const UiBuilder& ui, Engine::GameObject& canvas);
    void Init(Engine::CanvasGroup& mainCanvasGroup,
              std::vector<Engine::Handle<Engine::Image>> colorChangingElements);

    // secondsMaxShow > 0: the spinner stops by itself after that long.
    void StartSpinner(float secondsMaxShow) override;
    void StopSpinner() override;
    bool IsSpinning() const { return _spinning; }

    // The gradient the dots run through (t in 0..1, wrapping).
    static Engine::Color GradientColor(float t);

protected:
    void Update(float dt) override;

private:
    Engine::Routine StopAfter(float seconds);

    Engine::Handle<Engine::CanvasGroup> MainCanvasGroup;
    std::vector<Engine::Handle<Engine::Image>> _colorChangingElements;
    float _colorChangingSpeed = 1.0f;
    Engine::Tween _tweenSequence;
    Engine::RoutineId _autoStop = 0;
    bool _spinning = false;
};

} // namespace ZembraClicker
