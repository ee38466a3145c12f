#pragma once
// The full-screen loading overlay shown while a world loads: drawn above everything on the
// loading-screen layer, faded in when a switch starts and out once the new main scene is ready.
// It is an app-wide object, so it stays on screen across the scene loads of a switch.
#include "engine/base/Handle.h"
#include "engine/motion/Tween.h"
#include "engine/render/Canvas.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Text.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string>
#include <vector>

namespace ZembraClicker
{

class LoadingScreenSplashHandler : public Engine::Component
{
public:
    static constexpr float ShowFadeSeconds = 0.5f;
    static constexpr float HideFadeSeconds = 0.7f;

    // The overlay is the canvas (with its alpha group) this handler shows and hides; its
    // looping parts (bobbing creature, spinner) move only while it is shown.
    void SetOverlay(Engine::Canvas& canvas, Engine::CanvasGroup& canvasGroup,
                    std::vector<Engine::Tween> idleLoops = {});

    // The parts the overlay swaps when the game cannot start: the spinner and its caption go, the
    // error's heading and detail come.
    struct ErrorParts
    {
        Engine::Handle<Engine::GameObject> busy;
        Engine::Handle<Engine::GameObject> error;
        Engine::Handle<Engine::Text> detail;
    };
    void SetErrorParts(ErrorParts parts) { _errorParts = std::move(parts); }

    // A second handler destroys itself at once with an error; the first keeps working.
    void Init();
    void ShowLoadingScreen();
    void HideLoadingScreen();
    // Stays up for good: the game's content is broken, so it tells the player instead of loading
    // for ever. The detail names what is wrong, for a bug report.
    void ShowContentError(const std::string& detail);
    // The detail on screen while the error shows; empty otherwise.
    const std::string& ContentError() const { return _contentError; }
    void SetProgress(float progress) { _progress = progress; }
    bool IsActive() const { return _isActive; }

    // For tests and the describer: the overlay's current alpha and whether it is shown.
    float OverlayAlpha() const;
    bool OverlayShown() const;

private:
    void SetIdleLoopsPlaying(bool playing);

    Engine::Tween _tweenSequence;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    std::vector<Engine::Tween> _idleLoops;
    ErrorParts _errorParts;
    std::string _contentError;
    bool _isActive = true;
    float _progress = 0.0f;
};

} // namespace ZembraClicker
