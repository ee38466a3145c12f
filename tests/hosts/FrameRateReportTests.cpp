/*
 * Checks the text of the frame rate report by feeding it presented frames and asking for a line at
 * chosen times. Tick returns nothing until the interval has passed; then its line covers the
 * frames since the last one, with the cost of the latest frame.
 */
#include "hosts/sdl/FrameRateReport.h"

#include <gtest/gtest.h>
#include <string>

using ZembraHost::FrameRateReport;

TEST(FrameRateReport, WordsEachIntervalsFramesAndTheLastFramesCost)
{
    FrameRateReport report(1.0);
    EXPECT_FALSE(report.Tick(0.5, false)) << "no line before the interval ends";
    for (int frame = 0; frame < 60; ++frame)
        report.Presented({221, 29, 93, 0.002});
    auto active = report.Tick(1.0, false);
    ASSERT_TRUE(active);
    EXPECT_EQ(*active, "Frames at 1.0 s: 60 presented in 1.00 s (60.0 fps, active); a frame: 221 commands, "
                       "29 geometry batches, 93 texture copies, 2.000 ms drawing");
    // The next interval counts from the last line, and an interval with nothing drawn says so.
    for (int frame = 0; frame < 45; ++frame)
        report.Presented({100, 5, 0, 0.001});
    // The line before came at 1.0 s, so this one covers 1.5 s: 45 frames / 1.5 s = 30.0 fps.
    auto idle = report.Tick(2.5, true);
    ASSERT_TRUE(idle);
    EXPECT_EQ(*idle, "Frames at 2.5 s: 45 presented in 1.50 s (30.0 fps, idle); a frame: 100 commands, "
                     "5 geometry batches, 0 texture copies, 1.000 ms drawing");
    // The fewest batches the frame's textures allow, when the renderer counted them.
    report.Presented({264, 13, 0, 0.001, 6});
    auto counted = report.Tick(3.5, true);
    ASSERT_TRUE(counted);
    EXPECT_EQ(*counted,
              "Frames at 3.5 s: 1 presented in 1.00 s (1.0 fps, idle); a frame: 264 commands, "
              "13 geometry batches, 0 texture copies, 1.000 ms drawing, 6 geometry batches at best");
    // With no frame presented, the line leaves out the cost part.
    auto still = report.Tick(4.5, true);
    ASSERT_TRUE(still);
    EXPECT_EQ(*still, "Frames at 4.5 s: 0 presented in 1.00 s (0.0 fps, idle)");
    // The total runs across the intervals: 60 + 45 + 1 + 0 = 106.
    EXPECT_EQ(report.TotalPresented(), 106);
}
