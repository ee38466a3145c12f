/*
 * Builds the warning banner once and replays it for each message. Build creates the widgets,
 * passes them to Init, which keeps handles to them, and leaves the banner inactive. ShowMessage
 * cuts off whatever is still showing and starts Present, a coroutine that sets the text, fades in,
 * holds, fades out and deactivates the object. The routine id and the current fade are members so
 * that the next message can stop both.
 */
#include "ui/windows/WarningPopupHandler.h"

#include "engine/content/LocalizedText.h"
#include "engine/motion/Tweens.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace ZembraClicker
{

namespace
{
constexpr Engine::Vec2 BannerCentre{0.0f, 380.0f};
constexpr Engine::Vec2 BannerSize{860.0f, 170.0f};
} // namespace

WarningPopupHandler& WarningPopupHandler::Build(const UiBuilder& ui, Engine::GameObject& canvas)
{
    auto& banner = ui.Image(canvas, "WarningPopup", "PanelHeader", {0.5f, 0.5f}, BannerCentre, BannerSize);
    auto& group = banner.Object().AddComponent<Engine::CanvasGroup>();
    // A banner passing over a button must not swallow its tap.
    group.SetBlocksRaycasts(false);
    auto& text = UiBuilder::Label(banner.Object(), "LabelText", "", 52.0f, {0.5f, 0.5f}, {0.0f, 8.0f},
                                  {780.0f, 110.0f});
    auto& localize = UiBuilder::Localize(text, "");
    auto& warning = banner.Object().AddComponent<WarningPopupHandler>();
    warning.Init(text, localize, group);
    banner.Object().SetActive(false);
    return warning;
}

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
    // Left running, the old routine would fade out and deactivate the banner in the middle of the
    // new message.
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
    // The fade runs alongside this wait, so 1.9 s covers 0.5 s of fading in and 1.4 s at full
    // alpha; with the tail the banner lasts 2.4 s.
    co_await Engine::WaitSecondsRealtime(FadeSeconds + HoldSeconds);
    if (auto* group = _group.Get())
        _fade = Engine::Tweens::Fade(*group, 0.0f, FadeSeconds).SetIgnoreTimeScale();
    co_await Engine::WaitSecondsRealtime(TailSeconds);
    _routine = 0;
    Object().SetActive(false);
}

} // namespace ZembraClicker
