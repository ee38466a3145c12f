/*
 * Picks what the flying bonus offers and turns an accepted offer into income, boost time or loot
 * boxes. Choose returns its pick without storing it, so the caller hands the type back to Pay, or
 * to PayForHardCurrency, which takes the gems first and then goes through Pay. The type names
 * serve parsing and the ad reward name, and also tell PayForHardCurrency whether a type is known.
 */
#include "meta/FlyingBonusRewards.h"

#include "board/GridController.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"

namespace ZembraClicker
{

FlyingBonusRewards::FlyingBonusRewards(PlayerInfoController& player, GridController* board,
                                       unsigned randomSeed)
    : _player(player), _board(board), _random(randomSeed)
{
}

FlyingBonusUfoWindowRewardType FlyingBonusRewards::Choose(bool tutorialFinishedWithBonus)
{
    // Drawn every time, so a forced or tutorial offer leaves the later draws as they were.
    const auto drawn =
        static_cast<FlyingBonusUfoWindowRewardType>(std::uniform_int_distribution<int>(1, 3)(_random));
    // Tested before the forced type, so a forced offer stays stored until the first call after the
    // tutorial part is over.
    if (!tutorialFinishedWithBonus)
        return FlyingBonusUfoWindowRewardType::IncomeBoost;
    if (_forced)
    {
        const auto forced = *_forced;
        // Cleared on use: a forced type replaces one offer, and the next call returns its draw
        // again.
        _forced.reset();
        return forced;
    }
    return drawn;
}

BigInt FlyingBonusRewards::FreeGoldAmount() const
{
    // Same hours as the FreeGold case in Pay, so the amount shown and the amount paid rest on one
    // constant.
    return _player.GetTimeWarpRewardForHours(TimeWarpRewardHours);
}

bool FlyingBonusRewards::Pay(FlyingBonusUfoWindowRewardType type)
{
    switch (type)
    {
    case FlyingBonusUfoWindowRewardType::FreeGold:
        _player.GiveTimeWarpRewardForHours(TimeWarpRewardHours);
        return true;
    case FlyingBonusUfoWindowRewardType::IncomeBoost:
        _player.AddIncomeBoostTime(IncomeBoostSeconds);
        return true;
    case FlyingBonusUfoWindowRewardType::LootBoxes:
        if (_board)
            _board->SpawnBonusLootBoxes(LootBoxesCount);
        return true;
    default:
        Engine::Log::Error("Trying to give unknown reward for flying bonus.");
        return false;
    }
}

bool FlyingBonusRewards::PayForHardCurrency(FlyingBonusUfoWindowRewardType type)
{
    // Must come before the charge: Pay also refuses an unknown type, but by then the gems would be
    // gone.
    if (TypeName(type).empty())
    {
        Engine::Log::Error("Trying to give unknown reward for flying bonus.");
        return false;
    }
    if (!_player.TryRemoveHardCurrency(HardCurrencyPrice, HardCurrencySource))
        return false;
    return Pay(type);
}

std::string_view FlyingBonusRewards::TypeName(FlyingBonusUfoWindowRewardType type)
{
    switch (type)
    {
    case FlyingBonusUfoWindowRewardType::LootBoxes:
        return "LootBoxes";
    case FlyingBonusUfoWindowRewardType::IncomeBoost:
        return "IncomeBoost";
    case FlyingBonusUfoWindowRewardType::FreeGold:
        return "FreeGold";
    default:
        return "";
    }
}

std::optional<FlyingBonusUfoWindowRewardType> FlyingBonusRewards::ParseTypeName(std::string_view name)
{
    // Compares with TypeName itself, so the spelling lives in one place. A new type has to be
    // added to this list too, or its name will not parse.
    for (auto type : {FlyingBonusUfoWindowRewardType::LootBoxes, FlyingBonusUfoWindowRewardType::IncomeBoost,
                      FlyingBonusUfoWindowRewardType::FreeGold})
        if (TypeName(type) == name)
            return type;
    return std::nullopt;
}

std::string FlyingBonusRewards::AdRewardName(FlyingBonusUfoWindowRewardType type)
{
    return "flying_bonus_ufo_reward_" + std::string(TypeName(type));
}

} // namespace ZembraClicker
