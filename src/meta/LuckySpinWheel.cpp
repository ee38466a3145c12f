/*
 * Runs a turn of the prize wheel: takes its cost, draws a weighted sector and pays the prize, then
 * returns a plan for the animation to play. Spin is the way in and leads through Draw,
 * SectorForDraw and PlanFor to GiveReward. A started turn blocks further ones until SpinFinished
 * is called, so the caller has to report the stop each time. The free turn's time and the ad
 * attempts are kept by the player object, not here.
 */
#include "meta/LuckySpinWheel.h"

#include "board/GridController.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "save/SaveManager.h"

#include <cmath>
#include <fmt/format.h>
#include <numeric>

namespace ZembraClicker
{

namespace
{
// The weights add up to 332, and a sector's chance is its weight over that sum: sector 2 has 22 in
// 332, about 6.6 percent. Taken from the table, so weights can change without reaching a round
// total.
constexpr int WeightsSum =
    std::accumulate(LuckySpinWheel::RewardsWeights.begin(), LuckySpinWheel::RewardsWeights.end(), 0);
} // namespace

LuckySpinWheel::LuckySpinWheel(PlayerInfoController& player, GridController* board, SaveManager* saves,
                               const Engine::Clock& clock, unsigned randomSeed)
    : _player(player), _board(board), _saves(saves), _clock(clock), _random(randomSeed)
{
}

bool LuckySpinWheel::CanSpinForFree() const
{
    return _clock.UtcNow() >= _player.FreeLuckySpinAvailabilityTime;
}

bool LuckySpinWheel::HasAdAttempts() const
{
    return _player.SpinAttemptsAvailable() > 0;
}

LuckySpinWheel::SpinStart LuckySpinWheel::Spin(LuckySpinKind kind)
{
    SpinStart start;
    // Checked before any cost is taken, so a second request during a turn is free of charge.
    if (_spinning)
    {
        start.refusal = LuckySpinRefusal::AlreadySpinning;
        return start;
    }
    switch (kind)
    {
    case LuckySpinKind::Free:
        if (!CanSpinForFree())
        {
            Engine::Log::Error("Trying to use free lucky spin attempt but player has none.");
            start.refusal = LuckySpinRefusal::NoFreeSpin;
            return start;
        }
        // Counted from now rather than from the old due time, so days without a free turn do not
        // pile up.
        _player.FreeLuckySpinAvailabilityTime =
            _clock.UtcNow().AddSeconds(HoursBetweenFreeLuckySpins * 3600.0);
        break;
    case LuckySpinKind::Ad:
        // The video has been watched: the turn is owed even if the slots ran out meanwhile.
        if (HasAdAttempts())
            _player.UseSpinAttempt();
        break;
    case LuckySpinKind::HardCurrency:
        if (!_player.TryRemoveHardCurrency(HardCurrencyPrice, SourceTag))
        {
            start.refusal = LuckySpinRefusal::NotEnoughHardCurrency;
            return start;
        }
        break;
    }
    // Set only after the cost is settled. A refusal that returned with the flag set would block
    // later turns, since only SpinFinished clears it.
    _spinning = true;
    start.plan = Draw();
    GiveReward(start.plan.sector);
    // The cost and the prize go to disk together, handed over before the wheel even moves.
    if (_saves)
        _saves->SaveInBackground();
    return start;
}

double LuckySpinWheel::SecondsUntilFreeSpin() const
{
    return std::max(0.0, _player.FreeLuckySpinAvailabilityTime.SecondsSince(_clock.UtcNow()));
}

double LuckySpinWheel::SecondsUntilAdAttempt() const
{
    return std::max(0.0, _player.GetSpinAttemptMinTimer().SecondsSince(_clock.UtcNow()));
}

// The running sums are 6, 116, 138, 248, 250 and 332. A draw of 5 gives sector 0, 6 gives sector 1
// and 249 gives sector 4. The comparison is strict so that a weight of 6 covers exactly the six
// draws 0 to 5.
int LuckySpinWheel::SectorForDraw(int r)
{
    int sum = 0;
    for (int i = 0; i < SectorsCount; ++i)
    {
        sum += RewardsWeights[static_cast<std::size_t>(i)];
        if (sum > r)
            return i;
    }
    return 0;
}

LuckySpinWheel::SpinPlan LuckySpinWheel::PlanFor(int sector, float durationSeconds)
{
    SpinPlan plan;
    plan.sector = sector;
    plan.durationSeconds = durationSeconds;
    plan.turns = static_cast<int>(std::nearbyint(durationSeconds));
    // Whole turns leave the resting position to the sector alone. For 5.3 seconds and sector 2
    // this is 5 * 360 + 2 * 60 = 1920 degrees.
    plan.targetAngle = static_cast<float>(plan.turns) * 360.0f + static_cast<float>(sector) * SectorDegrees;
    return plan;
}

LuckySpinWheel::SpinPlan LuckySpinWheel::Draw()
{
    // The distribution includes its upper bound, hence the minus 1. Sector first, duration second:
    // swapping the two draws would change the results a fixed seed gives.
    const int r = std::uniform_int_distribution<int>(0, WeightsSum - 1)(_random);
    const float duration = std::uniform_real_distribution<float>(MinSpinSeconds, MaxSpinSeconds)(_random);
    return PlanFor(SectorForDraw(r), duration);
}

const char* LuckySpinWheel::SectorDebugName(int sector)
{
    static constexpr const char* Names[SectorsCount] = {
        "Timewarp x4", "Loot Boxes x4", "Crystals x20", "IncomeBoost x60", "Timewarp x24", "SpeedBoost x150"};
    return sector >= 0 && sector < SectorsCount ? Names[sector] : "";
}

bool LuckySpinWheel::GiveReward(int sector)
{
    // The case numbers are positions in RewardsWeights and in the debug names, so reordering the
    // sectors means changing all three together.
    switch (sector)
    {
    case 0:
        _player.AddMoneyNoMultipliers(_player.GetTimeWarpRewardForHours(TimeWarpSmallHours));
        return true;
    case 1:
        if (_board)
            _board->SpawnBonusLootBoxes(LootBoxesCount);
        return true;
    case 2:
        _player.AddHardCurrency(HardCurrencyReward, SourceTag);
        return true;
    case 3:
        _player.AddIncomeBoostTime(IncomeBoostSeconds);
        return true;
    case 4:
        _player.AddMoneyNoMultipliers(_player.GetTimeWarpRewardForHours(TimeWarpBigHours));
        return true;
    case 5:
        _player.AddSpeedBoostTime(SpeedBoostSeconds);
        return true;
    default:
        Engine::Log::Error("Trying to give unknown reward for spinning lucky wheel: " +
                           std::to_string(sector));
        return false;
    }
}

void LuckySpinWheel::TestrandomChances()
{
    constexpr int Draws = 1000000;
    std::array<int, SectorsCount> counts{};
    // Draws from the wheel's own generator, so running this shifts the sectors that later turns
    // get.
    for (int i = 0; i < Draws; ++i)
        ++counts[static_cast<std::size_t>(
            SectorForDraw(std::uniform_int_distribution<int>(0, WeightsSum - 1)(_random)))];
    std::string report;
    // Dividing by 10000 turns a count out of a million into percent; the divisor has to follow if
    // Draws changes.
    for (int i = 0; i < SectorsCount; ++i)
        report += fmt::format("{}:{}({})%\n", SectorDebugName(i), counts[static_cast<std::size_t>(i)],
                              counts[static_cast<std::size_t>(i)] / 10000.0);
    Engine::Log::Info(report);
}

} // namespace ZembraClicker
