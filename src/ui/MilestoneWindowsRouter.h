#pragma once
// Lets the player state open the two milestone windows it decides on without knowing them.
#include "economy/IMilestoneWindows.h"
#include "engine/base/Handle.h"

namespace ZembraClicker
{

class FreeGameItemUpgradeWindowHandler;
class NewMaxLevelGameItemReachedWindowHandler;

class MilestoneWindowsRouter final : public IMilestoneWindows
{
public:
    MilestoneWindowsRouter(NewMaxLevelGameItemReachedWindowHandler& newMaxLevelWindow,
                           FreeGameItemUpgradeWindowHandler& upgradeWindow);

    void OpenNewMaxLevelGameItemReachedWindow(int level) override;
    void OpenGameItemUpgradeOffer(int level, int copies, UpgradeAcceptedHandler accepted,
                                  UpgradeDeclinedHandler declined) override;

private:
    Engine::Handle<NewMaxLevelGameItemReachedWindowHandler> _newMaxLevelWindow;
    Engine::Handle<FreeGameItemUpgradeWindowHandler> _upgradeWindow;
};

} // namespace ZembraClicker
