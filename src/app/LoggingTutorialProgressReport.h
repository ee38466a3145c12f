#pragma once
// Writes each completed tutorial step to the log, until the analytics service takes the reports.
#include "tutorial/ITutorialProgressReport.h"

namespace ZembraClicker
{

class LoggingTutorialProgressReport : public ITutorialProgressReport
{
public:
    void StepCompleted(const TutorialStepReport& report) override;
};

} // namespace ZembraClicker
