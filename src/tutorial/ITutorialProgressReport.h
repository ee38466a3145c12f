#pragma once
// Where the sequencer reports each completed step (analytics, in the end). Narrow on purpose: the
// sequencer knows nothing of the service behind it.
#include "foundation/TutorialSteps.h"

namespace ZembraClicker
{

struct TutorialStepReport
{
    TutorialSteps Step = TutorialSteps::Unknown;
    // The step's order number, 0 for a step the order does not name.
    int StepOrder = 0;
    // This completion ran the order out: the whole tutorial is now done.
    bool TutorialFinished = false;
};

class ITutorialProgressReport
{
public:
    virtual ~ITutorialProgressReport() = default;
    virtual void StepCompleted(const TutorialStepReport& report) = 0;
};

} // namespace ZembraClicker
