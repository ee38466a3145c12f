// One creature's payment texts: the first payment shows at once, later ones within a second are
// summed into the next text, which shows once the last has had its second.
#include "board/PaymentTextPacer.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace ZembraClicker::Testing
{
namespace
{

struct PacerStep
{
    float advance;              // seconds passed before this step
    std::optional<int> payment; // a payment credited at this step
    std::optional<int> shown;   // the text due after it, if any
};

struct PacerCase
{
    const char* name;
    std::vector<PacerStep> steps;
};

class PaymentTextPacerTest : public ::testing::TestWithParam<PacerCase>
{
};

TEST_P(PaymentTextPacerTest, ShowsTheSumOfThePaymentsSinceTheLastText)
{
    PaymentTextPacer pacer;
    int index = 0;
    for (const PacerStep& step : GetParam().steps)
    {
        pacer.Advance(step.advance);
        if (step.payment)
            pacer.Add(BigInt(*step.payment));
        const std::optional<BigInt> due = pacer.TakeDue();
        ASSERT_EQ(due.has_value(), step.shown.has_value()) << "step " << index;
        if (due)
        {
            EXPECT_EQ(due->ToDecimalString(), std::to_string(*step.shown)) << "step " << index;
        }
        EXPECT_FALSE(pacer.IsDue()) << "step " << index << ": taken, nothing is due until more is paid";
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Payments, PaymentTextPacerTest,
    ::testing::Values(
        PacerCase{"NothingPaidNothingShown",
                  {{0.0f, std::nullopt, std::nullopt}, {5.0f, std::nullopt, std::nullopt}}},
        PacerCase{"TheFirstPaymentShowsAtOnce", {{0.0f, 130, 130}}},
        // Paid every quarter second: the three after the first wait for the second to pass.
        PacerCase{"QuickLapsAreSummed",
                  {{0.0f, 130, 130},
                   {0.25f, 130, std::nullopt},
                   {0.25f, 130, std::nullopt},
                   {0.25f, 130, std::nullopt},
                   {0.25f, 130, 520}}},
        // A sum waits for its time even when no payment comes to carry it.
        PacerCase{"AWaitingSumShowsWhenItsTimeComes",
                  {{0.0f, 100, 100},
                   {0.5f, 200, std::nullopt},
                   {0.25f, std::nullopt, std::nullopt},
                   {0.25f, std::nullopt, 200}}},
        // Slow laps: every payment has its own text.
        PacerCase{"SlowLapsEachShow", {{0.0f, 130, 130}, {1.5f, 130, 130}, {3.0f, 260, 260}}},
        // A long frame does not store up texts: after it, the next sum still waits its second.
        PacerCase{"ALongPauseStoresNothingUp",
                  {{0.0f, 1, 1}, {3600.0f, 2, 2}, {0.25f, 3, std::nullopt}, {0.75f, std::nullopt, 3}}}),
    [](const ::testing::TestParamInfo<PacerCase>& c) { return std::string(c.param.name); });

} // namespace
} // namespace ZembraClicker::Testing
