/*
 * Drives the overlay's alpha, its canvas object and its idle tweens as one state. SetOverlay must
 * come before Init, which shows the overlay at full alpha without a fade. Show and hide then share
 * one tween slot, so the latest request replaces the fade before it. Parts are held as handles and
 * checked at each use, so a missing part is skipped.
 */
#include "app/LoadingScreenSplashHandler.h"

#include "app/SingleInstanceGuard.h"
#include "engine/base/Log.h"
#include "engine/motion/Tweens.h"

namespace ZembraClicker
{

void LoadingScreenSplashHandler::SetOverlay(Engine::Canvas& canvas, Engine::CanvasGroup& canvasGroup,
                                            std::vector<Engine::Tween> idleLoops)
{
    _canvas = canvas.GetHandle<Engine::Canvas>();
    _canvasGroup = canvasGroup.GetHandle<Engine::CanvasGroup>();
    _idleLoops = std::move(idleLoops);
}

void LoadingScreenSplashHandler::Init()
{
    if (SingleInstanceGuard::IsDuplicate(*this))
    {
        Engine::Log::Error(
            "There are more than one LoadingScreenSplashHandler in scene. Should never happen.");
        // This destroys the handler's own object, so no member may be touched afterwards.
        GetRuntime().DestroyImmediate(Object());
        return;
    }
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(1.0f);
    _isActive = true;
    if (auto* canvas = _canvas.Get())
        canvas->Object().SetActive(true);
    SetIdleLoopsPlaying(true);
}

void LoadingScreenSplashHandler::ShowLoadingScreen()
{
    _isActive = true;
    // Drops a hide still running, which would otherwise pull the alpha back down.
    _tweenSequence.Kill();
    if (auto* group = _canvasGroup.Get())
        _tweenSequence = Engine::Tweens::Fade(*group, 1.0f, ShowFadeSeconds);
    // A finished hide left the canvas object inactive, so the fade would not be seen without this.
    if (auto* canvas = _canvas.Get())
        canvas->Object().SetActive(true);
    SetIdleLoopsPlaying(true);
}

void LoadingScreenSplashHandler::HideLoadingScreen()
{
    _isActive = false;
    _tweenSequence.Kill();
    auto* group = _canvasGroup.Get();
    if (!group)
        return;
    // The fade may outlast the handler, so the callback holds a handle, not this.
    Engine::Handle<LoadingScreenSplashHandler> self = GetHandle<LoadingScreenSplashHandler>();
    _tweenSequence = Engine::Tweens::Fade(*group, 0.0f, HideFadeSeconds)
                         .OnComplete(
                             [self]
                             {
                                 LoadingScreenSplashHandler* handler = self.Get();
                                 if (!handler)
                                     return;
                                 // Switched off only at alpha 0, after 0.7 seconds; until then
                                 // OverlayShown stays true.
                                 if (auto* canvas = handler->_canvas.Get())
                                     canvas->Object().SetActive(false);
                                 handler->SetIdleLoopsPlaying(false);
                             });
}

void LoadingScreenSplashHandler::ShowContentError(const std::string& detail)
{
    // An empty detail becomes "unknown", so ContentError is empty only while no error was shown.
    _contentError = detail.empty() ? std::string("unknown") : detail;
    ShowLoadingScreen();
    // Replaces the fade just started with full alpha at once.
    _tweenSequence.Kill();
    if (auto* group = _canvasGroup.Get())
        group->SetAlpha(1.0f);
    SetIdleLoopsPlaying(false);
    if (auto* busy = _errorParts.busy.Get())
        busy->SetActive(false);
    if (auto* error = _errorParts.error.Get())
        error->SetActive(true);
    if (auto* text = _errorParts.detail.Get())
        text->SetText(_contentError);
}

float LoadingScreenSplashHandler::OverlayAlpha() const
{
    const auto* group = _canvasGroup.Get();
    return group ? group->Alpha() : 0.0f;
}

// Tells only whether the canvas object is on; during a fade it is true at partial alpha too.
bool LoadingScreenSplashHandler::OverlayShown() const
{
    const auto* canvas = _canvas.Get();
    return canvas && canvas->Object().ActiveSelf();
}

void LoadingScreenSplashHandler::SetIdleLoopsPlaying(bool playing)
{
    for (auto& loop : _idleLoops)
    {
        if (playing)
            loop.Play();
        else
            loop.Pause();
    }
}

} // namespace ZembraClicker
