#pragma once
// The two music loops of one world. Both play the same tune over the same chords, so a switch
// between them feels like the music speeding up: the main theme relaxed, the speed-boost theme
// faster, busier and brighter. A loop's length is a whole number of beats, each a whole number of
// samples, and notes ringing past the end wrap to the start, so the loop is sample-exact.
#include "Wave.h"
#include "WorldFlavour.h"

namespace ZembraClicker::SoundGen
{

class MusicComposer
{
public:
    explicit MusicComposer(const WorldFlavour& world) : _world(world) {}

    Wave MainTheme() const;
    Wave SpeedBoostTheme() const;

    // Peak level of the music, well under the effects so it never masks them.
    static constexpr double PeakDb = -20.0;

private:
    const WorldFlavour& _world;
};

} // namespace ZembraClicker::SoundGen
