// Offline earnings by hour brackets, paid at once, and the progress toward the next item level.
#include "EconomyTestWorld.h"

#include <cmath>

using namespace ZembraClicker;
using namespace ZembraClicker::Testing;

namespace
{

// Money products go through float multiplication group by group, which may shift the last digits of
// the thousands groups; a wrong bracket or hour count is off by far more than this tenth of a percent.
::testing::AssertionResult NearlyPaid(const BigInt& actual, double expected)
{
    const double value = std::stod(actual.ToDecimalString());
    if (std::abs(value - expected) <= expected * 0.001)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "paid " << actual << ", expected about " << std::fixed << expected;
}

// The saved board holds one level-10 item: 100 a second, × 1.95 = 195 a second with no upgrades.
class OfflineTest : public EconomyTest
{
protected:
    void SetUp() override
    {
        EconomyTest::SetUp();
        Entry().PlatformInfoDtos[0].ParkedItem = GameItemSaveEntryDto{10};
    }
};

struct OfflineCase
{
    const char* name;
    double secondsAway;
    // Money paid at 195 a second, with the 1.2 bonus.
    double amount;
    bool window;
};

class OfflineBracketTest : public OfflineTest, public ::testing::WithParamInterface<OfflineCase>
{
};

TEST_P(OfflineBracketTest, PaysEachHourAtItsShare)
{
    const OfflineCase& c = GetParam();
    Entry().SaveTime = clock.UtcNow().AddSeconds(-c.secondsAway);
    std::vector<BigInt> shown;
    Engine::Subscription s(player->OnOfflineEarningsWindowShow,
                           [&](const BigInt& a) { shown.push_back(a.Clone()); });
    LoadQuietly();

    EXPECT_TRUE(NearlyPaid(player->GetCurrentMoney(), 10000 + c.amount))
        << "paid during the load, window or not";
    ASSERT_EQ(shown.size(), c.window ? 1u : 0u);
    if (c.window)
    {
        EXPECT_TRUE(NearlyPaid(shown[0], c.amount));
    }
}

// Seconds away give the same amount as these (whole hours, whole seconds, 50 hours at most).
struct SameAmountCase
{
    const char* name;
    double secondsAway;
    double sameAs;
};

class OfflineSameAmountTest : public OfflineTest, public ::testing::WithParamInterface<SameAmountCase>
{
};

TEST_P(OfflineSameAmountTest, PaysExactlyTheSame)
{
    const SameAmountCase& c = GetParam();
    double seconds = 0;
    const BigInt amount = player->CalculateTotalOfflineEarnings(document, c.secondsAway, seconds);
    const BigInt reference = player->CalculateTotalOfflineEarnings(document, c.sameAs, seconds);
    EXPECT_TRUE(NearlyPaid(amount, std::stod(reference.ToDecimalString())));
    EXPECT_GT(amount, BigInt(0));
}

INSTANTIATE_TEST_SUITE_P(SameAmounts, OfflineSameAmountTest,
                         ::testing::Values(SameAmountCase{"FractionOfASecondIsDropped", 150.9, 150},
                                           SameAmountCase{"HundredHoursPayLikeFifty", 100 * 3600, 50 * 3600},
                                           // The last bracket reaches 72 hours, but no more than 50 are paid.
                                           SameAmountCase{"SixtyHoursPayLikeFifty", 60 * 3600, 50 * 3600}),
                         CaseName);

INSTANTIATE_TEST_SUITE_P(
    Brackets, OfflineBracketTest,
    ::testing::Values(OfflineCase{"ShortAbsenceIsPaidSilently", 140, 195 * 140 * 0.5 * 1.2, false},
                      OfflineCase{"AtTheWindowLimit", 150, 195 * 150 * 0.5 * 1.2, false},
                      OfflineCase{"JustPastTheWindowLimit", 150.5, 195 * 150 * 0.5 * 1.2, true},
                      // Exactly an hour is no whole hour: 3,600 s at hour 0's share.
                      OfflineCase{"ExactlyOneHour", 3600, 195 * 3600 * 0.5 * 1.2, true},
                      OfflineCase{"JustOverAnHour", 3601, 195 * (3600 * 0.5 + 1 * 0.5) * 1.2, true},
                      // 0.5 + 0.5 + 0.25 of an hour, then 1,800 s at 0.25: 5,940 s × 195.
                      OfflineCase{"ThreeAndAHalfHours", 3.5 * 3600, 195 * 5940.0, true},
                      // Hours 0-1 at 0.5, 2-7 at 0.25, 8-23 at 0.1, 24-48 at 0.05 and the last
                      // hour at 0.05: 5.4 hours' worth.
                      OfflineCase{"FiftyHours", 50 * 3600, 195 * 3600 * 5.4 * 1.2, true},
                      // A clock set back pays nothing (and shows nothing).
                      OfflineCase{"ClockWentBackwards", -5000, 0, false}),
    CaseName);

TEST_F(OfflineTest, WindowWaitsForTheTutorialButThePaymentDoesNot)
{
    document.TutorialV2StepsList.clear();
    Entry().SaveTime = clock.UtcNow().AddSeconds(-151);
    int shown = 0;
    Engine::Subscription s(player->OnOfflineEarningsWindowShow, [&](const BigInt&) { ++shown; });
    LoadQuietly();
    EXPECT_EQ(shown, 0);
    EXPECT_TRUE(NearlyPaid(player->GetCurrentMoney(), 10000 + 195 * 151 * 0.5 * 1.2));
}

TEST_F(OfflineTest, BoostOfTheWindowPaysOnlyTheExtra)
{
    Entry().SaveTime = clock.UtcNow().AddSeconds(-3600);
    BigInt shown;
    Engine::Subscription s(player->OnOfflineEarningsWindowShow, [&](const BigInt& a) { shown = a.Clone(); });
    LoadQuietly();
    ASSERT_TRUE(NearlyPaid(shown, 421200));
    BigInt total = BigInt(10000);
    total.Add(shown);
    ASSERT_EQ(player->GetCurrentMoney(), total) << "the base amount is already paid";

    struct Case
    {
        float multiplier;
        int extraTimes;
    };
    for (const Case& c : std::vector<Case>{{2.0f, 1}, {3.0f, 2}, {1.0f, 0}})
    {
        BigInt extra = shown.Clone();
        extra.Multiply(c.extraTimes);
        EXPECT_EQ(player->PayOfflineEarningsBoost(shown, c.multiplier), extra) << c.multiplier;
        total.Add(extra);
        EXPECT_EQ(player->GetCurrentMoney(), total) << c.multiplier;
    }
}

TEST_F(OfflineTest, FrameGapUsesTheGivenTimeAndARunningBoost)
{
    LoadQuietly();
    player->AddSpeedBoostTime(600); // × (1.3 × 2.5) = 325 a second for the saved board
    player->GiveOfflineReward(&document, 100.0);
    EXPECT_TRUE(NearlyPaid(player->GetCurrentMoney(), 10000 + 325 * 100 * 0.5 * 1.2));
}

TEST_F(OfflineTest, NothingIsPaidWithoutADocumentOrASavedItem)
{
    LoadQuietly();
    player->GiveOfflineReward(nullptr, 5000.0);
    EXPECT_TRUE(LoggedExactly(log, Engine::LogLevel::Error, "SaveFile is null."));
    Entry().PlatformInfoDtos[0].ParkedItem.reset();
    int shown = 0;
    Engine::Subscription s(player->OnOfflineEarningsWindowShow, [&](const BigInt&) { ++shown; });
    player->GiveOfflineReward(&document, 5000.0);
    EXPECT_EQ(player->GetCurrentMoney(), BigInt(10000));
    EXPECT_EQ(shown, 0);
}

TEST_F(OfflineTest, UnknownSavedLevelIsSkipped)
{
    Entry().PlatformInfoDtos[1].ParkedItem = GameItemSaveEntryDto{42};
    EXPECT_EQ(player->CalculateOfflineIncomePerSecondBasedOnSaveDto(document), BigInt(100));
    EXPECT_TRUE(LoggedExactly(
        log, Engine::LogLevel::Error,
        "There is a GameItem in a save file with level that is not exist in config file (42)."));
}

struct ProgressCase
{
    const char* name;
    int maxLevel;
    std::vector<int> board;
    float progress;
};

class ProgressTest : public EconomyTest, public ::testing::WithParamInterface<ProgressCase>
{
};

TEST_P(ProgressTest, CountsTheBoardInLevelOneItems)
{
    const ProgressCase& c = GetParam();
    Entry().MaxGameItemLevelReached = c.maxLevel;
    LoadQuietly();
    board.ParkedLevels = c.board;
    EXPECT_FLOAT_EQ(player->CalculateProgressTowardsNextGameItemLevel(), c.progress);
}

INSTANTIATE_TEST_SUITE_P(
    Progress, ProgressTest,
    ::testing::Values(ProgressCase{"OneItemOfTheTopLevel", 3, {3}, 0.5f},
                      ProgressCase{"TwoItemsOfTheTopLevel", 3, {3, 3}, 1.0f},
                      ProgressCase{"EmptyBoardShowsAHair", 3, {}, 0.01f},
                      ProgressCase{"MoreThanEnough", 3, {3, 3, 3, 2}, 1.0f},
                      ProgressCase{"TopOfTheWorld", 20, {}, 1.0f},
                      // 1 × 10000 / 1024 = 9 (remainder dropped): 0.0009, shown as 0.01.
                      ProgressCase{"RemainderDropped", 10, {1}, 0.01f},
                      // 2^18 + 2^17 + 1 over 2^19: 7500.19 steps, 0.75.
                      ProgressCase{"LargePowersStayExact", 19, {19, 18, 1}, 0.75f},
                      // 11 level-1 items and one level-7 over 2^7: (11 + 64) × 10000 / 128 = 5859.
                      ProgressCase{"MixedBoard", 7, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 7}, 0.5859f}),
    CaseName);

TEST_F(EconomyTest, ProgressPastThirtyTwoLevelsIsExact)
{
    // A world of forty levels: the sums pass 2^32 and the ratio must still be exact.
    std::string text = R"({"GameItems": [)";
    for (int level = 1; level <= 40; ++level)
        text += std::string(level > 1 ? "," : "") + R"({"Name": "I", "Level": )" + std::to_string(level) +
                R"(, "Earnings": "1", "Price": "1"})";
    source.Assets["GameItems.json"] = text + "]}";
    configs = std::make_unique<ConfigsManager>(source);
    Entry().MaxGameItemLevelReached = 37;
    Build();
    LoadQuietly();
    board.ParkedLevels = {37, 36, 35, 2};
    // (2^36 + 2^35 + 2^34 + 2) × 10000 / 2^37 = 8750.0000...: 0.875.
    EXPECT_FLOAT_EQ(player->CalculateProgressTowardsNextGameItemLevel(), 0.875f);
    board.ParkedLevels = {37, 33};
    // (2^36 + 2^32) / 2^37 = 0.53125.
    EXPECT_FLOAT_EQ(player->CalculateProgressTowardsNextGameItemLevel(), 0.5312f);
}

} // namespace
