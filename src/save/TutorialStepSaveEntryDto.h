#pragma once
// One completed tutorial step as the save document keeps it. The list of these is global: the
// tutorial is played once, whichever world the player starts in.
#include "foundation/JsonEnumMember.h"
#include "foundation/TutorialSteps.h"

#include <string_view>
#include <vector>

namespace ZembraClicker
{

struct TutorialStepSaveEntryDto
{
    // 0 when the step has no place in the step order.
    int StepOrder = 0;
    TutorialSteps TutorialStep = TutorialSteps::Unknown;
    bool Completed = false;

    template <typename Self, typename Field> static void Fields(Self& self, Field&& field)
    {
        field("StepOrder", self.StepOrder);
        field("TutorialStep", EnumMember(self.TutorialStep, &ParseTutorialStep, &StoredStepName));
        field("Completed", self.Completed);
    }

    // Steps are stored by name; a retired number is kept as it is (it never matches a step) and
    // written back as the number.
    static std::string_view StoredStepName(TutorialSteps step)
    {
        return TutorialStepName(step).value_or(std::string_view());
    }

    bool operator==(const TutorialStepSaveEntryDto&) const = default;
};

// Every step of the order, completed, in order: what a player who finished the tutorial has.
std::vector<TutorialStepSaveEntryDto> GetCompletelyFinishedTutorialList();

} // namespace ZembraClicker
