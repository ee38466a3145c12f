#pragma once
// The minimal top bar of the board screen: the money balance and the income per second, both in
// the game's text form, refreshed whenever the player state announces a change.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Text.h"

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

private:
    PlayerInfoController* _player = nullptr;
    Engine::Subscription _money;
    Engine::Subscription _income;
};

} // namespace ZembraClicker
