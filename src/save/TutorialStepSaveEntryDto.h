#pragma once
// One completed tutorial step as the save document keeps it. The list of these is global: the
// tutorial is played once, whichever world the player starts in.
#include "foundation/TutorialSteps.h"

#include <vector>

namespace ZembraClicker
{

struct TutorialStepSaveEntryDto
{
    // 0 when the step has no place in the step order.
    int StepOrder = 0;
    TutorialSteps TutorialStep = TutorialSteps::Unknown;
    bool Completed = false;

    bool operator==(const TutorialStepSaveEntryDto&) const = default;
};

// Every step of the order, completed, in order: what a player who finished the tutorial has.
std::vector<TutorialStepSaveEntryDto> GetCompletelyFinishedTutorialList();

} // namespace ZembraClicker
