#pragma once
// What every tutorial step shares: its step id, the running flag, the hooks it holds only while
// it runs, and, for the steps that point at something, the focus overlay and the pointing hand
// (blinking on a target, or swiping from one point to another). A step class says how it starts
// (OnStartStep) and may add to its ending (OnCompleteStep); ending always detaches every hook,
// puts the overlay and the hand away and, unless the step was stopped, reports the step.
#include "board/WorldBounds.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/motion/Tween.h"
#include "tutorial/TutorialStepHandler.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine
{
class Button;
class GameObject;
class Image;
} // namespace Engine

namespace ZembraClicker
{

class GameWindow;
class MainUiCanvasHandler;
class TutorialDarkPanelHandler;
class TutorialManager;

class TutorialPointingStepHandler : public TutorialStepHandler
{
public:
    static constexpr float BlinkSeconds = 0.85f;
    static constexpr float DragSeconds = 1.7f;

    // darkPanel and swipeCursor may be null for the steps that point at nothing.
    void ConstructPointing(TutorialSteps step, TutorialManager& tutorialManager,
                           TutorialDarkPanelHandler* darkPanel, Engine::Image* swipeCursor);

    TutorialSteps TutorialStep() const override { return _tutorialStep; }
    bool IsActive() const override { return _isActive; }
    void StartStep() override;
    void CompleteStep() override;
    void StopStep() override;

    // The new-level and level-up windows come on their own and stay until tapped: a step that
    // brings its own window waits for them to close (levelUpWindowClosed may be null).
    void SetMilestoneWindows(std::function<bool()> anyOpen, Engine::Event<>* levelUpWindowClosed);

    // Where a UI element or a world object is on screen (screen points), if anywhere.
    std::optional<Engine::Vec2> ScreenPointOf(const Engine::GameObject& target) const;
    std::optional<Engine::Vec2> ScreenPointOfWorld(Engine::Vec3 world) const;
    // A zero-size box at the first cell's centre grown to hold both cells' corners.
    static WorldBounds Enclose(const WorldBounds& first, const WorldBounds* second);

protected:
    virtual void OnStartStep() = 0;
    // Runs first when the step ends, while it still counts as running; completed is false when
    // it was stopped from outside.
    virtual void OnCompleteStep(bool completed) { (void)completed; }

    void Activate();
    void Hold(Engine::Subscription subscription) { _hooks.push_back(std::move(subscription)); }
    void FocusOnTarget(Engine::GameObject& target);
    // The focus on a UI element and the hand blinking on it.
    void PointAt(Engine::GameObject& target);
    // The window up and alone: opened if closed, every other popup closed (mainUi may be null).
    static void ShowAlone(GameWindow& window, MainUiCanvasHandler* mainUi);
    void FocusOnBounds(const WorldBounds& bounds);
    void BlinkCursorAt(Engine::Vec2 screenPoint);
    void DragCursor(Engine::Vec2 fromScreen, Engine::Vec2 toScreen);
    void HideFocusAndCursor();
    bool MilestoneWindowOpen() const { return _milestoneWindowOpen && _milestoneWindowOpen(); }
    // Runs recheck whenever a milestone window closes, while the step runs.
    void HoldMilestoneWindowsClosing(const std::function<void()>& recheck);
    TutorialManager& Tutorial() const { return *_tutorialManager; }
    TutorialDarkPanelHandler* DarkPanel() const { return _darkPanel.Get(); }
    Engine::Image* SwipeCursor() const { return _swipeCursor.Get(); }

    TutorialSteps _tutorialStep = TutorialSteps::Unknown;

private:
    void End(bool report);

    TutorialManager* _tutorialManager = nullptr;
    Engine::Handle<TutorialDarkPanelHandler> _darkPanel;
    Engine::Handle<Engine::Image> _swipeCursor;
    Engine::Tween _cursorTween;
    std::vector<Engine::Subscription> _hooks;
    std::function<bool()> _milestoneWindowOpen;
    Engine::Event<>* _levelUpWindowClosed = nullptr;
    bool _isActive = false;
};

} // namespace ZembraClicker
