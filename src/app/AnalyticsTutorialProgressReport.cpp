/*
 * Writes one log line for a completed tutorial step and then passes the step to the analytics
 * manager, if there is one. The manager is held by a plain pointer and not owned, so it must
 * outlive this object.
 */
#include "app/AnalyticsTutorialProgressReport.h"

#include "engine/base/Log.h"
#include "services/AnalyticsManager.h"

namespace ZembraClicker
{

AnalyticsTutorialProgressReport::AnalyticsTutorialProgressReport(AnalyticsManager* analytics)
    : _analytics(analytics)
{
}

void AnalyticsTutorialProgressReport::StepCompleted(const TutorialStepReport& report)
{
    Engine::Log::Info("Tutorial progress: step {0} (order {1}){2}",
                      TutorialStepName(report.Step).value_or("Unknown"), report.StepOrder,
                      report.TutorialFinished ? ", the whole tutorial is done" : "");
    // Checked after the log line, so a missing manager skips both analytics calls.
    if (!_analytics)
        return;
    _analytics->SendTutorialStepCompleted(report.Step);
    if (report.TutorialFinished)
        _analytics->SendTutorialFullCompletion();
}

} // namespace ZembraClicker
