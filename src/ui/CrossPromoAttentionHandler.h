#pragma once
// The badge on the side menu's more-games entry until that window has been opened once.
#include "economy/PlayerInfoController.h"
#include "ui/OpenedWindowAttentionHandler.h"

namespace ZembraClicker
{

class CrossPromoAttentionHandler final : public OpenedWindowAttentionHandler
{
protected:
    bool WindowOpened(const PlayerInfoController& player) const override
    {
        return player.OpenedCrossPromoWindow();
    }
};

} // namespace ZembraClicker
