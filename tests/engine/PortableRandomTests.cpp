// Portable random numbers: on the desktop's standard library they must reproduce its own
// distributions draw for draw (so saved scenarios keep their boards), over spans that matter.
#include "engine/base/PortableRandom.h"

#include <gtest/gtest.h>

#if defined(__GLIBCXX__)
TEST(PortableRandom, DrawsWhatTheDesktopLibraryDraws)
{
    struct Span
    {
        long long min, max;
    };
    // The spans include a single value, a negative minimum and maxima too large for a signed
    // 32-bit integer. The last one is the full 32-bit range.
    const Span spans[] = {{0, 11}, {5, 5}, {-3, 3}, {0, 99999}, {10, 3000000000LL}, {0, 4294967295LL}};
    for (unsigned seed : {1u, 42u, 20250106u})
    {
        // Both generators start equal and must stay in step. A draw that took more or fewer raw
        // values than the library's would shift the results after it, so integer and float draws
        // are mixed on the same pair.
        std::mt19937 library(seed), portable(seed);
        for (int i = 0; i < 20000; ++i)
        {
            const Span& span = spans[i % std::size(spans)];
            ASSERT_EQ(Engine::PortableRandom::UniformInt(portable, span.min, span.max),
                      std::uniform_int_distribution<long long>(span.min, span.max)(library))
                << "seed " << seed << " draw " << i;
            ASSERT_EQ(Engine::PortableRandom::UniformFloat(portable, 0.25f, 4.0f),
                      std::uniform_real_distribution<float>(0.25f, 4.0f)(library))
                << "seed " << seed << " draw " << i;
        }
    }
}
#endif

TEST(PortableRandom, StaysInsideTheSpanAndReachesBothEnds)
{
    // The fixed seed makes the run repeatable, so seeing both ends in 5000 draws is not left to
    // luck.
    std::mt19937 random(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 5000; ++i)
    {
        long long value = Engine::PortableRandom::UniformInt(random, -2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        sawMin |= value == -2;
        sawMax |= value == 2;
        float unit = Engine::PortableRandom::UniformFloat(random, 0.0f, 1.0f);
        ASSERT_GE(unit, 0.0f);
        // The upper end is excluded for floats, while UniformInt includes its maximum.
        ASSERT_LT(unit, 1.0f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}
