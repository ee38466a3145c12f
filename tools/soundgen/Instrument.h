#pragma once
// The colour of a synthesised voice: its partials (frequency ratio, level, extra decay per second)
// and its envelope. Higher partials usually decay faster, which is what makes a pluck sound soft.
#include <vector>

namespace ZembraClicker::SoundGen
{

struct Partial
{
    double Ratio = 1.0;
    double Amplitude = 1.0;
    double Decay = 0.0;
};

struct Instrument
{
    std::vector<Partial> Partials;
    double Attack = 0.005;      // raised-cosine rise, seconds
    double Decay = 0.0;         // exponential decay of the whole voice, per second
    double Release = 0.08;      // raised-cosine fall after the hold, seconds
    double VibratoDepth = 0.0;  // semitones
    double VibratoRate = 5.0;   // per second
    double VibratoDelay = 0.15; // seconds before the vibrato comes in
};

} // namespace ZembraClicker::SoundGen
