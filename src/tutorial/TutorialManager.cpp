#include "tutorial/TutorialManager.h"

#include "engine/base/Log.h"
#include "save/SaveManager.h"

#include <algorithm>

namespace ZembraClicker
{

TutorialManager::TutorialManager(SaveManager& saveManager)
    : _saveSubscription(saveManager.OnNeedToSave, [this](GameSaveDtoV2& document) { SaveGameData(document); })
{
}

void TutorialManager::LoadGameData(GameSaveDtoV2& saveFile)
{
    _finishedList = &saveFile.TutorialV2StepsList;
    _latestFinishedStep = 0;
    for (const auto& record : *_finishedList)
        if (record.Completed)
            _latestFinishedStep = std::max(_latestFinishedStep, record.StepOrder);
    StartNextTutorialStep(true);
}

void TutorialManager::SaveGameData(GameSaveDtoV2& gameSaveDto) const
{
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

TutorialSteps TutorialManager::GetStepAtOrder(int order)
{
    if (order < 1 || order > static_cast<int>(TutorialStepsOrder.size()))
        return TutorialSteps::Unknown;
    return TutorialStepsOrder[static_cast<std::size_t>(order - 1)];
}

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
        std::vector<TutorialStepSaveEntryDto> finished = GetCompletelyFinishedTutorialList();
        std::erase_if(finished, [](const TutorialStepSaveEntryDto& record)
                      { return record.StepOrder >= TournamentChainFirstOrder; });
        _ownList = std::move(finished);
        _finishedList = &_ownList;
        next = GetStepAtOrder(TournamentChainFirstOrder);
    }

    StartTutorialStep(next);
}

void TutorialManager::StartTutorialStep(TutorialSteps nextStep)
{
    _currentStep = nextStep;
    // Step handlers are not part of the game yet, so the chain waits at this step.
    Engine::Log::Error("No handler for tutorial step {0}", TutorialStepName(nextStep).value_or("Unknown"));
}

void TutorialManager::GameItemMerged(const Engine::Handle<GameItem>& newGameItem)
{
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

void TutorialManager::TalkingPersonClosed()
{
    if (OnTalkingPersonClosed.SubscriberCount() > 0)
        OnTalkingPersonClosed.Raise();
}

} // namespace ZembraClicker
