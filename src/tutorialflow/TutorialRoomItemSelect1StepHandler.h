#pragma once
// Waits until the room screen shows its first item's price tag, then points at it (with a hole
// much wider than the tag, so the item itself can be pressed) until the item's skin selector
// opens. The overlay's usual hole size comes back afterwards.
#include "tutorialflow/TutorialPointingStepHandler.h"

#include <functional>

namespace ZembraClicker
{

class MainUiCanvasHandler;
class RoomItemSelectorWindowHandler;

class TutorialRoomItemSelect1StepHandler : public TutorialPointingStepHandler
{
public:
    static constexpr Engine::Vec2 ClickableSizeAreaMultiplier{6.5f, 3.0f};

    // target finds the room item to show (none while the room screen does not show it).
    void Construct(TutorialSteps step, TutorialManager& tutorialManager, TutorialDarkPanelHandler& darkPanel,
                   Engine::Image& swipeCursor, MainUiCanvasHandler& mainUi,
                   RoomItemSelectorWindowHandler& selectorWindow,
                   std::function<Engine::GameObject*()> target);

protected:
    void OnStartStep() override;
    void OnCompleteStep(bool completed) override;
    void Update(float dt) override;

private:
    void Present(Engine::GameObject& target);

    Engine::Handle<MainUiCanvasHandler> _mainUi;
    Engine::Handle<RoomItemSelectorWindowHandler> _roomItemSelectorWindowHandler;
    std::function<Engine::GameObject*()> _target;
    Engine::Handle<Engine::GameObject> _targetUiImage;
    Engine::Vec2 _defaultDarkPanelClickableSizeAreaMultiplier{1.0f, 1.0f};
    bool _presented = false;
};

} // namespace ZembraClicker
