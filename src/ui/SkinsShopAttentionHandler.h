#pragma once
// The badge that points at the skins shop until it has been opened once.
#include "economy/PlayerInfoController.h"
#include "ui/OpenedWindowAttentionHandler.h"

namespace ZembraClicker
{

class SkinsShopAttentionHandler final : public OpenedWindowAttentionHandler
{
protected:
    bool WindowOpened(const PlayerInfoController& player) const override { return player.OpenedSkinsWindow; }
};

} // namespace ZembraClicker
