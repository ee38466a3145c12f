/*
 * Describes three worlds as plain data and turns scale degrees into frequencies. Each builder
 * fills one WorldFlavour with a key, two tempos and six instruments, and All returns them in a
 * fixed order. The instrument lists are positional, so their numbers depend on the member order of
 * Instrument and its partials. Frequency combines the tonic and scale set by a builder, which lets
 * shared tunes be written in degrees and still land in each world's key.
 */
#include "WorldFlavour.h"

#include "Synth.h"

#include <cmath>

namespace ZembraClicker::SoundGen
{

namespace
{

// Semitones above the tonic for the seven degrees. Minor lowers the third, sixth and seventh by
// one: 4 to 3, 9 to 8, 11 to 10.
constexpr std::array<int, 7> Major = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> Minor = {0, 2, 3, 5, 7, 8, 10};

// A brass-like voice: the first harmonics of a saw, rolled off and softened as they ring.
Instrument Horn(int harmonics, double rolloff, double attack)
{
    Instrument horn;
    // Partial n sits at n times the fundamental with strength 1 / n^rolloff. With a rolloff of 1.2
    // the second partial gets about 0.44 and the eighth about 0.08. The third value grows from 0
    // at the fundamental to 4.2 at n = 8.
    for (int n = 1; n <= harmonics; ++n)
        horn.Partials.push_back({static_cast<double>(n), 1.0 / std::pow(static_cast<double>(n), rolloff),
                                 0.6 * static_cast<double>(n - 1)});
    horn.Attack = attack;
    horn.Decay = 0.6;
    horn.Release = 0.18;
    horn.VibratoDepth = 0.12;
    horn.VibratoRate = 5.5;
    horn.VibratoDelay = 0.25;
    return horn;
}

WorldFlavour Dragons()
{
    WorldFlavour world;
    world.BundleName = "maincontent_dragons";
    world.TonicMidi = 62; // D major: warm and bright
    world.Scale = Major;
    // Both tempos must give whole samples per beat: 22050 * 60 / 105 is 12600, and 140 BPM gives
    // 9450.
    world.MainBpm = 105;
    world.BoostBpm = 140;
    // Harp-like pluck.
    world.Lead = {
        {{1, 1, 0}, {2, 0.5, 3}, {3, 0.28, 5}, {4, 0.15, 8}, {5, 0.08, 12}, {6, 0.04, 16}}, 0.004, 2.2, 0.12};
    world.BrightLead = {{{1, 1, 0},
                         {2, 0.6, 2},
                         {3, 0.4, 4},
                         {4, 0.25, 6},
                         {5, 0.15, 9},
                         {6, 0.1, 12},
                         {7, 0.06, 15},
                         {8, 0.04, 18}},
                        0.003,
                        2.6,
                        0.1};
    // Marimba: the bar's inharmonic fourth partial dies almost at once.
    world.Chord = {{{1, 1, 0}, {4, 0.25, 20}, {10, 0.05, 60}}, 0.003, 4.0, 0.08};
    world.Bass = {{{1, 1, 0}, {2, 0.35, 6}, {3, 0.12, 10}}, 0.006, 2.5, 0.1};
    world.Bell = {{{1, 1, 0}, {2, 0.4, 4}, {3, 0.2, 8}, {4.2, 0.12, 12}}, 0.002, 3.5, 0.2};
    world.Brass = Horn(8, 1.2, 0.03);
    return world;
}

WorldFlavour Monsters()
{
    WorldFlavour world;
    world.BundleName = "maincontent_monsters";
    world.TonicMidi = 57; // A minor with a bounce: spooky, never scary
    world.Scale = Minor;
    world.MainBpm = 100;
    world.BoostBpm = 140;
    // The other two worlds leave Swing at its default of 0 and so play straight eighths.
    world.Swing = 0.33;
    // Toy organ: odd harmonics, a little wobble.
    world.Lead = {{{1, 1, 0}, {3, 0.33, 1}, {5, 0.15, 2}, {7, 0.07, 3}}, 0.01, 1.2, 0.08, 0.15, 5.5, 0.12};
    world.BrightLead = {{{1, 1, 0}, {2, 0.2, 1}, {3, 0.45, 1}, {5, 0.25, 2}, {7, 0.12, 3}, {9, 0.06, 4}},
                        0.008,
                        1.4,
                        0.07,
                        0.15,
                        6.0,
                        0.1};
    // Pizzicato strings.
    world.Chord = {{{1, 1, 0}, {2, 0.5, 10}, {3, 0.3, 15}, {4, 0.2, 20}}, 0.002, 9.0, 0.05};
    world.Bass = {{{1, 1, 0}, {3, 0.11, 2}, {5, 0.04, 3}}, 0.008, 1.5, 0.1};
    // Glass: the 2.76 and 5.4 partials of a struck free bar.
    world.Bell = {{{1, 1, 0}, {2.76, 0.35, 6}, {5.4, 0.15, 12}}, 0.002, 3.0, 0.2};
    world.Brass = Horn(7, 1.4, 0.025);
    return world;
}

WorldFlavour BabyDragons()
{
    WorldFlavour world;
    world.BundleName = "maincontent_babydragons";
    world.TonicMidi = 65; // F major, slower: a nursery
    world.Scale = Major;
    // 98 BPM gives 13500 samples per beat and 135 BPM gives 9800, both whole.
    world.MainBpm = 98;
    world.BoostBpm = 135;
    // Music box tines.
    world.Lead = {{{1, 1, 0}, {3, 0.2, 10}, {5.2, 0.08, 20}}, 0.002, 1.6, 0.2};
    world.BrightLead = {
        {{1, 1, 0}, {2, 0.25, 3}, {3, 0.25, 8}, {4, 0.1, 8}, {5.2, 0.08, 16}}, 0.002, 1.8, 0.18};
    // Soft flute pad.
    world.Chord = {{{1, 1, 0}, {2, 0.2, 0}, {3, 0.05, 0}}, 0.06, 0.8, 0.2};
    world.Bass = {{{1, 1, 0}, {2, 0.15, 2}}, 0.01, 1.2, 0.12};
    world.Bell = {{{1, 1, 0}, {2, 0.3, 4}, {4.07, 0.1, 10}}, 0.002, 3.0, 0.25};
    world.Brass = Horn(5, 1.8, 0.04);
    return world;
}

} // namespace

double WorldFlavour::Frequency(int degree) const
{
    // Rounds the octave down for negative degrees, where plain division would round towards zero
    // and leave a negative index. Degree -1 gives octave -1 and step 6; degree -7 gives octave -1
    // and step 0.
    const int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    const int step = degree - octave * 7;
    // In D major, degree 9 is octave 1, step 2, so the MIDI note is 62 + 12 + 4 = 78.
    return Synth::MidiToFrequency(TonicMidi + 12 * octave + Scale[static_cast<std::size_t>(step)]);
}

std::vector<WorldFlavour> WorldFlavour::All()
{
    return {Dragons(), Monsters(), BabyDragons()};
}

} // namespace ZembraClicker::SoundGen
