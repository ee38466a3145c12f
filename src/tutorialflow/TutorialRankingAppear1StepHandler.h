#pragma once
// Once the highest creature level reaches GameItemLevelRequired, points at the tournament place
// under the level until the standings open. A player still in a room is brought back to the
// main screen first, where the place is.
#include "tutorialflow/TutorialTapOnButtonStepHandler.h"

namespace ZembraClicker
{

class TutorialRankingAppear1StepHandler : public TutorialTapOnButtonStepHandler
{
public:
    static constexpr int DefaultGameItemLevelRequired = 7;

protected:
    void PrepareScreen() override;
};

} // namespace ZembraClicker
