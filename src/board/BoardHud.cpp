/*
 * Keeps the money and income labels in step with the player's balances by running Refresh on both
 * change events, until RemoveTopBar drops the subscriptions and destroys the bar.
 */
#include "board/BoardHud.h"

#include "economy/PlayerInfoController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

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

void BoardHud::RemoveTopBar()
{
    // Dropped before the labels go, so a balance change can't reach a label being destroyed.
    _money = {};
    _income = {};
    for (Engine::Handle<Engine::Text>* label : {&MoneyText, &IncomeText})
    {
        Engine::Text* text = label->Get();
        // With both labels on one bar, the first pass destroys the bar and the second finds its
        // handle empty.
        if (!text)
            continue;
        Engine::GameObject& labelObject = text->Object();
        // The bar is the label's parent, unless the label hangs right under the HUD.
        Engine::GameObject* bar = labelObject.Parent();
        Engine::GameObject& doomed = bar && bar != &Object() ? *bar : labelObject;
        GetRuntime().DestroyImmediate(doomed);
    }
    MoneyText = {};
    IncomeText = {};
}

} // namespace ZembraClicker
