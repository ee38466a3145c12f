/*
 * Brings in a moving bonus, has the narrator speak, and keeps the hole and the hand on the bonus
 * until its window opens. CheckIfCanStartTutorialStep gates the start and runs again when a
 * milestone window closes; DoStartStep sets the scene and turns on _needToUpdateAnimations. While
 * that flag is set, Update moves the dark panel and the cursor each frame. OnCompleteStep clears
 * it and takes the line down.
 */
#include "tutorialflow/TutorialTalkingPersonUfoAppearStepHandler.h"

#include "economy/PlayerInfoController.h"
#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "tutorial/TutorialManager.h"
#include "tutorialflow/TalkingPersonHandler.h"
#include "tutorialflow/TutorialDarkPanelHandler.h"
#include "ui/FlyingBonusUfoHandler.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/FlyingBonusUfoWindow.h"

namespace ZembraClicker
{

// Each pointer in parts may be null: its handle then stays empty and the code that needs it is
// skipped.
void TutorialTalkingPersonUfoAppearStepHandler::Construct(TutorialSteps step,
                                                          TutorialManager& tutorialManager,
                                                          TutorialDarkPanelHandler& darkPanel,
                                                          Engine::Image& swipeCursor, Parts parts)
{
    ConstructPointing(step, tutorialManager, &darkPanel, &swipeCursor);
    _player = parts.Player;
    if (parts.MainUi)
        _mainUi = parts.MainUi->GetHandle<MainUiCanvasHandler>();
    if (parts.FlyingBonus)
        FlyingBonusUfoHandlerRef = parts.FlyingBonus->GetHandle<FlyingBonusUfoHandler>();
    if (parts.FlyingBonusWindow)
        FlyingBonusUfoWindowRef = parts.FlyingBonusWindow->GetHandle<FlyingBonusUfoWindow>();
    if (parts.BonusObject)
        BonusUfoObjectHandler = parts.BonusObject->GetHandle();
    if (parts.TalkingPerson)
        _talkingPerson = parts.TalkingPerson->GetHandle<TalkingPersonHandler>();
    _termToShow = std::move(parts.TermToShow);
    GameItemLevelRequired = parts.GameItemLevelRequired;
}

void TutorialTalkingPersonUfoAppearStepHandler::OnStartStep()
{
    _listening = false;
    _needToUpdateAnimations = false;
    HoldMilestoneWindowsClosing([this] { CheckIfCanStartTutorialStep(); });
    Activate();
    CheckIfCanStartTutorialStep();
}

void TutorialTalkingPersonUfoAppearStepHandler::CheckIfCanStartTutorialStep()
{
    // Without a player the level condition is dropped, not failed. With the default of 5, a
    // highest creature level of 4 waits and 5 goes on.
    if (!IsActive() || (_player && _player->MaxGameItemLevelReached() < GameItemLevelRequired) ||
        MilestoneWindowOpen())
        return;
    DoStartStep();
}

// Can run several times in one step, since every milestone window that closes may lead here. The
// popups, the bonus and the line are then handled again, while _listening keeps the completion
// hooked once.
void TutorialTalkingPersonUfoAppearStepHandler::DoStartStep()
{
    if (MainUiCanvasHandler* mainUi = _mainUi.Get())
        mainUi->CloseAllPopupWindowsIfAnyOpened();
    FlyingBonusUfoWindow* window = FlyingBonusUfoWindowRef.Get();
    // Hooked before the bonus is shown, so its window cannot open unnoticed.
    if (!_listening && window)
    {
        _listening = true;
        Hold(Engine::Subscription(window->OnWindowOpened, [this] { CompleteStep(); }));
    }
    if (FlyingBonusUfoHandler* bonus = FlyingBonusUfoHandlerRef.Get())
        bonus->ShowBonusForTutorial();
    // The bonus must stay free to catch, so the guide does not hold the screen here.
    if (TalkingPersonHandler* talkingPerson = _talkingPerson.Get())
        talkingPerson->OpenDialog(_termToShow, false);
    if (Engine::GameObject* ufo = BonusUfoObjectHandler.Get())
    {
        PointAt(*ufo);
    }
    _needToUpdateAnimations = true;
}

// There is no IsActive test here: the flag alone decides, which is why both the start and the
// completion of the step must clear it.
void TutorialTalkingPersonUfoAppearStepHandler::Update(float)
{
    if (_needToUpdateAnimations)
        UpdateDarkPanelAndCursorPositions();
}

void TutorialTalkingPersonUfoAppearStepHandler::UpdateDarkPanelAndCursorPositions()
{
    Engine::GameObject* ufo = BonusUfoObjectHandler.Get();
    if (!ufo)
        return;
    if (TutorialDarkPanelHandler* panel = DarkPanel())
    {
        // The bonus moves, so a hole fitted once by PointAt would be left behind. The target and
        // both mode flags are set again before each fit, because FitSizes is to work from the
        // object and not from fixed bounds.
        panel->Target = ufo->GetHandle();
        panel->UseTarget = true;
        panel->UseBounds = false;
        panel->FitSizes();
    }
    if (Engine::Image* cursor = SwipeCursor())
        if (auto at = ScreenPointOf(*ufo))
            cursor->Object().SetWorldPosition({at->x, at->y, 0.0f});
}

void TutorialTalkingPersonUfoAppearStepHandler::OnCompleteStep(bool)
{
    _needToUpdateAnimations = false;
    if (TalkingPersonHandler* talkingPerson = _talkingPerson.Get(); talkingPerson && talkingPerson->IsShown())
        talkingPerson->HideQuietly();
}

} // namespace ZembraClicker
