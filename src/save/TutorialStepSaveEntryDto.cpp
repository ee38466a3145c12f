/*
 * Builds the finished list by walking TutorialStepsOrder once, numbering from 1 because 0 means a
 * step without a place.
 */
#include "save/TutorialStepSaveEntryDto.h"

namespace ZembraClicker
{

std::vector<TutorialStepSaveEntryDto> GetCompletelyFinishedTutorialList()
{
    std::vector<TutorialStepSaveEntryDto> list;
    list.reserve(TutorialStepsOrder.size());
    int order = 1;
    for (TutorialSteps step : TutorialStepsOrder)
        list.push_back(TutorialStepSaveEntryDto{order++, step, true});
    return list;
}

} // namespace ZembraClicker
