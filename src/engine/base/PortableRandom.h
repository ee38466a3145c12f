#pragma once
// Random numbers that are the same on every standard library. The standard fixes what
// std::mt19937 produces but not how its distributions turn that into a range, so libstdc++
// (desktop) and libc++ (browser, phones) would put the same bought creature on different
// platforms. These follow libstdc++'s arithmetic, so desktop runs keep their old sequences.
#include <cmath>
#include <cstdint>
#include <random>

namespace Engine::PortableRandom
{

// A uniform integer in [minInclusive, maxInclusive]; the span must fit in 32 bits.
inline long long UniformInt(std::mt19937& random, long long minInclusive, long long maxInclusive)
{
    // An empty span still takes a draw, as the library does, so the sequence stays the same.
    if (maxInclusive < minInclusive)
        maxInclusive = minInclusive;
    auto range = std::uint32_t(std::uint64_t(maxInclusive - minInclusive) + 1u);
    if (range == 0) // the whole 32-bit span
        return minInclusive + static_cast<long long>(std::uint32_t(random()));
    // Lemire's multiply-and-reject: the high half of draw * range, unbiased.
    std::uint64_t product = std::uint64_t(std::uint32_t(random())) * range;
    auto low = std::uint32_t(product);
    if (low < range)
    {
        std::uint32_t threshold = std::uint32_t(-range) % range;
        while (low < threshold)
        {
            product = std::uint64_t(std::uint32_t(random())) * range;
            low = std::uint32_t(product);
        }
    }
    return minInclusive + static_cast<long long>(product >> 32);
}

// A uniform float in [minInclusive, maxExclusive).
inline float UniformFloat(std::mt19937& random, float minInclusive, float maxExclusive)
{
    float unit = float(std::uint32_t(random())) / 4294967296.0f;
    if (unit >= 1.0f)
        unit = std::nextafter(1.0f, 0.0f);
    return unit * (maxExclusive - minInclusive) + minInclusive;
}

} // namespace Engine::PortableRandom
