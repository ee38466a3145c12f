/*
 * Each setter stores the new choice before raising Changed, so listeners read the new value; an
 * equal value raises nothing.
 */
#include "foundation/DisplayOptions.h"

namespace ZembraClicker
{

void DisplayOptions::SetNotation(AmountNotation notation)
{
    if (notation == _notation)
        return;
    _notation = notation;
    Changed.Raise();
}

void DisplayOptions::SetReducedMotion(bool reduced)
{
    if (reduced == _reducedMotion)
        return;
    _reducedMotion = reduced;
    Changed.Raise();
}

} // namespace ZembraClicker
