#pragma once
// The windows the economy opens itself: the new-top-level window and the offer of several copies
// of a bought item. (The level-up window opens on its own, from OnLevelUp.)
#include <functional>

namespace ZembraClicker
{

class IMilestoneWindows
{
public:
    virtual ~IMilestoneWindows() = default;

    // Init(level) and OpenWindow() of the new-top-level window.
    virtual void OpenNewMaxLevelGameItemReachedWindow(int level) = 0;

    // Offers `copies` items of the level; exactly one of the two handlers is called when the player
    // accepts (with the number to give) or closes the window.
    using UpgradeAcceptedHandler = std::function<void(int level, int countToGive)>;
    using UpgradeDeclinedHandler = std::function<void(int level)>;
    virtual void OpenGameItemUpgradeOffer(int level, int copies, UpgradeAcceptedHandler accepted,
                                          UpgradeDeclinedHandler declined) = 0;
};

} // namespace ZembraClicker
