/*
 * Punches the scale of the money text whenever the player's money changes, unless motion is
 * reduced.
 */
#include "board/MoneyEarningAnimation.h"

#include "economy/PlayerInfoController.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/GameObject.h"

namespace ZembraClicker
{

void MoneyEarningAnimation::Awake()
{
    if (MoneyText)
        _baseScale = MoneyText->Object().LocalScale();
}

void MoneyEarningAnimation::Construct(PlayerInfoController& playerInfoController,
                                      const DisplayOptions* display)
{
    _display = display;
    _moneyChanged =
        Engine::Subscription(playerInfoController.OnMoneyChanged, [this](const BigInt&) { DoAnimation(); });
}

void MoneyEarningAnimation::DoAnimation()
{
    if (!MoneyText || (_display && _display->ReducedMotion()))
        return;
    if (_tweener.IsActive())
    {
        // Restarting the one tween keeps quick payments from stacking punches on an already
        // enlarged text.
        _tweener.Restart();
        return;
    }
    // Auto kill is off so that the finished tween stays available for the restart above.
    _tweener = Engine::Tweens::PunchScale(MoneyText->Object(), _baseScale * PunchStrength, 0.3f, 5, 0.0f)
                   .SetAutoKill(false);
    ++_tweensCreated;
}

} // namespace ZembraClicker
