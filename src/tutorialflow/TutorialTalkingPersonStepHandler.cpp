/*
 * Opens a narrator line once three player values reach their minimums, and completes when the line
 * is closed. CheckIfCanStartTutorialStep runs at the start and again after each of the two
 * window-closed events, reading the player's current values every time. The subscription that
 * completes the step is added only when the line is first opened, so a narrator line closed
 * earlier does not end it.
 */
#include "tutorialflow/TutorialTalkingPersonStepHandler.h"

#include "economy/PlayerInfoController.h"
#include "tutorial/TutorialManager.h"
#include "tutorialflow/TalkingPersonHandler.h"

namespace ZembraClicker
{

void TutorialTalkingPersonStepHandler::Construct(TutorialSteps step, TutorialManager& tutorialManager,
                                                 PlayerInfoController& player,
                                                 TalkingPersonHandler& talkingPerson,
                                                 Engine::Event<>* levelUpWindowClosed, std::string termToShow,
                                                 Requirements requirements)
{
    // Nothing here focuses or points, so the base gets neither a dark panel nor a cursor.
    ConstructPointing(step, tutorialManager, nullptr, nullptr);
    _player = &player;
    _talkingPerson = talkingPerson.GetHandle<TalkingPersonHandler>();
    // Kept as a plain pointer, as the player is, so the event must still exist whenever the step
    // starts.
    _levelUpWindowClosed = levelUpWindowClosed;
    _termToShow = std::move(termToShow);
    _requirements = requirements;
}

// All three minimums are inclusive and must hold together. With level 3, 10 gems and creature
// level 0 required, a player at level 3 with 10 gems passes and one with 9 gems does not. A
// minimum left at 0 asks nothing of a value that is never negative.
bool TutorialTalkingPersonStepHandler::RequirementsMet(const Requirements& requirements, int playerLevel,
                                                       int hardCurrency, int gameItemLevel)
{
    return hardCurrency >= requirements.HardCurrencyRequired &&
           playerLevel >= requirements.PlayerLevelRequired &&
           gameItemLevel >= requirements.GameItemLevelRequired;
}

void TutorialTalkingPersonStepHandler::OnStartStep()
{
    _listening = false;
    if (_levelUpWindowClosed)
        Hold(Engine::Subscription(*_levelUpWindowClosed, [this] { CheckIfCanStartTutorialStep(); }));
    Hold(Engine::Subscription(Tutorial().OnNewGameItemMergedWindowClosed,
                              [this] { CheckIfCanStartTutorialStep(); }));
    Activate();
    CheckIfCanStartTutorialStep();
}

void TutorialTalkingPersonStepHandler::CheckIfCanStartTutorialStep()
{
    if (!IsActive() || !_player ||
        !RequirementsMet(_requirements, _player->PlayerLevel(), _player->HardCurrency(),
                         _player->MaxGameItemLevelReached()))
        return;
    // The check can pass again when another window closes while the step is active. The line is
    // then opened again, but the flag keeps the completion hooked once.
    if (!_listening)
    {
        _listening = true;
        Hold(Engine::Subscription(Tutorial().OnTalkingPersonClosed, [this] { CompleteStep(); }));
    }
    if (auto* talkingPerson = _talkingPerson.Get())
        talkingPerson->OpenDialog(_termToShow);
}

void TutorialTalkingPersonStepHandler::OnCompleteStep(bool)
{
    // Stopped from outside, the line must not stay up.
    if (auto* talkingPerson = _talkingPerson.Get(); talkingPerson && talkingPerson->IsShown())
        talkingPerson->HideQuietly();
}

} // namespace ZembraClicker
