#pragma once
// Once the highest creature level reaches GameItemLevelRequired, points at the tab that opens the
// rooms until it is pressed.
#include "tutorialflow/TutorialTapOnButtonStepHandler.h"

namespace ZembraClicker
{

class TutorialRoomAppear1StepHandler : public TutorialTapOnButtonStepHandler
{
public:
    static constexpr int DefaultGameItemLevelRequired = 6;
};

} // namespace ZembraClicker
