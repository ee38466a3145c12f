// Balances, experience and levels, the highest item level, spin slots, the daily bonus and flags.
#include "EconomyTestWorld.h"

using namespace ZembraClicker;
using namespace ZembraClicker::Testing;
using Engine::DateTimeOffset;

namespace
{

using PlayerStateTest = EconomyTest;

// Checks the controller's state changes together with the events, sounds and windows they cause. A
// test usually edits the fixture's document, loads it, subscribes handlers that record into local
// variables, and then compares the final state with the recorded sequence. Edits to the document
// must come before the load, because that is when the controller reads them. LoadQuietly leaves
// the hard currency as the document has it, while Load also lets the daily bonus pay. Time moves
// only when a test moves the clock, and the timed parts react on Update or on a direct call.
TEST_F(PlayerStateTest, MoneyEventSeesTheNewBalanceBeforeTheEarnedTotalsGrow)
{
    LoadQuietly();
    std::string seenMoney;
    std::string seenEarned;
    Engine::Subscription watch(player->OnMoneyChanged,
                               [&](const BigInt& money)
                               {
                                   seenMoney = money.ToDecimalString();
                                   seenEarned = player->MoneyEarnedAllTime().ToDecimalString();
                               });
    player->AddMoneyNoMultipliers(BigInt(250));
    EXPECT_EQ(seenMoney, "10250");
    // The event is raised after the balance has changed but before the totals are raised, so a
    // listener reads 10250 together with an earned total of 0. The 250 shows up in both totals
    // once the call has returned.
    EXPECT_EQ(seenEarned, "0");
    EXPECT_EQ(player->MoneyEarnedAllTime().ToDecimalString(), "250");
    EXPECT_EQ(player->MoneyEarnedAllTimeGlobal().ToDecimalString(), "250");
}

// The cases share one controller, so their order matters: 10001 is refused against 10000, 10000
// takes the balance to exactly 0, and then even 1 is refused. Only the successful removal raises
// the event.
TEST_F(PlayerStateTest, SpendingMoneyBeyondTheBalanceChangesNothing)
{
    LoadQuietly();
    int raised = 0;
    Engine::Subscription watch(player->OnMoneyChanged, [&](const BigInt&) { ++raised; });
    struct Case
    {
        int amount;
        bool removed;
        const char* left;
    };
    for (const Case& c : std::vector<Case>{{10001, false, "10000"}, {10000, true, "0"}, {1, false, "0"}})
    {
        EXPECT_EQ(player->TryRemoveMoney(BigInt(c.amount)), c.removed) << c.amount;
        EXPECT_EQ(player->GetCurrentMoney().ToDecimalString(), c.left) << c.amount;
    }
    EXPECT_EQ(raised, 1);
}

TEST_F(PlayerStateTest, HardCurrencyPathsReportTheirTags)
{
    LoadQuietly();
    std::vector<std::pair<int, std::string>> received;
    std::vector<std::pair<int, std::string>> spent;
    std::vector<int> balances;
    Engine::Subscription r(player->OnHardCurrencyReceived,
                           [&](int a, const std::string& s) { received.emplace_back(a, s); });
    Engine::Subscription p(player->OnHardCurrencySpent,
                           [&](int a, const std::string& s) { spent.emplace_back(a, s); });
    Engine::Subscription b(player->OnHardCurrencyChanged, [&](int balance) { balances.push_back(balance); });
    // Drops whatever loading may have played, so the count at the end covers only the two grants
    // below.
    sounds.Played.clear();

    player->AddHardCurrency(4, "quest_reward");
    player->AddHardCurrency(3, "");
    EXPECT_FALSE(player->TryRemoveHardCurrency(8, "game_item"));
    EXPECT_TRUE(player->TryRemoveHardCurrency(5, "lucky_spin"));
    EXPECT_TRUE(player->TryRemoveHardCurrency(2, ""));

    EXPECT_EQ(received, (std::vector<std::pair<int, std::string>>{{4, "quest_reward"}}));
    EXPECT_EQ(spent, (std::vector<std::pair<int, std::string>>{{5, "lucky_spin"}}));
    // The balance event carries the new balance, not the amount: 0 + 4 = 4, 4 + 3 = 7, 7 - 5 = 2,
    // 2 - 2 = 0. The refused removal of 8 against 7 leaves no entry.
    EXPECT_EQ(balances, (std::vector<int>{4, 7, 2, 0}));
    EXPECT_EQ(sounds.Count(SoundId::HardCurrencyGained), 2);
}

// The start values go into the document before loading, and each gain is a separate AddExperience
// call. That matters because one call raises the level by one at the most.
struct LevelCase
{
    const char* name;
    int startLevel;
    int startExperience;
    std::vector<int> gains;
    int level;
    int experience;
    std::vector<int> levelUps;
    int experienceEvents;
};

class PlayerLevelTest : public EconomyTest, public ::testing::WithParamInterface<LevelCase>
{
};

// Requirements: level 1 → 10, 2 → 20, 3 → 30; level 4 is the top and the cap is 40.
TEST_P(PlayerLevelTest, GainsOneLevelPerUpdate)
{
    const LevelCase& c = GetParam();
    Entry().Level = c.startLevel;
    Entry().Experience = c.startExperience;
    LoadQuietly();
    // A level reached while loading is announced on the first Update, so one frame runs before the
    // listeners attach and only the gains below are counted.
    player->Update();
    std::vector<int> levelUps;
    int experienceEvents = 0;
    Engine::Subscription up(player->OnLevelUp, [&](int level) { levelUps.push_back(level); });
    Engine::Subscription exp(player->OnExperienceChanged, [&] { ++experienceEvents; });
    for (int gain : c.gains)
        player->AddExperience(gain);
    EXPECT_EQ(player->PlayerLevel(), c.level);
    EXPECT_EQ(player->PlayerExperience(), c.experience);
    EXPECT_EQ(levelUps, c.levelUps);
    EXPECT_EQ(experienceEvents, c.experienceEvents);
    EXPECT_EQ(sounds.Count(SoundId::LevelUp), static_cast<long>(c.levelUps.size()));
}

// Experience counts within the current level, and what exceeds the requirement is carried over. In
// TwoLevelsAtOnce, 35 - 10 leaves 25 at level 2; the gain of 0 then runs the check again, and 25 -
// 20 leaves 5 at level 3. In ReachingTheTop, 25 + 10 = 35 and 35 - 30 leaves 5 at level 4.
INSTANTIATE_TEST_SUITE_P(
    Levels, PlayerLevelTest,
    ::testing::Values(LevelCase{"BelowTheRequirement", 1, 0, {9}, 1, 9, {}, 1},
                      LevelCase{"ExactlyTheRequirement", 1, 0, {10}, 2, 0, {2}, 1},
                      // 35 is enough for levels 2 and 3, but the second waits for the next gain.
                      LevelCase{"TwoLevelsAtOnce", 1, 0, {35, 0}, 3, 5, {2, 3}, 2},
                      LevelCase{"NegativeGainClampsAtZero", 2, 5, {-50}, 2, 0, {}, 1},
                      LevelCase{"ReachingTheTop", 3, 25, {10}, 4, 5, {4}, 1},
                      // At the top the experience is clamped to the last entry's 40 and no event follows.
                      LevelCase{"AtTheTopClampsSilently", 4, 0, {100, 5}, 4, 40, {}, 0},
                      // A gain that would pass the int range stops at its end instead of wrapping.
                      LevelCase{"GainBeyondTheIntRangeSaturates", 4, 39, {2147483647}, 4, 40, {}, 0}),
    CaseName);

// Level 1 needs 10, so loading 12 settles at level 2 with 2 left. The state is right at once, but
// the event and the sound are held back until the first Update. The second Update shows that they
// are not repeated.
TEST_F(PlayerStateTest, LevelReachedWhileLoadingIsAnnouncedOnTheFirstFrame)
{
    Entry().Level = 1;
    Entry().Experience = 12;
    std::vector<int> levelUps;
    Engine::Subscription up(player->OnLevelUp, [&](int level) { levelUps.push_back(level); });
    LoadQuietly();
    EXPECT_EQ(player->PlayerLevel(), 2);
    EXPECT_EQ(player->PlayerExperience(), 2);
    EXPECT_TRUE(levelUps.empty());
    EXPECT_EQ(sounds.Count(SoundId::LevelUp), 0);

    player->Update();
    player->Update();
    EXPECT_EQ(levelUps, std::vector<int>{2});
    EXPECT_EQ(sounds.Count(SoundId::LevelUp), 1);
}

// The item is null in all four calls, so the level argument alone decides. Repeating 2 or merging
// at 1 opens no window and plays no new-level sound, yet the merge event is still raised each
// time.
TEST_F(PlayerStateTest, NewTopItemLevelOpensItsWindowOnce)
{
    LoadQuietly();
    std::vector<int> maxima;
    int merges = 0;
    Engine::Subscription m(player->OnMaxGameItemLevelReachedChanged,
                           [&](int level) { maxima.push_back(level); });
    Engine::Subscription g(player->OnGameItemMerged, [&](const Engine::Handle<GameItem>&) { ++merges; });
    player->GameItemMerged(nullptr, 2);
    player->GameItemMerged(nullptr, 2);
    player->GameItemMerged(nullptr, 1);
    player->GameItemMerged(nullptr, 3);
    EXPECT_EQ(maxima, (std::vector<int>{2, 3}));
    EXPECT_EQ(windows.NewMaxLevelWindows, (std::vector<int>{2, 3}));
    EXPECT_EQ(sounds.Count(SoundId::NewGameItemMaxLevelReached), 2);
    EXPECT_EQ(merges, 4);
    EXPECT_EQ(player->MaxGameItemLevelReached(), 3);
}

// The handler puts the maximum into its text, which shows that the new top level is already stored
// when the merge event arrives. The tutorial relay is called before that.
TEST_F(PlayerStateTest, MergeReachesTheTutorialRelayBeforeTheMergeEvent)
{
    LoadQuietly();
    std::vector<std::string> order;
    Engine::Subscription t(tutorial->OnGameItemMerged,
                           [&](const Engine::Handle<GameItem>&) { order.push_back("tutorial"); });
    Engine::Subscription p(
        player->OnGameItemMerged, [&](const Engine::Handle<GameItem>&)
        { order.push_back("merged at " + std::to_string(player->MaxGameItemLevelReached())); });
    player->GameItemMerged(nullptr, 4);
    EXPECT_EQ(order, (std::vector<std::string>{"tutorial", "merged at 4"}));
}

// Each used slot gets its own return time. The first returns 28800 seconds after the first use,
// and the other two, used 60 seconds later, return together at 28860.
TEST_F(PlayerStateTest, SpinSlotsComeBackEightHoursAfterUse)
{
    LoadQuietly();
    std::vector<int> changes;
    Engine::Subscription s(player->OnSpinAttemptsChanged,
                           [&](int available) { changes.push_back(available); });
    ASSERT_EQ(player->SpinAttemptsAvailable(), 3);
    const DateTimeOffset firstUse = clock.UtcNow();
    player->UseSpinAttempt();
    clock.AdvanceWallClock(60);
    player->UseSpinAttempt();
    player->UseSpinAttempt();
    EXPECT_EQ(player->SpinAttemptsAvailable(), 0);
    // The timer reports the slot that returns soonest, so the two later uses do not push it back.
    EXPECT_EQ(player->GetSpinAttemptMinTimer(), firstUse.AddSeconds(8 * 3600));

    struct Step
    {
        double secondsAfterFirstUse;
        int available;
    };
    // A slot counts from the exact second it is due: 0 at 28799, 1 at 28800, still 1 at 28859 and
    // 3 at 28860.
    for (const Step& step :
         std::vector<Step>{{8 * 3600 - 1, 0}, {8 * 3600, 1}, {8 * 3600 + 59, 1}, {8 * 3600 + 60, 3}})
    {
        clock.SetUtcNow(firstUse.AddSeconds(step.secondsAfterFirstUse));
        player->Update();
        EXPECT_EQ(player->SpinAttemptsAvailable(), step.available) << step.secondsAfterFirstUse;
    }
    // Updates that leave the count as it was raise nothing, and two slots returning in the same
    // frame give one event, from 1 straight to 3.
    EXPECT_EQ(changes, (std::vector<int>{2, 1, 0, 1, 3}));
}

struct DailyBonusCase
{
    const char* name;
    // Seconds from the due time to the load; nothing for a first run.
    std::optional<double> secondsPastDue;
    int payments;
};

class DailyBonusTest : public EconomyTest, public ::testing::WithParamInterface<DailyBonusCase>
{
};

// The number of payments is the count of whole days past the due time, but at least one once the
// bonus is due and at most seven. So 0 seconds pays 1, 3.5 days pays 3 and 30 days pays 7.
TEST_P(DailyBonusTest, PaysOncePerDayMissedUpToAWeek)
{
    const DailyBonusCase& c = GetParam();
    clock.SetLocalOffsetMinutes(120);
    clock.SetUtcNow(DateTimeOffset::FromCivil(2025, 3, 10, 21, 30, 0));
    auto& due = document.GlobalPlayerInfoSaveEntryDto.NextDailyBonusAvailableTime;
    // The sign is turned round: a positive value puts the due time in the past, and -1 puts it one
    // second ahead, where nothing is paid.
    if (c.secondsPastDue)
        due = clock.LocalNow().AddSeconds(-*c.secondsPastDue);
    else
        due.reset();
    std::vector<std::string> tags;
    Engine::Subscription r(player->OnHardCurrencyReceived,
                           [&](int, const std::string& tag) { tags.push_back(tag); });
    Load();
    EXPECT_EQ(player->HardCurrency(), 50 * c.payments);
    // Missed days are paid one by one, each with its own event and tag, not as a single sum.
    EXPECT_EQ(tags, std::vector<std::string>(static_cast<std::size_t>(c.payments), "daily_bonus"));
    // Without a payment the due time is not moved to the next midnight, so this is checked only
    // for the paying cases.
    if (c.payments > 0)
    {
        // 21:30 UTC is 23:30 at +02:00: the next bonus is due at the local midnight half an hour later.
        ASSERT_TRUE(player->NextDailyBonusAvailableTime());
        EXPECT_EQ(player->NextDailyBonusAvailableTime()->ToString(), "2025-03-11T00:00:00+02:00");
    }
}

INSTANTIATE_TEST_SUITE_P(DailyBonus, DailyBonusTest,
                         ::testing::Values(DailyBonusCase{"FirstRun", std::nullopt, 1},
                                           DailyBonusCase{"NotYetDue", -1, 0},
                                           DailyBonusCase{"JustDue", 0, 1},
                                           DailyBonusCase{"ThreeAndAHalfDays", 3.5 * 86400, 3},
                                           DailyBonusCase{"ThirtyDays", 30 * 86400, 7}),
                         CaseName);

TEST_F(PlayerStateTest, HardCurrencyStopsAtTheTopOfItsRange)
{
    constexpr int Top = 2147483647;
    struct Case
    {
        int start;
        int added;
        int expected;
    };
    // Top - 50 is the highest start that takes all 50 without being cut. Top - 10 would pass the
    // int range by 40 and is held at Top, while 5 simply becomes 55.
    for (const Case& c :
         std::vector<Case>{{Top, 50, Top}, {Top - 10, 50, Top}, {Top - 50, 50, Top}, {5, 50, 55}})
    {
        SCOPED_TRACE(c.start);
        document.GlobalPlayerInfoSaveEntryDto.HardCurrency = c.start;
        LoadQuietly();
        player->AddHardCurrency(c.added, "quest_reward");
        EXPECT_EQ(player->HardCurrency(), c.expected);
    }
}

// With no due time stored, loading pays one bonus, which here would go past the int range. The
// automatic payment has to stop at the top just as a direct grant does.
TEST_F(PlayerStateTest, TheDailyBonusOnAFullBalanceKeepsItFull)
{
    document.GlobalPlayerInfoSaveEntryDto.HardCurrency = 2147483647;
    document.GlobalPlayerInfoSaveEntryDto.NextDailyBonusAvailableTime.reset();
    Load();
    EXPECT_EQ(player->HardCurrency(), 2147483647);
}

TEST_F(PlayerStateTest, DailyBonusAtLocalMidnightWaitsForTheNextDay)
{
    clock.SetLocalOffsetMinutes(-300);
    clock.SetUtcNow(DateTimeOffset::FromCivil(2025, 3, 10, 4, 59, 59)); // 23:59:59 local, the day before
    document.GlobalPlayerInfoSaveEntryDto.NextDailyBonusAvailableTime.reset();
    Load();
    ASSERT_EQ(player->HardCurrency(), 50);
    EXPECT_EQ(player->NextDailyBonusAvailableTime()->ToString(), "2025-03-10T00:00:00-05:00");

    // One second later it is local midnight: a second launch pays again.
    clock.AdvanceWallClock(1);
    // The due time now equals the local time, which already counts as due. The payment moves it to
    // the next midnight, so the call after it pays nothing.
    player->GiveDailyBonusRewards();
    EXPECT_EQ(player->HardCurrency(), 100);
    player->GiveDailyBonusRewards();
    EXPECT_EQ(player->HardCurrency(), 100);
}

TEST_F(PlayerStateTest, WindowFlagsRaiseOnlyOnChangeAndRateUsTwiceLogs)
{
    document.GlobalPlayerInfoSaveEntryDto.NotificationsStatuses.OpenedCrossPromoWindow = true;
    int timeWarp = 0;
    int crossPromo = 0;
    Engine::Subscription t(player->OnOpenedTimeWarpWindowChanged, [&] { ++timeWarp; });
    Engine::Subscription c(player->OnOpenedCrossPromoWindowChanged, [&] { ++crossPromo; });
    LoadQuietly();
    EXPECT_TRUE(player->OpenedCrossPromoWindow());
    // Loading a flag that is true in the document raises the event once. Setting it to true again
    // further down adds nothing.
    EXPECT_EQ(crossPromo, 1);
    player->SetOpenedTimeWarpsWindow(true);
    player->SetOpenedTimeWarpsWindow(true);
    player->SetOpenedCrossPromoWindow(true);
    EXPECT_EQ(timeWarp, 1);
    EXPECT_EQ(crossPromo, 1);

    player->SetRateUsCompleted();
    // The message must be absent after the first call, or the check after the second would prove
    // nothing.
    EXPECT_FALSE(LoggedExactly(
        log, Engine::LogLevel::Error,
        "Got a signal that user has rated our app on the market store. But user already did that."));
    player->SetRateUsCompleted();
    EXPECT_TRUE(LoggedExactly(
        log, Engine::LogLevel::Error,
        "Got a signal that user has rated our app on the market store. But user already did that."));
    EXPECT_TRUE(player->RateUsCompleted());
}

} // namespace
