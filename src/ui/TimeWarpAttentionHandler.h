#pragma once
// The badge that points at the time warps until their window has been opened once.
#include "economy/PlayerInfoController.h"
#include "ui/OpenedWindowAttentionHandler.h"

namespace ZembraClicker
{

class TimeWarpAttentionHandler final : public OpenedWindowAttentionHandler
{
protected:
    bool WindowOpened(const PlayerInfoController& player) const override
    {
        return player.OpenedTimeWarpsWindow();
    }
};

} // namespace ZembraClicker
