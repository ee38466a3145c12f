/*
 * Keeps the number of ready spin attempts in step with a list of slot times and the clock. Update
 * counts the times that have passed and hands the result to SetAvailable, which raises the event
 * only when the count changes. Use lowers the count and sends one slot into the future. Bind swaps
 * the list alone, so the count keeps its old value until it is next set.
 */
#include "economy/SpinAttemptSlots.h"

#include <algorithm>

namespace ZembraClicker
{

void SpinAttemptSlots::SetAvailable(int value)
{
    value = std::clamp(value, 0, Max());
    if (value == _available)
        return;
    _available = value;
    OnSpinAttemptsChanged.Raise(value);
}

void SpinAttemptSlots::Update(bool forced)
{
    if (!forced && _available >= Max())
        return;
    const Engine::DateTimeOffset now = _clock.UtcNow();
    // A slot never waits longer than its cooldown, whatever the clock did since it was used.
    const Engine::DateTimeOffset latest = now.AddSeconds(CooldownSeconds);
    for (Engine::DateTimeOffset& time : *_slots)
        time = std::min(time, latest);
    const auto ready = std::count_if(_slots->begin(), _slots->end(),
                                     [&now](const Engine::DateTimeOffset& time) { return time <= now; });
    SetAvailable(static_cast<int>(ready));
}

void SpinAttemptSlots::Use()
{
    SetAvailable(_available - 1);
    // With now at 12:00 and slots at 09:00 and 15:00, the first moves to 20:00 and the one still
    // cooling down is left alone.
    auto earliest = std::min_element(_slots->begin(), _slots->end());
    if (earliest == _slots->end())
        return;
    *earliest = _clock.UtcNow().AddSeconds(CooldownSeconds);
}

Engine::DateTimeOffset SpinAttemptSlots::EarliestSlotTime() const
{
    auto earliest = std::min_element(_slots->begin(), _slots->end());
    return earliest == _slots->end() ? Engine::DateTimeOffset::MinValue() : *earliest;
}

void SpinAttemptSlots::Bind(std::vector<Engine::DateTimeOffset>& documentSlots)
{
    _slots = &documentSlots;
}

void SpinAttemptSlots::SaveTo(std::vector<Engine::DateTimeOffset>& documentSlots) const
{
    if (_slots != &documentSlots)
        documentSlots = *_slots;
}

} // namespace ZembraClicker
