/*
 * Builds one-shot sound effects, each along the same path: Blank makes an empty buffer, a Synth
 * mixes notes, glides and noise into it, and Finish shapes the ends and sets the peak. The Synth
 * writes straight into the local wave, so every layer must be added before the wave is moved into
 * Finish. Pitches are mostly scale degrees looked up in the world, seven to the octave, so the
 * same recipe sounds different in each world.
 */
#include "EffectsComposer.h"

#include "Synth.h"

#include <cmath>

namespace ZembraClicker::SoundGen
{

namespace
{

// The cast drops a fraction of a sample. The false marks a one-shot; the music loops pass true to
// have ringing notes wrap to the start.
Wave Blank(double seconds)
{
    return Wave(static_cast<std::size_t>(seconds * Wave::SampleRate), false);
}

// A single sine with a fast decay: the body of clicks, pops and kicks.
const Instrument Blip{{{1, 1, 0}, {2, 0.15, 30}}, 0.002, 30.0, 0.03};

} // namespace

// Because the peak is set here, the gains inside an effect only balance its layers against each
// other. Doubling all of them would change nothing.
Wave EffectsComposer::Finish(Wave wave, double peakDb) const
{
    // Must come before the normalising, which would otherwise measure a peak that the fades may
    // then lower.
    wave.FinishEffect(0.002, 0.02);
    // Decibels to linear amplitude: -6 gives about 0.50, -9 about 0.35 and -12 about 0.25.
    wave.NormalisePeak(std::pow(10.0, peakDb / 20.0));
    return wave;
}

Wave EffectsComposer::Coins() const
{
    auto wave = Blank(0.45);
    Synth synth(wave);
    // A copy, so the faster decay doesn't leak into the world's shared bell.
    Instrument tick = _world.Bell;
    tick.Decay = 14.0;
    synth.Note(0.0, _world.Frequency(11), 0.02, tick, 0.7);
    synth.Note(0.055, _world.Frequency(14), 0.03, tick, 1.0);
    return Finish(std::move(wave), -12.0);
}

Wave EffectsComposer::ClickBasic() const
{
    auto wave = Blank(0.15);
    Synth synth(wave);
    // The pitch goes on falling after the 0.02 s hold, when it's near 880 Hz, and reaches 720 Hz
    // during the release.
    synth.Glide(0.0, 1150.0, 720.0, 0.035, 0.02, Blip, 1.0);
    // The last argument is the noise seed. It's fixed, so each run of the tool gives the same
    // burst.
    synth.Noise(0.0, 0.002, 0.012, 3000.0, 2500.0, 1.5, 0.25, 11);
    return Finish(std::move(wave), -9.0);
}

Wave EffectsComposer::ClickCloseWindow() const
{
    auto wave = Blank(0.2);
    Synth synth(wave);
    Instrument tock = Blip;
    tock.Decay = 22.0;
    synth.Glide(0.0, 720.0, 400.0, 0.06, 0.03, tock, 1.0);
    synth.Noise(0.0, 0.002, 0.015, 1800.0, 1200.0, 1.5, 0.2, 12);
    return Finish(std::move(wave), -9.0);
}

Wave EffectsComposer::LootBoxOpen() const
{
    auto wave = Blank(0.7);
    Synth synth(wave);
    Instrument pop = Blip;
    pop.Decay = 18.0;
    // Sounds for 0.04 s of hold plus Blip's 0.03 s release, so the pop is over before the first
    // bell at 0.08 s.
    synth.Glide(0.0, 260.0, 1000.0, 0.06, 0.04, pop, 1.0);
    synth.Noise(0.0, 0.003, 0.03, 2200.0, 3000.0, 1.2, 0.35, 7);
    synth.Note(0.08, _world.Frequency(7 + 4), 0.03, _world.Bell, 0.35);
    synth.Note(0.14, _world.Frequency(14), 0.05, _world.Bell, 0.35);
    return Finish(std::move(wave), -6.0);
}

Wave EffectsComposer::Merge() const
{
    auto wave = Blank(1.2);
    Synth synth(wave);
    // Root, fifth, octave: a rising chime that resolves.
    synth.Note(0.0, _world.Frequency(7), 0.05, _world.Bell, 0.6);
    synth.Note(0.07, _world.Frequency(11), 0.05, _world.Bell, 0.6);
    synth.Note(0.14, _world.Frequency(14), 0.25, _world.Bell, 0.75);
    // Degree 9 is the third above 7, which fills out the chord under the last chime.
    synth.Note(0.14, _world.Frequency(9), 0.2, _world.Lead, 0.25);
    Instrument thump = Blip;
    thump.Decay = 14.0;
    // Hold and release end at 0.07 s, before the 0.08 s glide does, so the pitch gets to about 378
    // Hz, not 420.
    synth.Glide(0.0, 180.0, 420.0, 0.08, 0.04, thump, 0.4);
    return Finish(std::move(wave), -6.0);
}

Wave EffectsComposer::BonusSpawned() const
{
    auto wave = Blank(1.1);
    Synth synth(wave);
    // The noise swells for 0.3 s and the first bell enters at its crest; the filter keeps sweeping
    // upwards while the noise fades.
    synth.Noise(0.0, 0.3, 0.35, 500.0, 3200.0, 2.0, 0.9, 21);
    synth.Note(0.3, _world.Frequency(9), 0.03, _world.Bell, 0.3);
    synth.Note(0.38, _world.Frequency(11), 0.03, _world.Bell, 0.3);
    synth.Note(0.46, _world.Frequency(14), 0.1, _world.Bell, 0.35);
    return Finish(std::move(wave), -6.0);
}

Wave EffectsComposer::IncomeBoostStart() const
{
    auto wave = Blank(1.3);
    Synth synth(wave);
    const int steps[] = {7, 9, 11, 14, 16};
    double start = 0.0;
    for (int degree : steps)
    {
        synth.Note(start, _world.Frequency(degree), 0.03, _world.Bell, 0.5);
        start += 0.06;
    }
    // After five steps of 0.06 s, start is 0.3 here, so the top note continues the run without a
    // gap.
    synth.Note(start, _world.Frequency(18), 0.3, _world.Bell, 0.6);
    synth.Note(start, _world.Frequency(14), 0.3, _world.BrightLead, 0.25);
    return Finish(std::move(wave), -6.0);
}

Wave EffectsComposer::LevelUp() const
{
    auto wave = Blank(2.0);
    Synth synth(wave);
    // Ta-ta-taaa: fifth below, root, then the octave held over the full chord.
    synth.Note(0.0, _world.Frequency(4), 0.09, _world.Brass, 0.45);
    synth.Note(0.13, _world.Frequency(7), 0.09, _world.Brass, 0.45);
    synth.Note(0.26, _world.Frequency(9), 0.09, _world.Brass, 0.45);
    synth.Note(0.39, _world.Frequency(11), 0.7, _world.Brass, 0.5);
    // Four quiet voices under the louder melody note, all with the same start and hold so that
    // they end together.
    for (int degree : {0, 2, 4, 7})
        synth.Note(0.39, _world.Frequency(degree), 0.7, _world.Brass, 0.2);
    synth.Note(0.39, _world.Frequency(14), 0.1, _world.Bell, 0.3);
    synth.Note(0.5, _world.Frequency(16), 0.1, _world.Bell, 0.25);
    return Finish(std::move(wave), -6.0);
}

Wave EffectsComposer::HardCurrencyGained() const
{
    auto wave = Blank(1.0);
    Synth synth(wave);
    Instrument gem = _world.Bell;
    gem.Decay = 6.0;
    synth.Note(0.0, _world.Frequency(14), 0.02, gem, 0.5);
    synth.Note(0.05, _world.Frequency(18), 0.02, gem, 0.45);
    synth.Note(0.1, _world.Frequency(16), 0.02, gem, 0.45);
    synth.Note(0.15, _world.Frequency(21), 0.15, gem, 0.5);
    // A high hiss behind the notes, 0.43 s long in all.
    synth.Noise(0.0, 0.08, 0.35, 5000.0, 7000.0, 2.5, 0.25, 31);
    return Finish(std::move(wave), -6.0);
}

Wave EffectsComposer::Purchase() const
{
    auto wave = Blank(0.9);
    Synth synth(wave);
    // This click lasts 27 ms and is gone before the bells enter at 0.04 s.
    synth.Noise(0.0, 0.002, 0.025, 3500.0, 3000.0, 2.0, 0.5, 41);
    synth.Note(0.04, _world.Frequency(7), 0.05, _world.Bell, 0.4);
    synth.Note(0.04, _world.Frequency(11), 0.05, _world.Bell, 0.4);
    synth.Note(0.14, _world.Frequency(14), 0.15, _world.Bell, 0.55);
    return Finish(std::move(wave), -6.0);
}

Wave EffectsComposer::SpeedBoostStart() const
{
    auto wave = Blank(1.4);
    Synth synth(wave);
    synth.Noise(0.0, 0.55, 0.3, 300.0, 4200.0, 1.8, 1.0, 51);
    Instrument rise{{{1, 1, 0}, {2, 0.3, 2}, {3, 0.1, 4}}, 0.08, 0.5, 0.2};
    // The glide takes 0.6 s, so it arrives at degree 14 just as the bell strikes that same degree.
    // The voice itself fades out by 0.7 s.
    synth.Glide(0.0, _world.Frequency(0), _world.Frequency(14), 0.6, 0.5, rise, 0.25);
    synth.Note(0.6, _world.Frequency(14), 0.12, _world.Bell, 0.45);
    synth.Note(0.6, _world.Frequency(18), 0.12, _world.Bell, 0.3);
    return Finish(std::move(wave), -6.0);
}

Wave EffectsComposer::NewTopLevel() const
{
    auto wave = Blank(2.6);
    Synth synth(wave);
    double start = 0.0;
    for (int degree : {0, 2, 4, 7, 9, 11})
    {
        // Adding 7 plays the run an octave above the listed degrees.
        synth.Note(start, _world.Frequency(degree + 7), 0.03, _world.BrightLead, 0.35);
        start += 0.06;
    }
    // The run leaves start at 0.36, where the held chord, the bass and the first bell all enter.
    for (int degree : {7, 9, 11, 14})
        synth.Note(start, _world.Frequency(degree), 0.85, _world.Brass, 0.28);
    synth.Note(start, _world.Frequency(0), 0.85, _world.Bass, 0.35);
    synth.Note(start, _world.Frequency(14), 0.1, _world.Bell, 0.35);
    synth.Note(start + 0.12, _world.Frequency(18), 0.1, _world.Bell, 0.3);
    synth.Note(start + 0.24, _world.Frequency(21), 0.2, _world.Bell, 0.3);
    return Finish(std::move(wave), -6.0);
}

} // namespace ZembraClicker::SoundGen
