#pragma once
// The board's own readout of the balances: money and income per second in the game's text form,
// refreshed whenever the player state announces a change. The board screen builds it as a top
// bar so the board can be played on its own (tests, tools); in the game the main screen's top
// panel shows the balances, and the bar is removed so the two never draw over each other.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/render/Text.h"
#include "engine/scene/Component.h"

namespace ZembraClicker
{

class PlayerInfoController;

class BoardHud : public Engine::Component
{
public:
    Engine::Handle<Engine::Text> MoneyText;
    Engine::Handle<Engine::Text> IncomeText;

    void Construct(PlayerInfoController& player);
    void Refresh();
    // Takes the bar that holds the two labels (their common parent) out of the scene at once,
    // with everything on it; the readout stops and the rest of the HUD stays.
    void RemoveTopBar();
    bool HasTopBar() const { return MoneyText || IncomeText; }

private:
    PlayerInfoController* _player = nullptr;
    Engine::Subscription _money;
    Engine::Subscription _income;
};

} // namespace ZembraClicker
