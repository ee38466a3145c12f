/*
 * Turns each report into one info line: the step's name, or "Unknown" without one, its order, and
 * a suffix when the tutorial is finished.
 */
#include "app/LoggingTutorialProgressReport.h"

#include "engine/base/Log.h"

namespace ZembraClicker
{

void LoggingTutorialProgressReport::StepCompleted(const TutorialStepReport& report)
{
    Engine::Log::Info("Tutorial progress: step {0} (order {1}){2}",
                      TutorialStepName(report.Step).value_or("Unknown"), report.StepOrder,
                      report.TutorialFinished ? ", the whole tutorial is done" : "");
}

} // namespace ZembraClicker
