#pragma once
// The short warning banner of the main screen ("Not enough money"): it fades in over
// everything, stays a moment and fades out. A new warning replaces the one on screen at once.
#include "engine/base/Handle.h"
#include "engine/motion/Routine.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "ui/UiBuilder.h"

#include <string>

namespace Engine
{
class CanvasGroup;
class LocalizedText;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class WarningPopupHandler : public Engine::Component
{
public:
    static constexpr float FadeSeconds = 0.5f;
    static constexpr float HoldSeconds = 1.4f;
    static constexpr float TailSeconds = 0.5f;

    // Builds the banner, hidden, over everything else on the canvas.
    static WarningPopupHandler& Build(const UiBuilder& ui, Engine::GameObject& canvas);
    void Init(Engine::Text& labelText, Engine::LocalizedText& textLocalize, Engine::CanvasGroup& group);

    // message is a localization term (a custom text shows as it is).
    void ShowMessage(const std::string& message);
    // The term last shown.
    const std::string& CurrentMessage() const { return _message; }

private:
    Engine::Routine Present(std::string message);

    Engine::Handle<Engine::Text> _labelText;
    Engine::Handle<Engine::LocalizedText> _textLocalize;
    Engine::Handle<Engine::CanvasGroup> _group;
    Engine::RoutineId _routine = 0;
    Engine::Tween _fade;
    std::string _message;
};

} // namespace ZembraClicker
