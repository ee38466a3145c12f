// The exact sum behind the next-level progress: carries between limbs and shifts across them.
#include "economy/PowerOfTwoSum.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

using ZembraClicker::PowerOfTwoSum;

namespace
{

// Adds powers of two exactly, scales the sum by a factor, shifts it down and returns the result
// only if it is below a limit. The calls come in that order, so the fraction is cut off after
// scaling: 1 times 10000 shifted by 1 gives 5000, not 0.
struct SumCase
{
    const char* name;
    std::vector<int> exponents;
    std::uint32_t factor;
    int shiftBits;
    std::uint32_t limit;
    std::optional<std::uint32_t> expected;
};

class PowerOfTwoSumTest : public ::testing::TestWithParam<SumCase>
{
};

TEST_P(PowerOfTwoSumTest, ShiftsTheScaledSumBackDown)
{
    const SumCase& c = GetParam();
    PowerOfTwoSum sum;
    for (int exponent : c.exponents)
        sum.AddPowerOfTwo(exponent);
    sum.Multiply(c.factor);
    EXPECT_EQ(sum.ShiftedBelow(c.shiftBits, c.limit), c.expected);
}

// Two 2^31 make 2^32, which needs a second limb; shifted by 32 it is 1. The limit itself is
// refused: 3 fails against 3 but passes against 4. 2^100 shifted by 32 leaves 2^68, which is
// refused and not cut to its low bits.
INSTANTIATE_TEST_SUITE_P(
    Sums, PowerOfTwoSumTest,
    ::testing::Values(SumCase{"Empty", {}, 10000, 0, 10000, 0u},
                      SumCase{"OneIsNotBelowTheWholeScale", {0}, 10000, 0, 10000, std::nullopt},
                      SumCase{"OneOfTwoIsHalf", {0}, 10000, 1, 10000, 5000u},
                      SumCase{"TwoOnesCarryWithinALimb", {0, 0}, 10000, 2, 10000, 5000u},
                      SumCase{"TwoTopBitsCarryIntoTheNextLimb", {31, 31}, 1, 32, 2, 1u},
                      SumCase{"ScaledCarryShiftsAcrossLimbs", {31, 31}, 10000, 33, 10000, 5000u},
                      SumCase{"ShiftNotOnALimbBoundary", {40}, 10000, 41, 10000, 5000u},
                      SumCase{"SmallPartBelowTheShiftIsDropped", {0, 70}, 10000, 71, 10000, 5000u},
                      SumCase{"ValueAtTheLimitIsRefused", {64}, 3, 64, 3, std::nullopt},
                      SumCase{"ValueUnderTheLimitIsKept", {64}, 3, 64, 4, 3u},
                      SumCase{"HigherLimbLeftOverIsRefused", {100}, 1, 32, 10000, std::nullopt}),
    [](const auto& sumCase) { return std::string(sumCase.param.name); });

} // namespace
