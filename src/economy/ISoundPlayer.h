#pragma once
// The sounds the economy plays, and the boosts' music switches (a running speed boost changes the
// theme). The audio service implements it.
#include "foundation/SoundId.h"

namespace ZembraClicker
{

class ISoundPlayer
{
public:
    virtual ~ISoundPlayer() = default;
    virtual void PlaySound(SoundId sound) = 0;
    virtual void SpeedBoostStatusChanged(bool active) = 0;
    virtual void IncomeBoostStatusChanged(bool active) = 0;
};

} // namespace ZembraClicker
