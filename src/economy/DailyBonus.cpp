/*
 * Turns the time passed since the stored due moment into a count of payments, and moves that
 * moment on in the same call.
 */
#include "economy/DailyBonus.h"

#include <algorithm>

namespace ZembraClicker
{

namespace
{

constexpr double SecondsPerDay = 86400.0;

} // namespace

int DailyBonus::ClaimDuePayments()
{
    const Engine::DateTimeOffset now = _clock.LocalNow();
    int payments = 1;
    if (_nextAvailableTime)
    {
        if (now < *_nextAvailableTime)
            return 0;
        const double days = now.SecondsSince(*_nextAvailableTime) / SecondsPerDay;
        // Half a day late is raised to 1, 2.9 days is cut to 2, and 10 days stops at 7.
        payments = static_cast<int>(std::clamp(days, 1.0, static_cast<double>(MaxPayments)));
    }
    // Counted from now rather than from the old due time, so days above the cap are dropped, not
    // carried over.
    _nextAvailableTime = now.NextMidnight();
    return payments;
}

} // namespace ZembraClicker
