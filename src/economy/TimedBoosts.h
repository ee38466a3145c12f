#pragma once
// The two timed boosts, speed and income: when each runs out and whether the game has switched it
// on. The switch lags the clock on purpose: a boost that ran out is switched off by the next
// update, so its listeners hear the change once, and its multiplier counts until then.
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"

namespace ZembraClicker
{

class TimedBoosts
{
public:
    explicit TimedBoosts(const Engine::Clock& clock) : _clock(clock) {}

    bool IsSpeedBoostActive() const { return _speedFinishTime > _clock.UtcNow(); }
    bool IsIncomeBoostActive() const { return _incomeFinishTime > _clock.UtcNow(); }
    bool IsSpeedBoostSwitchedOn() const { return _speedSwitchedOn; }
    bool IsIncomeBoostSwitchedOn() const { return _incomeSwitchedOn; }

    // What a switched-on boost adds to its multiplier; 0 while it is off.
    float SpeedBoostExtraMultiplier() const;
    float IncomeBoostExtraMultiplier() const;

    // Never more than the boost's cap from now: a clock set back must not stretch a boost.
    Engine::DateTimeOffset SpeedFinishTime() const;
    Engine::DateTimeOffset IncomeFinishTime() const;
    // Extends the boost; the remaining time never exceeds the boost's cap.
    void AddSpeedBoostTime(double seconds);
    void AddIncomeBoostTime(double seconds);
    int SpeedBoostSecondsLeft() const { return SecondsLeft(SpeedFinishTime()); }
    int IncomeBoostSecondsLeft() const { return SecondsLeft(IncomeFinishTime()); }

    // True when the switch changed.
    bool SwitchSpeedBoost(bool on);
    bool SwitchIncomeBoost(bool on);

    void Restore(const Engine::DateTimeOffset& speedFinishTime,
                 const Engine::DateTimeOffset& incomeFinishTime, float speedMultiplier,
                 float incomeMultiplier);

private:
    int SecondsLeft(const Engine::DateTimeOffset& finish) const;
    Engine::DateTimeOffset Capped(const Engine::DateTimeOffset& finish, int maxSeconds) const;
    Engine::DateTimeOffset Extended(const Engine::DateTimeOffset& finish, double seconds,
                                    int maxSeconds) const;

    // The balance configuration's values, in force before any save is loaded.
    static constexpr float DefaultSpeedMultiplier = 2.0f;
    static constexpr float DefaultIncomeMultiplier = 5.0f;

    const Engine::Clock& _clock;
    float _speedMultiplier = DefaultSpeedMultiplier;
    float _incomeMultiplier = DefaultIncomeMultiplier;
    Engine::DateTimeOffset _speedFinishTime = Engine::DateTimeOffset::UnixEpoch();
    Engine::DateTimeOffset _incomeFinishTime = Engine::DateTimeOffset::UnixEpoch();
    bool _speedSwitchedOn = false;
    bool _incomeSwitchedOn = false;
};

} // namespace ZembraClicker
