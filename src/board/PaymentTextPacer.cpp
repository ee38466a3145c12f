/*
 * Sums payments until a text is due: after one is taken, payments of 5 and 7 within the next
 * second come out as 12.
 */
#include "board/PaymentTextPacer.h"

#include <algorithm>
#include <utility>

namespace ZembraClicker
{

void PaymentTextPacer::Add(const BigInt& credited)
{
    if (_pending)
        _pending->Add(credited);
    else
        _pending = credited.Clone();
}

void PaymentTextPacer::Advance(float seconds)
{
    // Capped so the number stays small over a long session.
    _sinceLastText = std::min(_sinceLastText + seconds, SecondsBetweenTexts);
}

std::optional<BigInt> PaymentTextPacer::TakeDue()
{
    if (!IsDue())
        return std::nullopt;
    std::optional<BigInt> due = std::move(_pending);
    // A moved-from optional still holds a value, so without this IsDue would see a pending sum.
    _pending.reset();
    _sinceLastText = 0.0f;
    return due;
}

} // namespace ZembraClicker
