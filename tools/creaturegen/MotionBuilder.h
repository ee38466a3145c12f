#pragma once

#include "Geometry.h"
#include "SkeletonModel.h"

namespace ZembraClicker::CreatureGen
{

// Writes the keys of seamless periodic motions over one loop of an idle animation. A wave is keyed
// at every quarter of its period with the matching half of a sine ease, so it plays as a true
// sine while every timeline starts at 0, ends at the loop's end with the value it started with.
class MotionBuilder
{
public:
    explicit MotionBuilder(double duration) : _duration(duration) {}

    double Duration() const { return _duration; }

    // base + amplitude * sin(2 pi (cycles * t / duration + phaseQuarters / 4)).
    std::vector<ValueKey> Wave(double base, double amplitude, int cycles, int phaseQuarters) const;
    // Translation offset swinging along a direction.
    std::vector<PairKey> Sway(Vec2 amplitude, int cycles, int phaseQuarters) const;
    // Squash and stretch: x grows while y shrinks.
    std::vector<PairKey> Squash(double amount, int cycles, int phaseQuarters) const;
    // Scale that breathes on both axes alike.
    std::vector<PairKey> Pulse(double amount, int cycles, int phaseQuarters) const;
    // The attachment shows `closed` from each start for `length` seconds, `open` otherwise.
    std::vector<AttachmentKey> Blink(const std::string& open, const std::string& closed,
                                     const std::vector<double>& starts, double length) const;
    // Alpha breathing between two values, colour otherwise white.
    std::vector<ColorKey> AlphaPulse(double low, double high, int cycles, int phaseQuarters) const;

private:
    struct Sample
    {
        double time;
        double sine; // -1, 0 or 1
        Curve curve;
    };
    std::vector<Sample> Samples(int cycles, int phaseQuarters) const;

    double _duration;
};

} // namespace ZembraClicker::CreatureGen
