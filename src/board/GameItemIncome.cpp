// Laps and payments of a GameItem: each frame the lap progress grows by the item's speed; a lap
// pays once when it passes the middle and wraps at its end. A long frame (a slow phone, a headless
// run's big step) pays every lap it covers, in one payment. Money is credited at once; the
// floating text is paced (PaymentTextPacer), one a creature at a time, in its lane of the board.
#include "board/GameItem.h"
#include "board/GridController.h"
#include "board/IncomeTextLanes.h"
#include "board/IncomeTriggerHandler.h"
#include "economy/ISoundPlayer.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace ZembraClicker
{

void GameItem::StartMakingMoney(bool randomStart)
{
    if (_makingMoney)
    {
        Engine::Log::Error(
            "GameItem is already making money but it is called to start. Not supposed to happen.");
        return;
    }
    if (randomStart && _grid)
        ForceSetProgress(_grid->RandomUnit());
    UpdateIncome();
    _makingMoney = true;
}

void GameItem::StopMakingMoney()
{
    if (!_makingMoney)
        Engine::Log::Error("GameItem is not making money but it is called to stop. Not supposed to happen.");
    UpdateIncome();
    _makingMoney = false;
}

void GameItem::ForceSetProgress(float progress)
{
    _cashOutProgress = std::clamp(progress, 0.0f, 1.0f);
    if (_cashOutProgress > CashOutPoint)
        _cashedOutThisLap = true;
}

BigInt GameItem::GetBaseIncomePerSecond() const
{
    return BigInt::MultiplyBigInt(Earnings, Speed);
}

void GameItem::SpeedBoostChanged(float speedTimedBonusMultiplier, bool isActive)
{
    _speedMultiplier = speedTimedBonusMultiplier;
    if (CurrentParkingPlatform() && SkeletonAnimation)
        SkeletonAnimation->SetTimeScale(isActive ? AnimationSpeedBoost : AnimationSpeedDefault);
}

void GameItem::Update(float dt)
{
    ProcessIncomeGeneration(dt);
}

void GameItem::ProcessIncomeGeneration(float dt)
{
    _paymentTexts.Advance(dt);
    if (!_makingMoney)
        return;
    // In doubles: a day-long headless step covers tens of thousands of laps.
    const double progress =
        static_cast<double>(_cashOutProgress) + static_cast<double>(dt * Speed * _speedMultiplier);
    const double middle = static_cast<double>(CashOutPoint);
    // The progress wraps while it is past 1, so a lap that ends exactly at 1 wraps on the next frame.
    const double wraps = progress > 1.0 ? std::ceil(progress) - 1.0 : 0.0;
    const double rest = progress - wraps;
    double payments = 0.0;
    if (!_cashedOutThisLap && (wraps > 0.0 || progress > middle))
        payments += 1.0;
    if (wraps > 0.0)
        payments += (wraps - 1.0) + (rest > middle ? 1.0 : 0.0);
    _cashedOutThisLap = wraps > 0.0 ? rest > middle : (_cashedOutThisLap || progress > middle);
    _cashOutProgress = static_cast<float>(rest);
    if (payments > 0.0)
        CashOut(Earnings, static_cast<int>(std::min(payments, static_cast<double>(MaxPaymentsAFrame))));
    ShowDuePaymentText();
}

void GameItem::CashOut(const BigInt& amount, int times)
{
    if (!_grid || !_player)
        return;
    BigInt credited = _player->AddMoneyTimes(amount, times);
    _paymentTexts.Add(credited);
    if (_sounds)
        _sounds->PlaySound(SoundId::CoinsFinishCashOut);
}

void GameItem::ShowDuePaymentText()
{
    if (!_incomeFx || !_paymentTexts.IsDue())
        return;
    const std::optional<BigInt> sum = _paymentTexts.TakeDue();
    const Engine::Vec3 at = IncomeFxParent ? IncomeFxParent->WorldPosition() : Object().WorldPosition();
    const ParkingPlatform* platform = CurrentParkingPlatform();
    std::optional<IncomeTextWithImageHandler::Lane> lane;
    if (_grid && platform)
        lane = IncomeTextLanes::For(*_grid, *platform);
    _incomeFx->TriggerIncomeFx(_grid && _grid->Display ? _grid->Display->Amount(*sum) : sum->ToString(), at,
                               lane);
}

} // namespace ZembraClicker
