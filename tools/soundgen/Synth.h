#pragma once
// Writes voices into a Wave: pitched tones built from an instrument's partials, and band-passed
// noise for whooshes and shakers. Every voice starts and ends at zero with smooth envelopes, so
// nothing clicks, and partials near the Nyquist limit are left out, so nothing aliases.
#include "Instrument.h"
#include "Wave.h"

#include <cstdint>

namespace ZembraClicker::SoundGen
{

class Synth
{
public:
    explicit Synth(Wave& wave) : _wave(wave) {}

    // A note held for `hold` seconds before its release.
    void Note(double start, double frequency, double hold, const Instrument& instrument, double gain);
    // A tone whose pitch glides exponentially from `from` to `to` over `glide` seconds.
    void Glide(double start, double from, double to, double glide, double hold, const Instrument& instrument,
               double gain);
    // Noise through a band-pass whose centre glides from `from` to `to` Hz; it swells over `rise`
    // seconds and dies over `fall` seconds. `seed` keeps every hit reproducible.
    void Noise(double start, double rise, double fall, double from, double to, double q, double gain,
               std::uint32_t seed);

    static double MidiToFrequency(double midi);

private:
    Wave& _wave;
};

} // namespace ZembraClicker::SoundGen
