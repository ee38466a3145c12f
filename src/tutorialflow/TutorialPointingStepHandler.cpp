/*
 * Gives the tutorial steps one life cycle and the means to point. StartStep calls the subclass's
 * OnStartStep, which has to call Activate; CompleteStep and StopStep both go through End, which
 * does nothing unless the step is active. The pointing methods share one dark panel, one hand and
 * one tween, so a new gesture replaces the one before. Subscriptions given to Hold last until the
 * step ends.
 */
#include "tutorialflow/TutorialPointingStepHandler.h"

#include "engine/motion/Tweens.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "tutorial/TutorialManager.h"
#include "tutorialflow/TutorialDarkPanelHandler.h"
#include "ui/GameWindow.h"
#include "ui/MainUiCanvasHandler.h"

#include <algorithm>

namespace ZembraClicker
{

void TutorialPointingStepHandler::ConstructPointing(TutorialSteps step, TutorialManager& tutorialManager,
                                                    TutorialDarkPanelHandler* darkPanel,
                                                    Engine::Image* swipeCursor)
{
    _tutorialStep = step;
    _tutorialManager = &tutorialManager;
    // A null panel or hand leaves its handle empty, and the focus and hand methods then do
    // nothing, since each checks its handle first.
    if (darkPanel)
        _darkPanel = darkPanel->GetHandle<TutorialDarkPanelHandler>();
    if (swipeCursor)
        _swipeCursor = swipeCursor->GetHandle<Engine::Image>();
}

void TutorialPointingStepHandler::SetMilestoneWindows(std::function<bool()> anyOpen,
                                                      Engine::Event<>* levelUpWindowClosed)
{
    _milestoneWindowOpen = std::move(anyOpen);
    _levelUpWindowClosed = levelUpWindowClosed;
}

// The subscriptions go into the hooks that End clears, so a step has to call this anew on each
// start. SetMilestoneWindows has to come earlier, or the level-up event is not followed.
void TutorialPointingStepHandler::HoldMilestoneWindowsClosing(const std::function<void()>& recheck)
{
    if (_tutorialManager)
        Hold(Engine::Subscription(_tutorialManager->OnNewGameItemMergedWindowClosed, recheck));
    if (_levelUpWindowClosed)
        Hold(Engine::Subscription(*_levelUpWindowClosed, recheck));
}

void TutorialPointingStepHandler::StartStep()
{
    // A step started again (a restart of the chain) begins from nothing.
    if (_isActive)
        End(false);
    OnStartStep();
}

// Until this has run, CompleteStep and StopStep have no effect, because End checks the flag set
// here.
void TutorialPointingStepHandler::Activate()
{
    Object().SetActive(true);
    _isActive = true;
}

void TutorialPointingStepHandler::CompleteStep()
{
    End(true);
}

void TutorialPointingStepHandler::StopStep()
{
    End(false);
}

// The order matters. OnCompleteStep runs while the flag is still set, so it must not call
// CompleteStep or StopStep, which would enter End again. The report comes last: if the manager
// starts another step from it, hiding the focus and hand afterwards would wipe out what that step
// had just shown.
void TutorialPointingStepHandler::End(bool report)
{
    if (!_isActive)
        return;
    OnCompleteStep(report);
    Object().SetActive(false);
    _isActive = false;
    _hooks.clear();
    HideFocusAndCursor();
    if (report && _tutorialManager)
        _tutorialManager->StepCompleted(_tutorialStep);
}

std::optional<Engine::Vec2> TutorialPointingStepHandler::ScreenPointOf(const Engine::GameObject& target) const
{
    // A rect that belongs to no canvas is not treated as UI and falls through to the camera path
    // below.
    if (auto* rect = target.GetComponent<Engine::RectTransform>(); rect && rect->GetCanvas())
        return rect->ScreenRect().Center();
    Engine::Camera* camera = Engine::Camera::Main(GetRuntime());
    if (!camera)
        return std::nullopt;
    // Bounds without width give no useful centre, so such an object is located by its own position
    // instead.
    if (auto* renderer = target.GetComponent<Engine::Renderer>();
        renderer && renderer->WorldBounds().width > 0)
        return camera->WorldToScreenPoint(renderer->WorldBounds().Center());
    return camera->WorldToScreenPoint(target.WorldPosition().XY());
}

std::optional<Engine::Vec2> TutorialPointingStepHandler::ScreenPointOfWorld(Engine::Vec3 world) const
{
    Engine::Camera* camera = Engine::Camera::Main(GetRuntime());
    if (!camera)
        return std::nullopt;
    return camera->WorldToScreenPoint(world.XY());
}

WorldBounds TutorialPointingStepHandler::Enclose(const WorldBounds& first, const WorldBounds* second)
{
    // Starts as a single point and grows by each corner. Boxes from (0, 0) to (2, 2) and from (4,
    // 0) to (6, 2) give (0, 0) to (6, 2). The centre is worked out again at the end, here (3, 1),
    // since the starting one belongs to the first box alone.
    WorldBounds box{first.Center, first.Center, first.Center};
    auto grow = [&box](Engine::Vec3 point)
    {
        box.Min = {std::min(box.Min.x, point.x), std::min(box.Min.y, point.y), std::min(box.Min.z, point.z)};
        box.Max = {std::max(box.Max.x, point.x), std::max(box.Max.y, point.y), std::max(box.Max.z, point.z)};
    };
    grow(first.Min);
    grow(first.Max);
    if (second)
    {
        grow(second->Min);
        grow(second->Max);
    }
    box.Center = {(box.Min.x + box.Max.x) / 2.0f, (box.Min.y + box.Max.y) / 2.0f,
                  (box.Min.z + box.Max.z) / 2.0f};
    return box;
}

void TutorialPointingStepHandler::FocusOnTarget(Engine::GameObject& target)
{
    if (auto* panel = _darkPanel.Get())
    {
        panel->Show();
        panel->SetUpFromTarget(target);
    }
}

void TutorialPointingStepHandler::PointAt(Engine::GameObject& target)
{
    FocusOnTarget(target);
    // The focus is set even when no screen point is found; only the hand's move is skipped.
    if (auto at = ScreenPointOf(target))
        BlinkCursorAt(*at);
}

void TutorialPointingStepHandler::ShowAlone(GameWindow& window, MainUiCanvasHandler* mainUi)
{
    // An open window is not opened a second time, so this can be called repeatedly.
    if (!window.IsOpen())
        window.OpenWindow();
    if (mainUi)
        mainUi->CloseAllPopupWindowsExcept(&window.Object());
}

void TutorialPointingStepHandler::FocusOnBounds(const WorldBounds& bounds)
{
    if (auto* panel = _darkPanel.Get())
    {
        panel->Show();
        panel->SetUpFromBounds(bounds);
    }
}

void TutorialPointingStepHandler::BlinkCursorAt(Engine::Vec2 screenPoint)
{
    Engine::Image* cursor = _swipeCursor.Get();
    if (!cursor)
        return;
    // The tweens loop without end, so the old one must be stopped or it would go on changing the
    // same hand alongside the new one.
    _cursorTween.Kill();
    cursor->Object().SetWorldPosition({screenPoint.x, screenPoint.y, 0.0f});
    cursor->Object().SetActive(true);
    cursor->SetAlpha(1.0f);
    // Yoyo fades out and back in, 0.85 seconds each way, so a full blink takes 1.7 seconds.
    _cursorTween = Engine::Tweens::Fade(*cursor, 0.0f, BlinkSeconds)
                       .SetEase(Engine::Ease::Linear)
                       .SetLoops(-1, Engine::LoopType::Yoyo);
}

void TutorialPointingStepHandler::DragCursor(Engine::Vec2 fromScreen, Engine::Vec2 toScreen)
{
    Engine::Image* cursor = _swipeCursor.Get();
    if (!cursor)
        return;
    _cursorTween.Kill();
    cursor->Object().SetWorldPosition({fromScreen.x, fromScreen.y, 0.0f});
    cursor->Object().SetActive(true);
    // A blink stopped part way may have left the hand faint, so full alpha is restored before the
    // drag.
    cursor->SetAlpha(1.0f);
    // The move starts from where the hand was just placed. Restart puts it back there after each
    // 1.7 second pass, so the drag is shown in one direction only.
    _cursorTween = Engine::Tweens::Move(cursor->Object(), {toScreen.x, toScreen.y, 0.0f}, DragSeconds)
                       .SetEase(Engine::Ease::OutSine)
                       .SetLoops(-1, Engine::LoopType::Restart);
}

void TutorialPointingStepHandler::HideFocusAndCursor()
{
    _cursorTween.Kill();
    if (auto* panel = _darkPanel.Get())
        panel->Hide();
    if (Engine::Image* cursor = _swipeCursor.Get())
        cursor->Object().SetActive(false);
}

} // namespace ZembraClicker
