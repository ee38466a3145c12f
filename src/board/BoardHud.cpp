#include "board/BoardHud.h"

#include "economy/PlayerInfoController.h"

namespace ZembraClicker
{

void BoardHud::Construct(PlayerInfoController& player)
{
    _player = &player;
    _money = Engine::Subscription(player.OnMoneyChanged, [this](const BigInt&) { Refresh(); });
    _income = Engine::Subscription(player.OnIncomeChanged, [this](const BigInt&) { Refresh(); });
    Refresh();
}

void BoardHud::Refresh()
{
    if (!_player)
        return;
    if (MoneyText)
        MoneyText->SetText(_player->GetCurrentMoney().ToString());
    if (IncomeText)
        IncomeText->SetText(_player->GetCurrentIncome().ToString() + " / sec");
}

} // namespace ZembraClicker
