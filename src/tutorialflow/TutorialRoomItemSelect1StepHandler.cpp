/*
 * Waits for a target supplied by a callback and then presents it a single time per start. Update
 * polls the callback until it returns an object that is active in the hierarchy, and Present then
 * closes popups, ties the end of the step to the selector opening and widens the dark panel's
 * hole. The hole multiplier lives on the panel and not in this step, so it is saved on presenting
 * and written back on completion. The _presented flag links the two halves.
 */
#include "tutorialflow/TutorialRoomItemSelect1StepHandler.h"

#include "engine/scene/GameObject.h"
#include "tutorialflow/TutorialDarkPanelHandler.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/RoomItemSelectorWindowHandler.h"

namespace ZembraClicker
{

void TutorialRoomItemSelect1StepHandler::Construct(TutorialSteps step, TutorialManager& tutorialManager,
                                                   TutorialDarkPanelHandler& darkPanel,
                                                   Engine::Image& swipeCursor, MainUiCanvasHandler& mainUi,
                                                   RoomItemSelectorWindowHandler& selectorWindow,
                                                   std::function<Engine::GameObject*()> target)
{
    ConstructPointing(step, tutorialManager, &darkPanel, &swipeCursor);
    _mainUi = mainUi.GetHandle<MainUiCanvasHandler>();
    _roomItemSelectorWindowHandler = selectorWindow.GetHandle<RoomItemSelectorWindowHandler>();
    _target = std::move(target);
}

void TutorialRoomItemSelect1StepHandler::OnStartStep()
{
    _presented = false;
    Activate();
}

void TutorialRoomItemSelect1StepHandler::Update(float)
{
    // An empty std::function throws when called, so the callback is tested before use.
    if (!IsActive() || _presented || !_target)
        return;
    Engine::GameObject* target = _target();
    if (target && target->ActiveInHierarchy())
        Present(*target);
}

void TutorialRoomItemSelect1StepHandler::Present(Engine::GameObject& target)
{
    _presented = true;
    _targetUiImage = target.GetHandle();
    if (MainUiCanvasHandler* mainUi = _mainUi.Get())
        mainUi->CloseAllPopupWindowsIfAnyOpened();
    if (RoomItemSelectorWindowHandler* selector = _roomItemSelectorWindowHandler.Get())
        Hold(Engine::Subscription(selector->OnWindowOpened, [this] { CompleteStep(); }));
    if (TutorialDarkPanelHandler* panel = DarkPanel())
    {
        // Saved before the overwrite, and once per start: a second pass would store {6.5, 3} as
        // the usual value, and the hole would stay wide afterwards.
        _defaultDarkPanelClickableSizeAreaMultiplier = panel->ClickableSizeAreaMultiplier;
        panel->ClickableSizeAreaMultiplier = ClickableSizeAreaMultiplier;
    }
    PointAt(target);
}

void TutorialRoomItemSelect1StepHandler::OnCompleteStep(bool)
{
    // Ended before the target appeared, this run saved nothing, and writing the field back would
    // put {1, 1} or an older value on the panel.
    if (!_presented)
        return;
    if (TutorialDarkPanelHandler* panel = DarkPanel())
        panel->ClickableSizeAreaMultiplier = _defaultDarkPanelClickableSizeAreaMultiplier;
}

} // namespace ZembraClicker
