#pragma once
// The player's display choices every label and effect reads: how amounts are written and
// whether motion is reduced. One object per main scene, handed to whoever draws; the settings
// service fills it from the save and the settings window changes it.
#include "engine/base/Event.h"
#include "foundation/AmountNotation.h"

#include <string>

namespace ZembraClicker
{

class DisplayOptions
{
public:
    // Fades are this much shorter with reduced motion.
    static constexpr float ReducedFadeShare = 0.35f;

    AmountNotation Notation() const { return _notation; }
    void SetNotation(AmountNotation notation);
    bool ReducedMotion() const { return _reducedMotion; }
    void SetReducedMotion(bool reduced);

    // An amount as the player chose to read it.
    std::string Amount(const BigInt& value) const { return AmountNotationFormat::Format(value, _notation); }
    // A fade's length under the motion setting.
    float FadeSeconds(float seconds) const { return _reducedMotion ? seconds * ReducedFadeShare : seconds; }

    // Raised after either choice changed.
    Engine::Event<> Changed;

private:
    AmountNotation _notation = AmountNotation::Letters;
    bool _reducedMotion = false;
};

} // namespace ZembraClicker
