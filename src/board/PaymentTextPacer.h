#pragma once
// Paces one creature's floating payment texts. Every lap's money is credited at once; the text
// only says so: the first payment shows at once, and the ones that come while its text is still
// in the air are summed into the next text, shown when that one has gone. A boosted top creature
// pays several times a second, and a text for each would pile up over its neighbours.
#include "foundation/BigInt.h"

#include <optional>

namespace ZembraClicker
{

class PaymentTextPacer
{
public:
    // A text lives about this long; a creature shows no more than one in that time.
    static constexpr float SecondsBetweenTexts = 1.0f;

    void Add(const BigInt& credited);
    void Advance(float seconds);
    // A sum is waiting and the last text has had its time.
    bool IsDue() const { return _pending.has_value() && _sinceLastText >= SecondsBetweenTexts; }
    // The sum to show now (nothing when none is due); the wait for the next one starts.
    std::optional<BigInt> TakeDue();

private:
    std::optional<BigInt> _pending;
    float _sinceLastText = SecondsBetweenTexts;
};

} // namespace ZembraClicker
