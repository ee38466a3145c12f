// Earnings for the time the game was closed or frozen, and the progress toward the next item level.
#include "config/ConfigsManager.h"
#include "economy/IGameItemsBoard.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ZembraClicker
{

namespace
{

constexpr double SecondsPerHour = 3600.0;
constexpr int MaxWholeOfflineHours = 49;
constexpr float OfflineEarningsBonus = 1.2f;
constexpr std::uint32_t ProgressSteps = 10000;

// An exact unsigned number of 32-bit limbs, just big enough for Σ 2^(L−1) × 10000 ÷ 2^M: the powers
// reach 2^(number of item levels), far past any machine word.
class PowerSum
{
public:
    void AddPowerOfTwo(int exponent)
    {
        std::size_t limb = static_cast<std::size_t>(exponent / 32);
        std::uint64_t carry = std::uint64_t{1} << (exponent % 32);
        for (; carry != 0; ++limb)
        {
            if (limb >= _limbs.size())
                _limbs.resize(limb + 1, 0);
            const std::uint64_t sum = std::uint64_t{_limbs[limb]} + carry;
            _limbs[limb] = static_cast<std::uint32_t>(sum);
            carry = sum >> 32;
        }
    }

    void Multiply(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : _limbs)
        {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            _limbs.push_back(static_cast<std::uint32_t>(carry));
    }

    // The value shifted right by `bits` (remainder dropped), or nothing when that is not below `limit`.
    std::optional<std::uint32_t> ShiftedBelow(int bits, std::uint32_t limit) const
    {
        const std::size_t skip = static_cast<std::size_t>(bits / 32);
        const int shift = bits % 32;
        for (std::size_t i = skip; i < _limbs.size(); ++i)
        {
            std::uint32_t limb = _limbs[i] >> shift;
            if (shift != 0 && i + 1 < _limbs.size())
                limb |= static_cast<std::uint32_t>(std::uint64_t{_limbs[i + 1]} << (32 - shift));
            if (i == skip ? limb >= limit : limb != 0)
                return std::nullopt;
        }
        if (skip >= _limbs.size())
            return 0u;
        std::uint32_t low = _limbs[skip] >> shift;
        if (shift != 0 && skip + 1 < _limbs.size())
            low |= static_cast<std::uint32_t>(std::uint64_t{_limbs[skip + 1]} << (32 - shift));
        return low;
    }

private:
    std::vector<std::uint32_t> _limbs;
};

} // namespace

bool PlayerInfoController::CanCalculateOfflineEarnings(const GameSaveDtoV2* document) const
{
    if (document == nullptr)
    {
        Engine::Log::Error("SaveFile is null.");
        return false;
    }
    const PlayerInfoSaveEntryDtoV2* entry = CurrentWorldEntry(*document);
    if (entry == nullptr)
        return false;
    return std::any_of(entry->PlatformInfoDtos.begin(), entry->PlatformInfoDtos.end(),
                       [](const ParkingPlatformSaveEntryDto& platform)
                       { return platform.ParkedItem.has_value(); });
}

BigInt
PlayerInfoController::CalculateOfflineIncomePerSecondBasedOnSaveDto(const GameSaveDtoV2& document) const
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
        const GameItemDto* config = FindGameItemConfig(level);
        if (config == nullptr)
        {
            Engine::Log::Error(
                "There is a GameItem in a save file with level that is not exist in config file ({0}).",
                level);
            continue;
        }
        income.Add(BigInt::MultiplyBigInt(config->Earnings, config->Speed));
    }
    return income;
}

BigInt PlayerInfoController::CalculateTotalOfflineEarnings(const GameSaveDtoV2& document,
                                                           std::optional<double> elapsedSeconds,
                                                           double& totalSeconds) const
{
    double away = 0.0;
    if (elapsedSeconds)
        away = *elapsedSeconds;
    else if (const PlayerInfoSaveEntryDtoV2* entry = CurrentWorldEntry(document))
        away = _clock.UtcNow().SecondsSince(entry->SaveTime);

    const BigInt perSecond = BigInt::MultiplyBigInt(CalculateOfflineIncomePerSecondBasedOnSaveDto(document),
                                                    GetFinalIncomeMultiplier());
    BigInt perHour = perSecond.Clone();
    perHour.Multiply(3600);
    totalSeconds = away;

    // Each whole hour pays its bracket's share of a full hour; the rest pays at the next hour's share.
    int hour = 0;
    float hourShare = 0.0f;
    double remaining = away;
    while (remaining > SecondsPerHour && hour < MaxWholeOfflineHours)
    {
        remaining -= SecondsPerHour;
        hourShare += _configsManager.GetOfflineRewardPercentForHour(hour);
        ++hour;
    }
    // A clock set back gives a negative time away, which pays nothing.
    const int remainder = static_cast<int>(std::clamp(std::trunc(remaining), 0.0, SecondsPerHour));

    BigInt amount = BigInt::MultiplyBigInt(perHour, hourShare);
    amount.Add(BigInt::MultiplyBigInt(perSecond, _configsManager.GetOfflineRewardPercentForHour(hour) *
                                                     static_cast<float>(remainder)));
    amount.Multiply(OfflineEarningsBonus);
    return amount;
}

void PlayerInfoController::GiveOfflineReward(const GameSaveDtoV2* document,
                                             std::optional<double> elapsedSeconds)
{
    if (!CanCalculateOfflineEarnings(document))
        return;
    double totalSeconds = 0.0;
    BigInt amount = CalculateTotalOfflineEarnings(*document, elapsedSeconds, totalSeconds);

    // Paid now, window or not: an amount held only by an open window is lost if the app dies.
    AddMoneyNoMultipliers(amount);
    if (totalSeconds > SecondsForStartToShowOfflineEarningsToUser && _tutorialManager.AllTutorialsFinished())
        OnOfflineEarningsWindowShow.Raise(amount);
}

BigInt PlayerInfoController::PayOfflineEarningsBoost(const BigInt& paidAmount, float multiplier)
{
    BigInt extra;
    if (multiplier > 1.0f)
        extra = BigInt::MultiplyBigInt(paidAmount, multiplier - 1.0f);
    AddMoneyNoMultipliers(extra);
    return extra;
}

float PlayerInfoController::CalculateProgressTowardsNextGameItemLevel() const
{
    const int maxLevel = _maxGameItemLevelReached;
    if (maxLevel >= GetMaxGameItemLevelInThisEnvironment())
        return 1.0f;

    PowerSum sum;
    if (_board != nullptr)
        _board->ForEachParkedGameItem(
            [&sum](int level, const BigInt&)
            {
                if (level >= 1)
                    sum.AddPowerOfTwo(level - 1);
            });
    sum.Multiply(ProgressSteps);
    const std::optional<std::uint32_t> ratio = sum.ShiftedBelow(std::max(maxLevel, 0), ProgressSteps);
    if (!ratio)
        return 1.0f;
    const float progress = static_cast<float>(*ratio) / static_cast<float>(ProgressSteps);
    return std::max(progress, 0.01f);
}

} // namespace ZembraClicker
