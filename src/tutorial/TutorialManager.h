#pragma once
// The tutorial's progress: the completed steps kept in the save document (one list for every
// world), which step comes next, and the answers other parts ask of it (is this step done, is the
// whole tutorial done). It also relays board events to the step handlers, which subscribe to the
// relay events; with no subscriber a relay does nothing. Each step's handler is found under the
// handlers node and started once the game is loaded; a handler reports back through StepCompleted.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/motion/RoutineScheduler.h"
#include "foundation/TutorialSteps.h"
#include "save/GameSaveDtoV2.h"
#include "save/TutorialStepSaveEntryDto.h"
#include "tutorial/ITutorialProgressReport.h"
#include "tutorial/TutorialStepHandler.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine
{
class GameObject;
}

namespace ZembraClicker
{

class GameItem;
class RoutineRunner;
class SaveManager;

class TutorialManager
{
public:
    // Subscribes SaveGameData to the save service's OnNeedToSave for as long as this lives.
    explicit TutorialManager(SaveManager& saveManager);
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;
    ~TutorialManager();

    struct Services
    {
        // Whether the main controller finished loading; handlers start only after it.
        std::function<bool()> IsGameLoaded;
        // Runs the wait for the loaded game; without it a step starts only once loaded.
        RoutineRunner* Routines = nullptr;
        ITutorialProgressReport* Report = nullptr;
        // The narrator's close event, relayed to the handlers as OnTalkingPersonClosed.
        Engine::Event<>* TalkingPersonClosedEvent = nullptr;
        // Every TutorialStepHandler below it, inactive ones included, in scene order.
        Engine::GameObject* HandlersParent = nullptr;
        // The developer tools want the tutorial finished as the save loads.
        std::function<bool()> FinishOnLoad;
    };
    // Injection: the handler map is built here, before the save is loaded.
    void Construct(Services services);

    // Takes the document's completed list as its own (later completions land in the document)
    // and picks the step to run next. Called before any other service loads.
    void LoadGameData(GameSaveDtoV2& saveFile);
    void SaveGameData(GameSaveDtoV2& gameSaveDto) const;

    // A record for the step exists (its Completed flag is not looked at).
    bool IsStepFinished(TutorialSteps tutorialStep) const;
    // True once no step is left; recomputed at every load, never turns back within a run.
    bool AllTutorialsFinished() const { return _allTutorialsFinished; }
    // Every step of the order, completed: what a player who finished the tutorial has.
    static std::vector<TutorialStepSaveEntryDto> GetCompletelyFinishedTutorialList();

    const std::vector<TutorialStepSaveEntryDto>& TutorialStepsFinishedList() const { return *_finishedList; }
    // Order number of the last completed step; 0 when none.
    int LatestFinishedStep() const { return _latestFinishedStep; }
    // The step the chain stands at (waiting for its handler); Unknown when the tutorial is finished.
    TutorialSteps CurrentStep() const { return _currentStep; }

    // The step at an order number, Unknown when the order has no such number.
    static TutorialSteps GetStepAtOrder(int order);
    // The order number of a step, 0 when the order does not name it.
    static int GetOrderOfStep(TutorialSteps step);

    // A handler reports its step done; the next step starts, possibly before this returns.
    void StepCompleted(TutorialSteps tutorialStep);
    // The developer tools' shortcut: every step of the order completed, the running handler
    // stopped without a report, the tutorial finished.
    void FinishWholeTutorial();
    // Starts the pending handler if the game is loaded by now (the routine asks every frame).
    // True when nothing is pending any more.
    bool PollPendingStart();

    // Relays for the step handlers.
    void GameItemMerged(const Engine::Handle<GameItem>& newGameItem);
    void LootBoxOpened(const Engine::Handle<GameItem>& newGameItem);
    void NewGameItemMergedWindowClosed();
    void TalkingPersonClosed();

    Engine::Event<Engine::Handle<GameItem>> OnGameItemMerged;
    Engine::Event<Engine::Handle<GameItem>> OnLootBoxOpened;
    Engine::Event<> OnNewGameItemMergedWindowClosed;
    Engine::Event<> OnTalkingPersonClosed;

private:
    struct StepToHandlerDto
    {
        TutorialSteps TutorialStep = TutorialSteps::Unknown;
        Engine::Handle<ZembraClicker::TutorialStepHandler> Handler;
    };

    void StartNextTutorialStep(bool firstStepInChain);
    void StartTutorialStep(TutorialSteps nextStep);
    void CancelPendingStart();
    Engine::Routine WaitForTheGameAndStart(Engine::Handle<TutorialStepHandler> handler);

    static constexpr int RoomChainFirstOrder = 19;
    static constexpr int RoomChainLastRestartOrder = 26;
    static constexpr int TournamentChainFirstOrder = 28;

    SaveManager& _saveManager;
    Engine::Subscription _saveSubscription;
    Engine::Subscription _talkingPersonSubscription;
    Services _services;
    std::vector<StepToHandlerDto> _handlersList;
    Engine::Handle<TutorialStepHandler> _tutorialStepHandlerToStart;
    std::optional<Engine::RoutineId> _pendingStart;
    // Before loading, an empty list of our own; after it, the document's list (or the rebuilt list
    // that replaced it when the room chain restarts).
    std::vector<TutorialStepSaveEntryDto> _ownList;
    std::vector<TutorialStepSaveEntryDto>* _finishedList = &_ownList;
    int _latestFinishedStep = 0;
    bool _allTutorialsFinished = false;
    TutorialSteps _currentStep = TutorialSteps::Unknown;
};

} // namespace ZembraClicker
