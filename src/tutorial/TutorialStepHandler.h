#pragma once
// The base of every tutorial step's handler: a component under the sequencer's handlers node that
// knows its step, how to begin it and how to end it. A handler reports its own completion to the
// sequencer; the sequencer only ever starts handlers (or, from the developer tools, stops one).
#include "engine/scene/Component.h"
#include "foundation/TutorialSteps.h"

namespace ZembraClicker
{

class TutorialStepHandler : public Engine::Component
{
public:
    virtual TutorialSteps TutorialStep() const = 0;
    // Ends the step and reports it; does nothing unless the step is running.
    virtual void CompleteStep() = 0;
    virtual void StartStep() = 0;
    // Takes the step off the screen without reporting it (the whole tutorial was marked done).
    virtual void StopStep() = 0;
    virtual bool IsActive() const = 0;
};

} // namespace ZembraClicker
