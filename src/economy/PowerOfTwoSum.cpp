/*
 * Stores a number of any length as 32-bit limbs, lowest first, and does each step in 64 bits so
 * that the carry is not lost.
 */
#include "economy/PowerOfTwoSum.h"

#include <cstddef>

namespace ZembraClicker
{

// The exponent must not be negative. 35 sets bit 3 of limb 1.
void PowerOfTwoSum::AddPowerOfTwo(int exponent)
{
    std::size_t limb = static_cast<std::size_t>(exponent / LimbBits);
    std::uint64_t carry = std::uint64_t{1} << (exponent % LimbBits);
    // Adding 2^31 twice clears limb 0 and carries 1 into limb 1, which is created if needed.
    for (; carry != 0; ++limb)
    {
        if (limb >= _limbs.size())
            _limbs.resize(limb + 1, 0);
        const std::uint64_t sum = std::uint64_t{_limbs[limb]} + carry;
        _limbs[limb] = static_cast<std::uint32_t>(sum);
        carry = sum >> LimbBits;
    }
}

void PowerOfTwoSum::Multiply(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : _limbs)
    {
        const std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> LimbBits;
    }
    if (carry != 0)
        _limbs.push_back(static_cast<std::uint32_t>(carry));
}

std::optional<std::uint32_t> PowerOfTwoSum::ShiftedBelow(int bits, std::uint32_t limit) const
{
    const std::size_t skip = static_cast<std::size_t>(bits / LimbBits);
    const int shift = bits % LimbBits;
    for (std::size_t i = skip; i < _limbs.size(); ++i)
    {
        // The low bits of the next limb fill the top of this one.
        std::uint32_t limb = _limbs[i] >> shift;
        if (shift != 0 && i + 1 < _limbs.size())
            limb |= static_cast<std::uint32_t>(std::uint64_t{_limbs[i + 1]} << (LimbBits - shift));
        // Any higher limb that is not zero already puts the value past the limit.
        if (i == skip ? limb >= limit : limb != 0)
            return std::nullopt;
    }
    if (skip >= _limbs.size())
        return 0u;
    std::uint32_t low = _limbs[skip] >> shift;
    if (shift != 0 && skip + 1 < _limbs.size())
        low |= static_cast<std::uint32_t>(std::uint64_t{_limbs[skip + 1]} << (LimbBits - shift));
    return low;
}

} // namespace ZembraClicker
