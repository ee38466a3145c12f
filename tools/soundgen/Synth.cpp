/*
 * Mixes voices into a Wave by adding samples, so overlapping calls layer on top of each other.
 * Tones are sums of sine partials under an envelope; noise is a random sequence through a moving
 * band-pass filter. Times come in as seconds and ToSample turns them into sample positions. Phase,
 * filter and random state start afresh in each call.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZembraClicker::SoundGen
{

namespace
{

constexpr double TwoPi = 2.0 * std::numbers::pi;
constexpr double Nyquist = Wave::SampleRate / 2.0;

// The clamp holds the curve at 0 or 1 outside its range, so callers can pass times beyond the end
// of a fade.
double RaisedCosine(double x) // 0 at x=0, 1 at x=1
{
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(x, 0.0, 1.0));
}

std::int64_t ToSample(double seconds)
{
    return static_cast<std::int64_t>(std::llround(seconds * Wave::SampleRate));
}

} // namespace

// Note 69 is 440 Hz and each 12 steps double it: 81 gives 880. Fractions work too.
double Synth::MidiToFrequency(double midi)
{
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

// A glide time of 0 makes Glide keep to its first frequency.
void Synth::Note(double start, double frequency, double hold, const Instrument& instrument, double gain)
{
    Glide(start, frequency, frequency, 0.0, hold, instrument, gain);
}

void Synth::Glide(double start, double from, double to, double glide, double hold,
                  const Instrument& instrument, double gain)
{
    const double highest = std::max(from, to);
    const std::int64_t first = ToSample(start);
    // The attack isn't added: it runs inside the hold, so a hold shorter than the attack starts to
    // fade before full level.
    const auto count = ToSample(hold + instrument.Release);
    const double dt = 1.0 / Wave::SampleRate;
    for (const Partial& partial : instrument.Partials)
    {
        // Keep well under Nyquist: the vibrato and the glide must not push a partial over it.
        if (highest * partial.Ratio * 1.03 >= Nyquist * 0.9)
            continue;
        // Phase is summed step by step instead of computed from t, which keeps the sine continuous
        // while its frequency changes.
        double phase = 0.0;
        for (std::int64_t i = 0; i < count; ++i)
        {
            const double t = static_cast<double>(i) * dt;
            double envelope = instrument.Attack > 0.0 ? RaisedCosine(t / instrument.Attack) : 1.0;
            envelope *= std::exp(-(instrument.Decay + partial.Decay) * t);
            if (t > hold)
                envelope *= 1.0 - RaisedCosine((t - hold) / instrument.Release);
            // Moves by equal ratios, so the pitch rises evenly to the ear: from 260 to 1000 Hz,
            // the halfway point is about 510. Both ends must be above zero.
            double frequency = glide > 0.0 ? from * std::pow(to / from, std::min(t / glide, 1.0)) : from;
            if (instrument.VibratoDepth > 0.0 && t > instrument.VibratoDelay)
            {
                // The vibrato grows over 0.2 s after its delay, which avoids a sudden wobble.
                const double depth =
                    instrument.VibratoDepth * RaisedCosine((t - instrument.VibratoDelay) / 0.2);
                frequency *= std::pow(2.0, depth / 12.0 * std::sin(TwoPi * instrument.VibratoRate * t));
            }
            _wave.Add(first + i, gain * partial.Amplitude * envelope * std::sin(phase));
            phase += TwoPi * frequency * partial.Ratio * dt;
            if (phase > TwoPi)
                phase -= TwoPi;
        }
    }
}

void Synth::Noise(double start, double rise, double fall, double from, double to, double q, double gain,
                  std::uint32_t seed)
{
    const std::int64_t first = ToSample(start);
    const double length = rise + fall;
    const auto count = ToSample(length);
    const double dt = 1.0 / Wave::SampleRate;
    // Zero would stay zero through the shifts and XORs below, so seed 0 gets another start value.
    std::uint32_t state = seed == 0 ? 0x9E3779B9u : seed;
    // Zero-delay-feedback state-variable filter: stable while its centre moves.
    double ic1 = 0.0;
    double ic2 = 0.0;
    const double k = 1.0 / q;
    for (std::int64_t i = 0; i < count; ++i)
    {
        const double t = static_cast<double>(i) * dt;
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state onto the range -1 to 1.
        const double white = static_cast<double>(state) / 2147483647.5 - 1.0;

        // The cap keeps the tangent below away from its pole at Nyquist; at the cap g is about
        // 3.1.
        const double centre = std::min(from * std::pow(to / from, t / length), Nyquist * 0.8);
        const double g = std::tan(std::numbers::pi * centre / Wave::SampleRate);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = white - ic2;
        const double v1 = a1 * ic1 + a2 * v3;
        const double v2 = ic2 + a2 * ic1 + a3 * v3;
        // Carries the filter's two memories to the next sample, so it must follow v1 and v2.
        ic1 = 2.0 * v1 - ic1;
        ic2 = 2.0 * v2 - ic2;
        // Scaling by k keeps the gain at the centre at 1, whatever q is.
        const double band = k * v1;

        const double envelope = t < rise ? RaisedCosine(t / rise) : 1.0 - RaisedCosine((t - rise) / fall);
        _wave.Add(first + i, gain * envelope * band);
    }
}

} // namespace ZembraClicker::SoundGen
