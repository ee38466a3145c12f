/*
 * Checks the static text helpers of a quest row, which turn plain numbers into the progress,
 * reward and time-left labels without building a window.
 */
#include "ui/windows/QuestListItemWindowHandler.h"

#include <gtest/gtest.h>

namespace ZembraClicker::Testing
{
namespace
{

TEST(QuestListItemTexts, ProgressAndReward)
{
    EXPECT_EQ(QuestListItemWindowHandler::ProgressText(3, 10), "(3/10)");
    EXPECT_EQ(QuestListItemWindowHandler::ProgressText(0, 1), "(0/1)");
    EXPECT_EQ(QuestListItemWindowHandler::RewardText(50), "x50");
}

// Fractions round up, so 59.2 seconds becomes 60 and reads 00:01:00. 3661 splits into 3600 + 60 +
// 1, negative time shows as zero, and hours run past 24.
TEST(QuestListItemTexts, TimeLeftIsHoursMinutesSecondsRoundedUp)
{
    const struct
    {
        double seconds;
        const char* text;
    } cases[] = {{60.0, "00:01:00"},
                 {59.2, "00:01:00"},
                 {86340.0, "23:59:00"},
                 {3661.0, "01:01:01"},
                 {0.0, "00:00:00"},
                 {-5.0, "00:00:00"},
                 // A clock set back shows the whole wait rather than wrapping at a day.
                 {90000.0, "25:00:00"}};
    for (const auto& c : cases)
        EXPECT_EQ(QuestListItemWindowHandler::TimeLeftText(c.seconds), c.text) << c.seconds;
}

} // namespace
} // namespace ZembraClicker::Testing
