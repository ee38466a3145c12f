#pragma once
// The daily hard-currency bonus: due from the local midnight after the last claim, and a player
// away for several days gets one payment per day missed, up to a week's worth.
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"

#include <optional>

namespace ZembraClicker
{

class DailyBonus
{
public:
    static constexpr int MaxPayments = 7;

    explicit DailyBonus(const Engine::Clock& clock) : _clock(clock) {}

    // Nothing before the first claim: a new player's first bonus is due at once.
    const std::optional<Engine::DateTimeOffset>& NextAvailableTime() const { return _nextAvailableTime; }
    // The payments due now (0 when none is), and the next one moves to the coming midnight.
    int ClaimDuePayments();
    void Restore(const std::optional<Engine::DateTimeOffset>& nextAvailableTime)
    {
        _nextAvailableTime = nextAvailableTime;
    }

private:
    const Engine::Clock& _clock;
    std::optional<Engine::DateTimeOffset> _nextAvailableTime;
};

} // namespace ZembraClicker
