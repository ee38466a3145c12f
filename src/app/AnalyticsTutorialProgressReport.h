#pragma once
// Passes each completed tutorial step on to analytics, which decides the steps that make an event,
// and sends the full completion once when the last step of the order is done during play.
#include "tutorial/ITutorialProgressReport.h"

namespace ZembraClicker
{

class AnalyticsManager;

class AnalyticsTutorialProgressReport : public ITutorialProgressReport
{
public:
    // Without analytics (a test world) the steps still go to the log.
    explicit AnalyticsTutorialProgressReport(AnalyticsManager* analytics);
    void StepCompleted(const TutorialStepReport& report) override;

private:
    AnalyticsManager* _analytics = nullptr;
};

} // namespace ZembraClicker
