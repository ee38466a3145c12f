// Laps and payments of a GameItem: each frame the lap progress grows by the item's speed; the
// lap pays once when it passes the middle and wraps at its end, so a frame pays at most once.
#include "board/GameItem.h"
#include "board/GridController.h"
#include "board/IncomeTriggerHandler.h"
#include "economy/ISoundPlayer.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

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
    if (!_makingMoney)
        return;
    _cashOutProgress += dt * Speed * _speedMultiplier;
    if (!_cashedOutThisLap && _cashOutProgress > CashOutPoint)
    {
        CashOut(Earnings);
        _cashedOutThisLap = true;
    }
    if (_cashOutProgress > 1.0f)
    {
        _cashedOutThisLap = false;
        _cashOutProgress -= 1.0f;
    }
}

void GameItem::CashOut(const BigInt& amount)
{
    if (!_grid || !_player)
        return;
    BigInt credited = _player->AddMoney(amount);
    if (_incomeFx)
    {
        Engine::Vec3 at = IncomeFxParent ? IncomeFxParent->WorldPosition() : Object().WorldPosition();
        _incomeFx->TriggerIncomeFx(
            _grid && _grid->Display ? _grid->Display->Amount(credited) : credited.ToString(), at);
    }
    if (_sounds)
        _sounds->PlaySound(SoundId::CoinsFinishCashOut);
}

} // namespace ZembraClicker
