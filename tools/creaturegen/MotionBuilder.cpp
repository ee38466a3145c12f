/*
 * Produces the keyframes for looping motions by sampling a sine at its zeros and peaks. Samples
 * supplies time, sine value and easing curve, and the wave methods only scale those values into
 * rotation, translation, scale or alpha keys. Blink stands apart, since it switches attachments
 * and needs no easing.
 */
#include "MotionBuilder.h"

namespace ZembraClicker::CreatureGen
{

std::vector<MotionBuilder::Sample> MotionBuilder::Samples(int cycles, int phaseQuarters) const
{
    static constexpr double quarterSine[4] = {0, 1, 0, -1};
    std::vector<Sample> samples;
    // Cycle counts below 1 are treated as 1. Two cycles give 8 quarters and 9 samples, and as the
    // count is a multiple of 4 the last sample has the phase of the first, which closes the loop.
    const int quarters = 4 * std::max(1, cycles);
    for (int q = 0; q <= quarters; ++q)
    {
        // The remainder of a negative number is negative in C++, so 4 is added before the second
        // one: a phase of -1 becomes 3, not an index outside the table.
        const int phase = ((q + phaseQuarters) % 4 + 4) % 4;
        const double sine = quarterSine[phase];
        // Leaving the rest value the swing decelerates; returning to it, it accelerates.
        const Curve curve = q == quarters ? Curve{} : sine == 0 ? Curve::EaseOutSine() : Curve::EaseInSine();
        samples.push_back({_duration * q / quarters, sine, curve});
    }
    return samples;
}

std::vector<ValueKey> MotionBuilder::Wave(double base, double amplitude, int cycles, int phaseQuarters) const
{
    std::vector<ValueKey> keys;
    for (const auto& s : Samples(cycles, phaseQuarters))
        keys.push_back({s.time, base + amplitude * s.sine, s.curve});
    return keys;
}

std::vector<PairKey> MotionBuilder::Sway(Vec2 amplitude, int cycles, int phaseQuarters) const
{
    std::vector<PairKey> keys;
    for (const auto& s : Samples(cycles, phaseQuarters))
        keys.push_back({s.time, amplitude.x * s.sine, amplitude.y * s.sine, s.curve});
    return keys;
}

std::vector<PairKey> MotionBuilder::Squash(double amount, int cycles, int phaseQuarters) const
{
    std::vector<PairKey> keys;
    for (const auto& s : Samples(cycles, phaseQuarters))
        keys.push_back({s.time, 1 + amount * s.sine, 1 - amount * s.sine, s.curve});
    return keys;
}

std::vector<PairKey> MotionBuilder::Pulse(double amount, int cycles, int phaseQuarters) const
{
    std::vector<PairKey> keys;
    for (const auto& s : Samples(cycles, phaseQuarters))
        keys.push_back({s.time, 1 + amount * s.sine, 1 + amount * s.sine, s.curve});
    return keys;
}

// Keys are written in the order given, so starts must ascend, lie more than length apart and end
// their blink before the loop does.
std::vector<AttachmentKey> MotionBuilder::Blink(const std::string& open, const std::string& closed,
                                                const std::vector<double>& starts, double length) const
{
    std::vector<AttachmentKey> keys{{0, open}};
    for (double start : starts)
    {
        keys.push_back({start, closed});
        keys.push_back({start + length, open});
    }
    keys.push_back({_duration, open});
    return keys;
}

std::vector<ColorKey> MotionBuilder::AlphaPulse(double low, double high, int cycles, int phaseQuarters) const
{
    std::vector<ColorKey> keys;
    // For 0.6 to 1.0 the middle is 0.8 and the swing 0.2, so phase 0 starts at 0.8 and phase 1 at
    // 1.0.
    const double mid = (low + high) / 2;
    const double amplitude = (high - low) / 2;
    for (const auto& s : Samples(cycles, phaseQuarters))
        keys.push_back({s.time, {1, 1, 1, mid + amplitude * s.sine}, s.curve});
    return keys;
}

} // namespace ZembraClicker::CreatureGen
