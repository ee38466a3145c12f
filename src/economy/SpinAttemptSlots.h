#pragma once
// The lucky spin's attempts: one slot per attempt, each holding the time it is (or was) ready. An
// attempt used restarts the earliest slot's cooldown, so the attempts come back one at a time.
// Before loading the slots are an empty list of our own; after it, the save document's list, so
// they are saved as they change.
#include "engine/base/Clock.h"
#include "engine/base/DateTimeOffset.h"
#include "engine/base/Event.h"

#include <vector>

namespace ZembraClicker
{

class SpinAttemptSlots
{
public:
    static constexpr double CooldownSeconds = 8 * 3600.0;

    explicit SpinAttemptSlots(const Engine::Clock& clock) : _clock(clock) {}
    SpinAttemptSlots(const SpinAttemptSlots&) = delete;
    SpinAttemptSlots& operator=(const SpinAttemptSlots&) = delete;

    Engine::Event<int> OnSpinAttemptsChanged;

    int Max() const { return static_cast<int>(_slots->size()); }
    int Available() const { return _available; }
    // Clamped to 0..Max.
    void SetAvailable(int value);
    // Counts the ready slots; without `forced`, only while some attempt is missing.
    void Update(bool forced);
    void Use();
    // The earliest slot time; the minimum date-time without slots.
    Engine::DateTimeOffset EarliestSlotTime() const;

    // The document's slots become ours; they must outlive this object or the next Bind.
    void Bind(std::vector<Engine::DateTimeOffset>& documentSlots);
    // Copies our slots into a document that is not the bound one.
    void SaveTo(std::vector<Engine::DateTimeOffset>& documentSlots) const;

private:
    const Engine::Clock& _clock;
    std::vector<Engine::DateTimeOffset> _ownSlots;
    std::vector<Engine::DateTimeOffset>* _slots = &_ownSlots;
    int _available = 0;
};

} // namespace ZembraClicker
