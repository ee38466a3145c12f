#pragma once
// Once the highest creature level reaches GameItemLevelRequired, the flying bonus comes in for
// the tutorial, the guide tells the player to catch it, and the hole and the hand follow it
// across the screen every frame until its window opens.
#include "tutorialflow/TutorialPointingStepHandler.h"

#include <string>

namespace ZembraClicker
{

class FlyingBonusUfoHandler;
class FlyingBonusUfoWindow;
class MainUiCanvasHandler;
class PlayerInfoController;
class TalkingPersonHandler;

class TutorialTalkingPersonUfoAppearStepHandler : public TutorialPointingStepHandler
{
public:
    static constexpr int DefaultGameItemLevelRequired = 5;

    struct Parts
    {
        PlayerInfoController* Player = nullptr;
        MainUiCanvasHandler* MainUi = nullptr;
        FlyingBonusUfoHandler* FlyingBonus = nullptr;
        FlyingBonusUfoWindow* FlyingBonusWindow = nullptr;
        Engine::GameObject* BonusObject = nullptr;
        TalkingPersonHandler* TalkingPerson = nullptr;
        std::string TermToShow;
        int GameItemLevelRequired = DefaultGameItemLevelRequired;
    };
    void Construct(TutorialSteps step, TutorialManager& tutorialManager, TutorialDarkPanelHandler& darkPanel,
                   Engine::Image& swipeCursor, Parts parts);

protected:
    void OnStartStep() override;
    void OnCompleteStep(bool completed) override;
    void Update(float dt) override;

private:
    void CheckIfCanStartTutorialStep();
    void DoStartStep();
    void UpdateDarkPanelAndCursorPositions();

    PlayerInfoController* _player = nullptr;
    Engine::Handle<MainUiCanvasHandler> _mainUi;
    Engine::Handle<FlyingBonusUfoHandler> FlyingBonusUfoHandlerRef;
    Engine::Handle<FlyingBonusUfoWindow> FlyingBonusUfoWindowRef;
    Engine::Handle<Engine::GameObject> BonusUfoObjectHandler;
    Engine::Handle<TalkingPersonHandler> _talkingPerson;
    std::string _termToShow;
    int GameItemLevelRequired = DefaultGameItemLevelRequired;
    bool _needToUpdateAnimations = false;
    bool _listening = false;
};

} // namespace ZembraClicker
