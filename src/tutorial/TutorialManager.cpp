/*
 * Runs the tutorial as a chain of steps in the sequence of TutorialStepsOrder, one current step at
 * a time. Construct supplies the services and collects the step handlers, so it has to come before
 * LoadGameData, which reads the progress and starts the first step. A handler's start waits until
 * the game is loaded; StepCompleted then records the step, saves, reports and starts the next one.
 * Progress lives in the list behind _finishedList, which is either the loaded document's own or
 * _ownList.
 */
#include "tutorial/TutorialManager.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "foundation/RoutineRunner.h"
#include "save/SaveManager.h"

#include <algorithm>

namespace ZembraClicker
{

TutorialManager::TutorialManager(SaveManager& saveManager)
    : _saveManager(saveManager),
      _saveSubscription(saveManager.OnNeedToSave, [this](GameSaveDtoV2& document) { SaveGameData(document); })
{
}

TutorialManager::~TutorialManager()
{
    // An exception leaving a destructor would end the program, so it is caught and logged.
    try
    {
        _talkingPersonSubscription.Reset();
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error("Exception in TutorialManager: {0}", e.what());
    }
}

void TutorialManager::Construct(Services services)
{
    _services = std::move(services);
    if (_services.TalkingPersonClosedEvent)
        _talkingPersonSubscription =
            Engine::Subscription(*_services.TalkingPersonClosedEvent, [this] { TalkingPersonClosed(); });
    // Rebuilt from scratch, so calling Construct again does not leave handlers of an earlier
    // parent in the list.
    _handlersList.clear();
    if (!_services.HandlersParent)
        return;
    std::vector<TutorialStepHandler*> handlers;
    _services.HandlersParent->GetComponentsInChildren(handlers, true);
    for (TutorialStepHandler* handler : handlers)
        _handlersList.push_back({handler->TutorialStep(), handler->GetHandle<TutorialStepHandler>()});
}

void TutorialManager::LoadGameData(GameSaveDtoV2& saveFile)
{
    // Points into the caller's document, so completed steps are written straight into it. The
    // document must outlive this use of the pointer.
    _finishedList = &saveFile.TutorialV2StepsList;
    _latestFinishedStep = 0;
    // The highest completed order wins and gaps are ignored: with orders 1, 2 and 4 completed the
    // result is 4, and step 5 comes next.
    for (const auto& record : *_finishedList)
        if (record.Completed)
            _latestFinishedStep = std::max(_latestFinishedStep, record.StepOrder);
    if (_services.FinishOnLoad && _services.FinishOnLoad())
    {
        FinishWholeTutorial();
        return;
    }
    StartNextTutorialStep(true);
}

void TutorialManager::SaveGameData(GameSaveDtoV2& gameSaveDto) const
{
    // When the list already belongs to this document there is nothing to copy. The copy is needed
    // for another document, or once _finishedList points to _ownList.
    if (_finishedList != &gameSaveDto.TutorialV2StepsList)
        gameSaveDto.TutorialV2StepsList = *_finishedList;
}

bool TutorialManager::IsStepFinished(TutorialSteps tutorialStep) const
{
    return std::any_of(_finishedList->begin(), _finishedList->end(),
                       [tutorialStep](const TutorialStepSaveEntryDto& record)
                       { return record.TutorialStep == tutorialStep; });
}

std::vector<TutorialStepSaveEntryDto> TutorialManager::GetCompletelyFinishedTutorialList()
{
    return ZembraClicker::GetCompletelyFinishedTutorialList();
}

// Orders count from 1, so order 1 is index 0. Anything outside the range gives Unknown, which
// callers use as the sign that the order has run out.
TutorialSteps TutorialManager::GetStepAtOrder(int order)
{
    if (order < 1 || order > static_cast<int>(TutorialStepsOrder.size()))
        return TutorialSteps::Unknown;
    return TutorialStepsOrder[static_cast<std::size_t>(order - 1)];
}

// The inverse of GetStepAtOrder: the step at index 0 has order 1, and 0 means that the step is not
// in the order.
int TutorialManager::GetOrderOfStep(TutorialSteps step)
{
    auto it = std::find(TutorialStepsOrder.begin(), TutorialStepsOrder.end(), step);
    if (it == TutorialStepsOrder.end())
        return 0;
    return static_cast<int>(it - TutorialStepsOrder.begin()) + 1;
}

void TutorialManager::StartNextTutorialStep(bool firstStepInChain)
{
    TutorialSteps next = GetStepAtOrder(_latestFinishedStep + 1);
    if (next == TutorialSteps::Unknown)
    {
        Engine::Log::Info("All tutorial steps are finished. latestFinishedStep: {0}", _latestFinishedStep);
        _allTutorialsFinished = true;
        _currentStep = TutorialSteps::Unknown;
        return;
    }

    // A game left inside the room chain cannot resume it (the room screen state is gone), so the
    // whole chain counts as done and the tournament chain comes next.
    if (firstStepInChain && _latestFinishedStep >= RoomChainFirstOrder &&
        _latestFinishedStep <= RoomChainLastRestartOrder)
    {
        // Takes the list of a finished tutorial and cuts it at the tournament chain, so that every
        // listed step before that chain counts as done.
        std::vector<TutorialStepSaveEntryDto> finished = GetCompletelyFinishedTutorialList();
        std::erase_if(finished, [](const TutorialStepSaveEntryDto& record)
                      { return record.StepOrder >= TournamentChainFirstOrder; });
        // Kept in a member because _finishedList goes on pointing to it; SaveGameData later copies
        // it into the document.
        _ownList = std::move(finished);
        _finishedList = &_ownList;
        next = GetStepAtOrder(TournamentChainFirstOrder);
    }

    StartTutorialStep(next);
}

void TutorialManager::StartTutorialStep(TutorialSteps nextStep)
{
    _currentStep = nextStep;
    auto entry =
        std::find_if(_handlersList.begin(), _handlersList.end(),
                     [nextStep](const StepToHandlerDto& dto) { return dto.TutorialStep == nextStep; });
    if (entry == _handlersList.end() || !entry->Handler)
    {
        Engine::Log::Error("No handler for tutorial step {0}",
                           TutorialStepName(nextStep).value_or("Unknown"));
        return;
    }
    // Drops a start still waiting from an earlier call, so at most one handler is pending.
    CancelPendingStart();
    _tutorialStepHandlerToStart = entry->Handler;
    // The first poll starts the step at once if the game is loaded. Otherwise a routine polls each
    // frame; without a routine runner the handler stays pending until PollPendingStart is called
    // again.
    if (PollPendingStart() || !_services.Routines)
        return;
    _pendingStart = _services.Routines->StartRoutine(WaitForTheGameAndStart(_tutorialStepHandlerToStart));
}

// Returns true when there is nothing left to wait for, either because the step has started or
// because no handler is pending. Without an IsGameLoaded callback the game counts as loaded.
bool TutorialManager::PollPendingStart()
{
    if (!_tutorialStepHandlerToStart)
        return true;
    if (_services.IsGameLoaded && !_services.IsGameLoaded())
        return false;
    // Cleared before StartStep, because a step that completes at once leads back into
    // StartTutorialStep, which sets a new pending handler. Clearing it afterwards would wipe that
    // one.
    Engine::Handle<TutorialStepHandler> handler = _tutorialStepHandlerToStart;
    _tutorialStepHandlerToStart = {};
    handler->StartStep();
    return true;
}

Engine::Routine TutorialManager::WaitForTheGameAndStart(Engine::Handle<TutorialStepHandler> handler)
{
    // The handler is compared before each poll, so this routine ends without starting anything
    // once its handler is gone or another has taken its place.
    while (handler && handler == _tutorialStepHandlerToStart && !PollPendingStart())
        co_await Engine::NextFrame();
    _pendingStart.reset();
}

void TutorialManager::CancelPendingStart()
{
    // With no handler pending, a later poll has nothing to start.
    _tutorialStepHandlerToStart = {};
    if (_pendingStart && _services.Routines)
        _services.Routines->StopRoutine(*_pendingStart);
    _pendingStart.reset();
}

void TutorialManager::StepCompleted(TutorialSteps tutorialStep)
{
    const int order = GetOrderOfStep(tutorialStep);
    auto record = std::find_if(_finishedList->begin(), _finishedList->end(),
                               [tutorialStep](const TutorialStepSaveEntryDto& entry)
                               { return entry.TutorialStep == tutorialStep; });
    // A step that already has a record is marked in place, so repeating it adds no duplicate.
    if (record != _finishedList->end())
        record->Completed = true;
    else
        _finishedList->push_back({order, tutorialStep, true});
    Engine::Log::Info("Tutorial step completed: {0}.", TutorialStepName(tutorialStep).value_or("Unknown"));
    if (_latestFinishedStep >= order)
        Engine::Log::Warning(
            "Finished tutrial step order is less than the last one user has completed. Possible error.");
    _latestFinishedStep = order;
    // A step is a moment the player will not want to play twice: it is handed to the disk at once
    // (the write runs off this thread), so a kill once it landed resumes at the next one.
    if (_saveManager.GetLatestSaveFile())
        _saveManager.SaveInBackground();
    // Reported before the next step starts, which keeps the reports in order even if that step
    // completes at once. The last flag is true when no step has the following order.
    if (_services.Report)
        _services.Report->StepCompleted(
            {tutorialStep, order, GetStepAtOrder(order + 1) == TutorialSteps::Unknown});
    StartNextTutorialStep(false);
}

// Cancels the waiting start first, then stops the active handlers, so no step is left running when
// the progress is replaced. The full list is assigned through _finishedList and so overwrites the
// list in use, the loaded document's when called from LoadGameData.
void TutorialManager::FinishWholeTutorial()
{
    CancelPendingStart();
    for (const auto& entry : _handlersList)
        if (entry.Handler && entry.Handler->IsActive())
            entry.Handler->StopStep();
    *_finishedList = GetCompletelyFinishedTutorialList();
    // Set to the last order, so a lookup of the one after it gives Unknown.
    _latestFinishedStep = static_cast<int>(TutorialStepsOrder.size());
    _allTutorialsFinished = true;
    _currentStep = TutorialSteps::Unknown;
    Engine::Log::Info("All tutorial steps are finished. latestFinishedStep: {0}", _latestFinishedStep);
}

void TutorialManager::GameItemMerged(const Engine::Handle<GameItem>& newGameItem)
{
    // Raised only while something is subscribed; a merge that nobody listens for is not kept for
    // later.
    if (OnGameItemMerged.SubscriberCount() > 0)
        OnGameItemMerged.Raise(newGameItem);
}

void TutorialManager::LootBoxOpened(const Engine::Handle<GameItem>& newGameItem)
{
    if (OnLootBoxOpened.SubscriberCount() > 0)
        OnLootBoxOpened.Raise(newGameItem);
}

void TutorialManager::NewGameItemMergedWindowClosed()
{
    if (OnNewGameItemMergedWindowClosed.SubscriberCount() > 0)
        OnNewGameItemMergedWindowClosed.Raise();
}

// Reached through the subscription made in Construct; passes the window's closing on to this
// class's own subscribers.
void TutorialManager::TalkingPersonClosed()
{
    if (OnTalkingPersonClosed.SubscriberCount() > 0)
        OnTalkingPersonClosed.Raise();
}

} // namespace ZembraClicker
