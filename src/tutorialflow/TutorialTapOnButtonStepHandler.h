#pragma once
// Points at one button until it is pressed. Other windows close first, except the one the button
// sits in. Optionally it waits for a highest creature level, looked at again whenever the
// new-level window closes.
#include "tutorialflow/TutorialPointingStepHandler.h"

namespace ZembraClicker
{

class GameWindow;
class MainUiCanvasHandler;
class PlayerInfoController;

class TutorialTapOnButtonStepHandler : public TutorialPointingStepHandler
{
public:
    struct Target
    {
        Engine::Button* Button = nullptr;
        // What the hole and the hand show (the button itself when null).
        Engine::GameObject* Image = nullptr;
        // The window the button belongs to, left open (never opened here); null for the main screen.
        GameWindow* Window = nullptr;
        // Ends the step instead of the button's click (a window that the button opens).
        Engine::Event<>* CompletesOn = nullptr;
    };

    void Construct(TutorialSteps step, TutorialManager& tutorialManager, TutorialDarkPanelHandler& darkPanel,
                   Engine::Image& swipeCursor, MainUiCanvasHandler& mainUi, Target target);
    // Waits until the highest creature level reached is at least this.
    void SetGameItemLevelRequired(PlayerInfoController& player, int level);

protected:
    void OnStartStep() override;
    void Update(float dt) override;
    // Before the focus: bring what the button needs on screen (other windows close).
    virtual void PrepareScreen();
    MainUiCanvasHandler* MainUi() const { return _mainUi.Get(); }

private:
    void CheckIfCanStartTutorialStep();
    void Present();

    Engine::Handle<MainUiCanvasHandler> _mainUi;
    Engine::Handle<Engine::Button> _targetButton;
    Engine::Handle<Engine::GameObject> TargetUiImage;
    Engine::Handle<GameWindow> _window;
    Engine::Event<>* _completesOn = nullptr;
    PlayerInfoController* _player = nullptr;
    int GameItemLevelRequired = 0;
    bool _presented = false;
};

} // namespace ZembraClicker
