/*
 * After the base class's own preparation, asks the main UI to move the camera if it is in a room.
 */
#include "tutorialflow/TutorialRankingAppear1StepHandler.h"

#include "ui/MainUiCanvasHandler.h"

namespace ZembraClicker
{

void TutorialRankingAppear1StepHandler::PrepareScreen()
{
    TutorialTapOnButtonStepHandler::PrepareScreen();
    if (MainUiCanvasHandler* mainUi = MainUi(); mainUi && mainUi->IsCameraInRoom())
        mainUi->MoveCameraToRoomScreenAndBack();
}

} // namespace ZembraClicker
