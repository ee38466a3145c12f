#pragma once
// Points at the main screen's boost button until it is pressed (which opens the boost window).
#include "tutorialflow/TutorialTapOnButtonStepHandler.h"

namespace ZembraClicker
{

class TutorialSpeedBoostOpenStepHandler : public TutorialTapOnButtonStepHandler
{
};

} // namespace ZembraClicker
