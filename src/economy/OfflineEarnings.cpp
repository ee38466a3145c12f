/*
 * Works out what a saved board earned over an absence. Total takes the time away from its caller
 * or from the save time, gets the board's rate from IncomePerSecond, and adds up hourly shares
 * read from the configs. CanCalculate tells beforehand whether an item stands on the board. All
 * three look up the board through CurrentWorldEntry, and none of them changes the document or pays
 * anything.
 */
#include "economy/OfflineEarnings.h"

#include "config/ConfigsManager.h"
#include "engine/base/Log.h"
#include "save/SaveManager.h"

#include <algorithm>
#include <cmath>

namespace ZembraClicker
{

namespace
{

constexpr double SecondsPerHour = 3600.0;
constexpr int SecondsPerWholeHour = 3600;
// Past about two days away the board earns nothing more.
constexpr int MaxWholeOfflineHours = 49;
// Coming back is rewarded a little on top of what the board made.
constexpr float OfflineEarningsBonus = 1.2f;

} // namespace

OfflineEarnings::OfflineEarnings(const ConfigsManager& configs, const SaveManager& saves,
                                 const Engine::Clock& clock)
    : _configs(configs), _saves(saves), _clock(clock), _items(configs)
{
}

bool OfflineEarnings::CanCalculate(const GameSaveDtoV2* document) const
{
    if (document == nullptr)
    {
        Engine::Log::Error("SaveFile is null.");
        return false;
    }
    const PlayerInfoSaveEntryDtoV2* entry = CurrentWorldEntry(*document);
    if (entry == nullptr)
        return false;
    // An item whose level is missing from the configs still counts here, so true does not promise
    // an income above zero.
    return std::any_of(entry->PlatformInfoDtos.begin(), entry->PlatformInfoDtos.end(),
                       [](const ParkingPlatformSaveEntryDto& platform)
                       { return platform.ParkedItem.has_value(); });
}

BigInt OfflineEarnings::IncomePerSecond(const GameSaveDtoV2& document) const
{
    BigInt income;
    const PlayerInfoSaveEntryDtoV2* entry = CurrentWorldEntry(document);
    if (entry == nullptr)
        return income;
    for (const auto& platform : entry->PlatformInfoDtos)
    {
        if (!platform.ParkedItem)
            continue;
        const int level = platform.ParkedItem->Level;
        const GameItemDto* config = _items.Find(level);
        if (config == nullptr)
        {
            Engine::Log::Error(
                "There is a GameItem in a save file with level that is not exist in config file ({0}).",
                level);
            // The unknown item is left out of the sum; the others still earn.
            continue;
        }
        income.Add(BigInt::MultiplyBigInt(config->Earnings, config->Speed));
    }
    return income;
}

BigInt OfflineEarnings::Total(const GameSaveDtoV2& document, std::optional<double> elapsedSeconds,
                              float incomeMultiplier, double& totalSeconds) const
{
    double away = 0.0;
    if (elapsedSeconds)
        away = *elapsedSeconds;
    else if (const PlayerInfoSaveEntryDtoV2* entry = CurrentWorldEntry(document))
        away = _clock.UtcNow().SecondsSince(entry->SaveTime);

    // The multiplier goes in before the hourly rate is derived, so whole hours and the remainder
    // both carry it.
    const BigInt perSecond = BigInt::MultiplyBigInt(IncomePerSecond(document), incomeMultiplier);
    BigInt perHour = perSecond.Clone();
    perHour.Multiply(SecondsPerWholeHour);
    totalSeconds = away;

    // Each whole hour pays its bracket's share of a full hour; the rest pays at the next hour's share.
    int hour = 0;
    float hourShare = 0.0f;
    double remaining = away;
    // For 9000 seconds away, two hours are taken off and hour ends at 2; the 1800 left pay at hour
    // 2's share. Exactly 3600 seconds skip the loop and pay as a full remainder at hour 0's share.
    // After 49 whole hours the clamp allows one more, so 50 hours is the most paid.
    while (remaining > SecondsPerHour && hour < MaxWholeOfflineHours)
    {
        remaining -= SecondsPerHour;
        hourShare += _configs.GetOfflineRewardPercentForHour(hour);
        ++hour;
    }
    // A clock set back gives a negative time away, which pays nothing.
    const int remainder = static_cast<int>(std::clamp(std::trunc(remaining), 0.0, SecondsPerHour));

    BigInt amount = BigInt::MultiplyBigInt(perHour, hourShare);
    amount.Add(BigInt::MultiplyBigInt(perSecond, _configs.GetOfflineRewardPercentForHour(hour) *
                                                     static_cast<float>(remainder)));
    amount.Multiply(OfflineEarningsBonus);
    return amount;
}

const PlayerInfoSaveEntryDtoV2* OfflineEarnings::CurrentWorldEntry(const GameSaveDtoV2& document) const
{
    const GameEnvironment world = _saves.GetCurrentGameEnvironment();
    // The pointer leads into the document's own list, so it holds only while that list is
    // unchanged.
    for (const auto& entry : document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList)
        if (entry.GameEnvironment == world)
            return &entry;
    return nullptr;
}

} // namespace ZembraClicker
