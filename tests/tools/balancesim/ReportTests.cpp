// The report's parts: amounts compared as digits, durations, the SVG chart's geometry, the
// targets read off a report.
#include "Amounts.h"
#include "BalanceTargets.h"
#include "ReportWriter.h"
#include "SvgChart.h"

#include <gtest/gtest.h>

using namespace BalanceSim;

// The 30-digit pair differs in the last digit, which a double can't tell apart, so the comparison
// has to work on the text. Leading zeros must not count as length, or "00100" would come out above
// "101".
TEST(BalanceSimReport, AmountsCompareAsDigitsOfAnyLength)
{
    struct Case
    {
        std::string a, b;
        bool less;
    };
    const std::vector<Case> cases = {
        {"99", "100", true},
        {"100", "99", false},
        {"100", "100", false},
        {"00100", "101", true},
        {"123456789012345678901234567890", "123456789012345678901234567891", true},
        {"0", "0", false}};
    for (const auto& c : cases)
        EXPECT_EQ(AmountLess(c.a, c.b), c.less) << c.a << " < " << c.b;
    EXPECT_DOUBLE_EQ(AmountValue("12345"), 12345.0);
    // One character that isn't a digit makes the whole amount 0; the leading 1 is not used.
    EXPECT_DOUBLE_EQ(AmountValue("1x"), 0.0);
}

// At most the two largest units are shown, the second padded to two digits: 273600 is 3 * 86400 +
// 4 * 3600, so "3 d 04 h". A negative time stands for something that never happened and reads as a
// dash.
TEST(BalanceSimReport, DurationsReadAsAPlayerWouldSayThem)
{
    EXPECT_EQ(ReportWriter::Duration(3.4), "3 s");
    EXPECT_EQ(ReportWriter::Duration(245.0), "4 min 05 s");
    EXPECT_EQ(ReportWriter::Duration(8100.0), "2 h 15 min");
    EXPECT_EQ(ReportWriter::Duration(273600.0), "3 d 04 h");
    EXPECT_EQ(ReportWriter::Duration(-1.0), "-");
}

TEST(BalanceSimReport, ChartsPlaceValuesInsideThePlotAndTickDecadesOnALogScale)
{
    SvgChart chart("t", "x", "y");
    chart.SetLogY(true);
    chart.Add({"a", "#000", {{2.0, 3.0}, {10.0, 4000.0}}, false});
    // x from 2 to 10 fits 2..10; y from 3 to 4000 fits the decades 1..10000.
    EXPECT_DOUBLE_EQ(chart.XOf(2.0), SvgChart::Left);
    EXPECT_DOUBLE_EQ(chart.XOf(10.0), SvgChart::Width - SvgChart::Right);
    EXPECT_DOUBLE_EQ(chart.YOf(1.0), SvgChart::Height - SvgChart::Bottom);
    EXPECT_DOUBLE_EQ(chart.YOf(10000.0), SvgChart::Top);
    // 100 is two of the four decades up from 1, so on a log scale it lies halfway between the
    // plot's bottom and top edges.
    EXPECT_DOUBLE_EQ(chart.YOf(100.0), (SvgChart::Top + SvgChart::Height - SvgChart::Bottom) / 2.0);
    const std::vector<double> decades = {1.0, 10.0, 100.0, 1000.0, 10000.0};
    ASSERT_EQ(chart.YTicks().size(), decades.size());
    // The tolerance grows with the tick, since the powers of ten may carry rounding errors.
    for (std::size_t i = 0; i < decades.size(); ++i)
        EXPECT_NEAR(chart.YTicks()[i], decades[i], decades[i] * 1e-9);

    const std::string svg = chart.Render();
    // With a start position of 0, rfind can match only at the beginning, so this checks the
    // prefix.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_NE(svg.find("<polyline"), std::string::npos);
    EXPECT_NE(svg.find(">a</text>"), std::string::npos);
}

TEST(BalanceSimReport, TargetsAreMetOnlyWithinTheirLimits)
{
    // All three times are equal here, so these results can't show which of them a target reads.
    const auto milestone = [](int level, double inWorld) {
        return nlohmann::json{
            {"level", level}, {"elapsed", inWorld}, {"played", inWorld}, {"inWorld", inWorld}};
    };
    nlohmann::json report = {
        {"worlds",
         {{"Dragons",
           {{"openedAt", 0.0},
            {"itemLevels", {milestone(2, 59.0), milestone(5, 301.0), milestone(10, 900.0)}}}},
          {"Monsters", {{"openedAt", 2.9 * 86400.0}, {"itemLevels", nlohmann::json::array()}}}}},
        {"sessionSeconds", 1800.0},
        {"longestOverpricedStretch", 10.0},
        {"overpricedStretchesLongerThanASession", 0},
        {"deadEnds", nlohmann::json::array()}};
    const auto results = BalanceTargets::Check(report);
    ASSERT_EQ(results.size(), 7u);
    // In the order of Check: the level 5 milestone at 301 seconds comes too late, and index 4 asks
    // for something this report doesn't contain. A missing milestone counts as missed and says
    // "not reached".
    const std::vector<bool> met = {true, false, true, true, false, true, true};
    for (std::size_t i = 0; i < met.size(); ++i)
        EXPECT_EQ(results[i].Met, met[i]) << results[i].What;
    EXPECT_EQ(results[4].Actual, "not reached");
}
