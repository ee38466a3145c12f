#include "MusicComposer.h"

#include "Synth.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace ZembraClicker::SoundGen
{

namespace
{

constexpr int Rest = -100;
constexpr int BeatsPerBar = 4;
constexpr int Bars = 8;

struct MelodyNote
{
    int Degree; // scale degree above the lead's octave, or Rest
    int Eighths;
};

// Chord roots, as scale degrees: I V vi IV I V IV V. Ending on V leads back into the top.
constexpr std::array<int, Bars> Progression = {0, 4, 5, 3, 0, 4, 3, 4};

// One bar of eight eighths each; the tune walks the chord tones with a few passing notes.
const std::array<std::vector<MelodyNote>, Bars> Melody = {{
    {{4, 2}, {2, 1}, {4, 1}, {7, 2}, {4, 2}},
    {{4, 1}, {5, 1}, {6, 2}, {4, 2}, {1, 2}},
    {{5, 2}, {2, 1}, {5, 1}, {7, 2}, {5, 2}},
    {{3, 1}, {4, 1}, {5, 2}, {3, 3}, {Rest, 1}},
    {{7, 2}, {6, 1}, {7, 1}, {9, 2}, {7, 2}},
    {{8, 2}, {6, 1}, {4, 1}, {6, 2}, {8, 2}},
    {{7, 1}, {5, 1}, {3, 1}, {5, 1}, {7, 2}, {5, 2}},
    {{6, 2}, {4, 2}, {1, 3}, {Rest, 1}},
}};

// Percussion: a soft sine kick and a high, quiet shaker.
const Instrument Kick{{{1, 1, 0}}, 0.002, 14.0, 0.12};
// A quiet held chord under everything. Each bar's release runs into the next, across the loop's
// seam too, so the music never drops out at the point where it wraps.
const Instrument Pad{{{1, 1, 0}, {2, 0.3, 0.5}, {3, 0.1, 1.0}}, 0.25, 0.25, 0.45};

std::int64_t SamplesPerBeat(int bpm)
{
    constexpr std::int64_t samplesPerMinute = static_cast<std::int64_t>(Wave::SampleRate) * 60;
    if (bpm <= 0 || samplesPerMinute % bpm != 0)
        throw std::invalid_argument("tempo must give a whole number of samples per beat");
    return samplesPerMinute / bpm;
}

// Time of an eighth within the loop; off-beat eighths are late by the world's swing.
class Grid
{
public:
    Grid(int bpm, double swing)
        : _beat(static_cast<double>(SamplesPerBeat(bpm)) / Wave::SampleRate), _swing(swing)
    {
    }
    double Beat() const { return _beat; }
    double Eighth(int bar, double eighth) const
    {
        const double whole = std::floor(eighth);
        const bool offBeat = static_cast<int>(whole) % 2 == 1 && eighth == whole;
        return (bar * 8 + eighth + (offBeat ? _swing : 0.0)) * _beat / 2.0;
    }

private:
    double _beat;
    double _swing;
};

void Shaker(Synth& synth, double start, double gain, std::uint32_t seed)
{
    synth.Noise(start, 0.004, 0.05, 5200.0, 4800.0, 1.2, gain, seed);
}

void PlayMelody(Synth& synth, const Grid& grid, const WorldFlavour& world, int bar, int melodyBar, int shift,
                const Instrument& voice, double gain)
{
    int position = 0;
    for (const auto& note : Melody[static_cast<std::size_t>(melodyBar)])
    {
        if (note.Degree != Rest)
            synth.Note(grid.Eighth(bar, position), world.Frequency(note.Degree + 7 + shift),
                       note.Eighths * grid.Beat() / 2.0 * 0.8, voice, gain);
        position += note.Eighths;
    }
}

} // namespace

Wave MusicComposer::MainTheme() const
{
    const auto beat = SamplesPerBeat(_world.MainBpm);
    Wave wave(static_cast<std::size_t>(beat * BeatsPerBar * Bars), true);
    Synth synth(wave);
    const Grid grid(_world.MainBpm, _world.Swing);
    for (int bar = 0; bar < Bars; ++bar)
    {
        const int chord = Progression[static_cast<std::size_t>(bar)];
        // Oom-pah: bass on the strong beats, chord on the weak ones.
        synth.Note(grid.Eighth(bar, 0), _world.Frequency(chord - 7), grid.Beat() * 1.2, _world.Bass, 0.34);
        synth.Note(grid.Eighth(bar, 4), _world.Frequency(chord + 4 - 7), grid.Beat() * 1.2, _world.Bass,
                   0.28);
        for (int eighth : {2, 6})
            for (int tone : {0, 2, 4})
                synth.Note(grid.Eighth(bar, eighth), _world.Frequency(chord + tone), grid.Beat() * 0.35,
                           _world.Chord, 0.09);
        for (int tone : {0, 2, 4})
            synth.Note(grid.Eighth(bar, 0), _world.Frequency(chord + tone), grid.Beat() * BeatsPerBar, Pad,
                       0.05);
        PlayMelody(synth, grid, _world, bar, bar, 0, _world.Lead, 0.3);
        for (int eighth : {0, 4})
            synth.Glide(grid.Eighth(bar, eighth), 140.0, 55.0, 0.07, 0.03, Kick, 0.3);
        for (int eighth = 0; eighth < 8; ++eighth)
            Shaker(synth, grid.Eighth(bar, eighth), eighth % 2 == 1 ? 0.05 : 0.03,
                   static_cast<std::uint32_t>(1000 + bar * 8 + eighth));
    }
    wave.FinishLoop();
    wave.NormalisePeak(std::pow(10.0, PeakDb / 20.0));
    return wave;
}

Wave MusicComposer::SpeedBoostTheme() const
{
    constexpr int passes = 2;
    const auto beat = SamplesPerBeat(_world.BoostBpm);
    Wave wave(static_cast<std::size_t>(beat * BeatsPerBar * Bars * passes), true);
    Synth synth(wave);
    const Grid grid(_world.BoostBpm, _world.Swing * 0.5);
    Instrument stab = _world.Chord;
    stab.Decay = std::max(stab.Decay, 6.0);
    for (int pass = 0; pass < passes; ++pass)
        for (int tuneBar = 0; tuneBar < Bars; ++tuneBar)
        {
            const int bar = pass * Bars + tuneBar;
            const int chord = Progression[static_cast<std::size_t>(tuneBar)];
            // Driving eighths in the bass, jumping octaves.
            for (int eighth = 0; eighth < 8; ++eighth)
                synth.Note(grid.Eighth(bar, eighth), _world.Frequency(chord - 7 + (eighth % 2 == 1 ? 7 : 0)),
                           grid.Beat() * 0.4, _world.Bass, 0.24);
            for (int eighth : {1, 3, 5, 7})
                for (int tone : {0, 2, 4})
                    synth.Note(grid.Eighth(bar, eighth), _world.Frequency(chord + tone), grid.Beat() * 0.2,
                               stab, 0.06);
            // Sixteenth arpeggio, up and down the chord: the sparkle of going fast.
            constexpr std::array<int, 8> arpeggio = {0, 2, 4, 7, 9, 7, 4, 2};
            for (int sixteenth = 0; sixteenth < 16; ++sixteenth)
                synth.Note(grid.Eighth(bar, sixteenth * 0.5),
                           _world.Frequency(chord + 7 + arpeggio[static_cast<std::size_t>(sixteenth % 8)]),
                           grid.Beat() * 0.15, _world.Bell, pass == 0 ? 0.05 : 0.07);
            for (int tone : {0, 2, 4})
                synth.Note(grid.Eighth(bar, 0), _world.Frequency(chord + tone), grid.Beat() * BeatsPerBar,
                           Pad, 0.04);
            PlayMelody(synth, grid, _world, bar, tuneBar, 0, _world.BrightLead, 0.3);
            if (pass == 1)
                PlayMelody(synth, grid, _world, bar, tuneBar, 7, _world.Bell, 0.1);
            for (int eighth : {0, 2, 4, 6})
                synth.Glide(grid.Eighth(bar, eighth), 150.0, 55.0, 0.06, 0.02, Kick, 0.3);
            for (int eighth : {2, 6})
                synth.Noise(grid.Eighth(bar, eighth), 0.003, 0.09, 1600.0, 1300.0, 1.4, 0.22,
                            static_cast<std::uint32_t>(5000 + bar * 8 + eighth));
            for (int sixteenth = 0; sixteenth < 16; ++sixteenth)
                synth.Noise(grid.Eighth(bar, sixteenth * 0.5), 0.003, 0.035, 6000.0, 5600.0, 1.2,
                            sixteenth % 2 == 1 ? 0.045 : 0.025,
                            static_cast<std::uint32_t>(9000 + bar * 16 + sixteenth));
        }
    wave.FinishLoop();
    wave.NormalisePeak(std::pow(10.0, PeakDb / 20.0));
    return wave;
}

} // namespace ZembraClicker::SoundGen
