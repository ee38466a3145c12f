/*
 * Turns the player state's two milestone calls into window openings, holding both windows by
 * handle so that one already destroyed is noticed. A new-level window goes through the main
 * screen's popup queue, or opens at once without a main screen. The upgrade offer bypasses the
 * queue and passes its callbacks on.
 */
#include "ui/MilestoneWindowsRouter.h"

#include "ui/MainUiCanvasHandler.h"
#include "ui/windows/FreeGameItemUpgradeWindowHandler.h"
#include "ui/windows/NewMaxLevelGameItemReachedWindowHandler.h"

namespace ZembraClicker
{

MilestoneWindowsRouter::MilestoneWindowsRouter(NewMaxLevelGameItemReachedWindowHandler& newMaxLevelWindow,
                                               FreeGameItemUpgradeWindowHandler& upgradeWindow)
    : _newMaxLevelWindow(newMaxLevelWindow.GetHandle<NewMaxLevelGameItemReachedWindowHandler>()),
      _upgradeWindow(upgradeWindow.GetHandle<FreeGameItemUpgradeWindowHandler>())
{
}

void MilestoneWindowsRouter::OpenNewMaxLevelGameItemReachedWindow(int level)
{
    auto* window = _newMaxLevelWindow.Get();
    if (!window)
        return;
    // May run long after this call, so it keeps its own copies of the handle and level and looks
    // the window up again.
    auto open = [handle = _newMaxLevelWindow, level]
    {
        auto* w = handle.Get();
        if (!w)
            return;
        w->Init(level);
        // A second new level while the window is up replays it for the newer one.
        if (w->IsOpen())
            w->CloseWindow();
        w->OpenWindow();
    };
    if (auto* mainUi = window->MainUi())
        mainUi->OpenWhenFree(*window, PopupQueue::Priority::NewCreature,
                             std::string(NewMaxLevelGameItemReachedWindowHandler::TypeName), open);
    else
        open();
}

void MilestoneWindowsRouter::OpenGameItemUpgradeOffer(int level, int copies, UpgradeAcceptedHandler accepted,
                                                      UpgradeDeclinedHandler declined)
{
    // With the window gone the offer counts as declined, so the caller still gets an answer.
    if (auto* window = _upgradeWindow.Get())
        window->OpenWidow(level, copies, std::move(accepted), std::move(declined));
    else if (declined)
        declined(level);
}

} // namespace ZembraClicker
