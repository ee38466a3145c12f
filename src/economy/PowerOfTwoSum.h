#pragma once
// An exact unsigned sum of powers of two, scaled by a small factor and shifted back down. The
// next-level progress sums 2^(L−1) for every item on the board, and L reaches the number of item
// levels, far past any machine word.
#include <cstdint>
#include <optional>
#include <vector>

namespace ZembraClicker
{

class PowerOfTwoSum
{
public:
    void AddPowerOfTwo(int exponent);
    void Multiply(std::uint32_t factor);
    // The value shifted right by `bits` (remainder dropped), or nothing when that is not below `limit`.
    std::optional<std::uint32_t> ShiftedBelow(int bits, std::uint32_t limit) const;

private:
    static constexpr int LimbBits = 32;
    std::vector<std::uint32_t> _limbs;
};

} // namespace ZembraClicker
