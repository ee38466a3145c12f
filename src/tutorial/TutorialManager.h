#pragma once
// The tutorial's progress: the completed steps kept in the save document (one list for every
// world), which step comes next, and the answers other parts ask of it (is this step done, is the
// whole tutorial done). It also relays board events to the step handlers, which subscribe to the
// relay events; with no subscriber a relay does nothing.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "foundation/TutorialSteps.h"
#include "save/GameSaveDtoV2.h"
#include "save/TutorialStepSaveEntryDto.h"

#include <vector>

namespace ZembraClicker
{

class GameItem;
class SaveManager;

class TutorialManager
{
public:
    // Subscribes SaveGameData to the save service's OnNeedToSave for as long as this lives.
    explicit TutorialManager(SaveManager& saveManager);
    TutorialManager(const TutorialManager&) = delete;
    TutorialManager& operator=(const TutorialManager&) = delete;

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
    void StartNextTutorialStep(bool firstStepInChain);
    void StartTutorialStep(TutorialSteps nextStep);

    static constexpr int RoomChainFirstOrder = 19;
    static constexpr int RoomChainLastRestartOrder = 26;
    static constexpr int TournamentChainFirstOrder = 28;

    Engine::Subscription _saveSubscription;
    // Before loading, an empty list of our own; after it, the document's list (or the rebuilt list
    // that replaced it when the room chain restarts).
    std::vector<TutorialStepSaveEntryDto> _ownList;
    std::vector<TutorialStepSaveEntryDto>* _finishedList = &_ownList;
    int _latestFinishedStep = 0;
    bool _allTutorialsFinished = false;
    TutorialSteps _currentStep = TutorialSteps::Unknown;
};

} // namespace ZembraClicker
