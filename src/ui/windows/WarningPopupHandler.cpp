#include "ui/windows/WarningPopupHandler.h"

#include "engine/render/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/content/LocalizedText.h"
#include "engine/scene/Runtime.h"
#include "engine/render/Text.h"
#include "engine/motion/Tweens.h"

namespace ZembraClicker
{

void WarningPopupHandler::Init(Engine::Text& labelText, Engine::LocalizedText& textLocalize,
                               Engine::CanvasGroup& group)
{
    _labelText = labelText.GetHandle<Engine::Text>();
    _textLocalize = textLocalize.GetHandle<Engine::LocalizedText>();
    _group = group.GetHandle<Engine::CanvasGroup>();
}

void WarningPopupHandler::ShowMessage(const std::string& message)
{
    auto& scheduler = GetRuntime().Service<Engine::RoutineScheduler>();
    if (_routine)
        scheduler.StopRoutine(_routine);
    _routine = 0;
    _fade.Kill();
    if (auto* group = _group.Get())
        group->SetAlpha(0.0f);
    Object().SetAsLastSibling();
    Object().SetActive(true);
    _message = message;
    _routine = scheduler.Start(*this, Present(message));
}

Engine::Routine WarningPopupHandler::Present(std::string message)
{
    if (auto* localize = _textLocalize.Get())
    {
        localize->SetTerm(message);
        localize->Refresh();
    }
    if (auto* group = _group.Get())
        _fade = Engine::Tweens::Fade(*group, 1.0f, FadeSeconds).SetIgnoreTimeScale();
    co_await Engine::WaitSecondsRealtime(FadeSeconds + HoldSeconds);
    if (auto* group = _group.Get())
        _fade = Engine::Tweens::Fade(*group, 0.0f, FadeSeconds).SetIgnoreTimeScale();
    co_await Engine::WaitSecondsRealtime(TailSeconds);
    _routine = 0;
    Object().SetActive(false);
}

} // namespace ZembraClicker
