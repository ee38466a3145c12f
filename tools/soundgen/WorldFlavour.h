#pragma once
// What makes one world sound like itself: its key and mode, its tempos and the colours of its
// voices. Everything else (the tunes, the shape of every effect) is shared, so the three worlds
// feel like one game.
#include "Instrument.h"

#include <array>
#include <string>
#include <vector>

namespace ZembraClicker::SoundGen
{

struct WorldFlavour
{
    std::string BundleName;     // maincontent_<world>
    int TonicMidi = 60;         // tonic of the octave the chords sit in
    std::array<int, 7> Scale{}; // semitones above the tonic
    int MainBpm = 100;          // must divide 22050 * 60 so a beat is a whole number of samples
    int BoostBpm = 140;
    double Swing = 0.0; // share of an eighth by which off-beat eighths are late

    Instrument Lead;
    Instrument BrightLead;
    Instrument Chord;
    Instrument Bass;
    Instrument Bell;
    Instrument Brass;

    // Frequency of a scale degree counted from the tonic (7 is the octave above, -7 below).
    double Frequency(int degree) const;

    static std::vector<WorldFlavour> All();
};

} // namespace ZembraClicker::SoundGen
