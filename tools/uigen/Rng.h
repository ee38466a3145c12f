#pragma once
// A small seeded generator so that scattered details (stars, stones, sprinkles) land in the same
// place on every run, whatever the standard library.
#include <cstdint>

namespace ZembraClicker::UiGen
{

class Rng
{
public:
    explicit Rng(std::uint64_t seed) : _state(seed * 6364136223846793005ULL + 1442695040888963407ULL) {}

    // Uniform in [0, 1).
    double Next()
    {
        _state = _state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(_state >> 11) / 9007199254740992.0;
    }
    double Range(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint64_t _state;
};

} // namespace ZembraClicker::UiGen
