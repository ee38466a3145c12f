/*
 * Tracks two boosts with the same logic: a finish time measured against the clock, and a switch
 * that is set separately. Adding time and restoring both pass through a cap counted from now, and
 * the finish time getters cap again because the clock may have moved since. Neither adding time
 * nor restoring touches the switches, so the extra multipliers stay 0 until a Switch call turns
 * them on.
 */
#include "economy/TimedBoosts.h"

#include "foundation/GlobalConstants.h"

#include <algorithm>
#include <cmath>

namespace ZembraClicker
{

namespace
{

// Far beyond any cap; keeps a finish time from a corrupt save inside an int.
constexpr double MaxReportedSecondsLeft = 1e9;

} // namespace

float TimedBoosts::SpeedBoostExtraMultiplier() const
{
    // A multiplier of 2 adds 1; one below 1 would give a negative extra, so it is held at 0.
    return _speedSwitchedOn ? std::max(_speedMultiplier - 1.0f, 0.0f) : 0.0f;
}

float TimedBoosts::IncomeBoostExtraMultiplier() const
{
    return _incomeSwitchedOn ? std::max(_incomeMultiplier - 1.0f, 0.0f) : 0.0f;
}

void TimedBoosts::AddSpeedBoostTime(double seconds)
{
    _speedFinishTime = Extended(_speedFinishTime, seconds, GlobalConstants::SpeedBoostMaxSeconds);
}

void TimedBoosts::AddIncomeBoostTime(double seconds)
{
    _incomeFinishTime = Extended(_incomeFinishTime, seconds, GlobalConstants::IncomeBoostMaxSeconds);
}

bool TimedBoosts::SwitchSpeedBoost(bool on)
{
    if (on == _speedSwitchedOn)
        return false;
    _speedSwitchedOn = on;
    return true;
}

bool TimedBoosts::SwitchIncomeBoost(bool on)
{
    if (on == _incomeSwitchedOn)
        return false;
    _incomeSwitchedOn = on;
    return true;
}

void TimedBoosts::Restore(const Engine::DateTimeOffset& speedFinishTime,
                          const Engine::DateTimeOffset& incomeFinishTime, float speedMultiplier,
                          float incomeMultiplier)
{
    _speedFinishTime = Capped(speedFinishTime, GlobalConstants::SpeedBoostMaxSeconds);
    _incomeFinishTime = Capped(incomeFinishTime, GlobalConstants::IncomeBoostMaxSeconds);
    _speedMultiplier = speedMultiplier;
    _incomeMultiplier = incomeMultiplier;
}

Engine::DateTimeOffset TimedBoosts::SpeedFinishTime() const
{
    return Capped(_speedFinishTime, GlobalConstants::SpeedBoostMaxSeconds);
}

Engine::DateTimeOffset TimedBoosts::IncomeFinishTime() const
{
    return Capped(_incomeFinishTime, GlobalConstants::IncomeBoostMaxSeconds);
}

Engine::DateTimeOffset TimedBoosts::Capped(const Engine::DateTimeOffset& finish, int maxSeconds) const
{
    const Engine::DateTimeOffset latest = _clock.UtcNow().AddSeconds(maxSeconds);
    return finish > latest ? latest : finish;
}

int TimedBoosts::SecondsLeft(const Engine::DateTimeOffset& finish) const
{
    const double left = finish.SecondsSince(_clock.UtcNow());
    // Whole seconds only: 59.9 reads as 59, and the last fraction of a second reads as 0 while the
    // boost still counts as active. The limit is applied before the cast because converting a
    // double too large for an int is undefined.
    return left > 0.0 ? static_cast<int>(std::trunc(std::min(left, MaxReportedSecondsLeft))) : 0;
}

Engine::DateTimeOffset TimedBoosts::Extended(const Engine::DateTimeOffset& finish, double seconds,
                                             int maxSeconds) const
{
    const Engine::DateTimeOffset now = _clock.UtcNow();
    const Engine::DateTimeOffset capped = Capped(finish, maxSeconds);
    // A boost that has run out grows from now, not from its old finish. With a cap of 100 seconds,
    // 80 left and 50 added, the new finish is 130 ahead and is cut to 100 below.
    const Engine::DateTimeOffset start = capped > now ? capped : now;
    const Engine::DateTimeOffset newFinish = start.AddSeconds(seconds);
    const Engine::DateTimeOffset latest = now.AddSeconds(maxSeconds);
    return newFinish > latest ? latest : newFinish;
}

} // namespace ZembraClicker
