#pragma once
// The short sound effects of one world. Each is written in the world's key and voices, finished
// so that it starts and ends in silence, and brought to its peak level (about -6 dBFS; the coin
// tick, heard on every lap of every creature, and the clicks sit lower).
#include "Wave.h"
#include "WorldFlavour.h"

namespace ZembraClicker::SoundGen
{

class EffectsComposer
{
public:
    explicit EffectsComposer(const WorldFlavour& world) : _world(world) {}

    Wave Coins() const;
    Wave ClickBasic() const;
    Wave ClickCloseWindow() const;
    Wave LootBoxOpen() const;
    Wave Merge() const;
    Wave BonusSpawned() const;
    Wave IncomeBoostStart() const;
    Wave LevelUp() const;
    Wave HardCurrencyGained() const;
    Wave Purchase() const;
    Wave SpeedBoostStart() const;
    Wave NewTopLevel() const;

private:
    Wave Finish(Wave wave, double peakDb) const;

    const WorldFlavour& _world;
};

} // namespace ZembraClicker::SoundGen
