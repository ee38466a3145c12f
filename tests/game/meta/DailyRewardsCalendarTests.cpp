// The seven-day calendar: what each tile shows, collecting once a local day (doubled on request),
// the chain over missed days and past day 7, midnight in several time zones, a clock moved back
// or a tampered save corrected to the next midnight, and the state kept by the save document.
#include "MetaTestWorld.h"
#include "foundation/JsonSerializerPlix.h"
#include "save/SaveDocumentJson.h"

namespace ZembraClicker::Testing
{
namespace
{

using Engine::DateTimeOffset;
using State = DailyRewardsCalendar::DailyRewardPanelState;
constexpr double CalendarDay = 86400.0;

class DailyRewardsCalendarTest : public MetaTest
{
protected:
    // Local wall time in the given zone.
    void SetLocal(int year, int month, int day, int hour, int minute, int offsetMinutes)
    {
        // The offset is needed twice: the clock uses it for local time, and FromCivil uses it to
        // find the moment. For example, 23:50 at offset 120 is 21:50 UTC.
        clock.SetLocalOffsetMinutes(offsetMinutes);
        clock.SetUtcNow(DateTimeOffset::FromCivil(year, month, day, hour, minute, 0, offsetMinutes));
    }
    // One letter per tile in calendar order: C for claimed, O for open to claim, - for the rest.
    // "CCO----" means two days collected and the third waiting.
    std::string States() const
    {
        std::string text;
        for (const auto& tile : calendar->Tiles())
            text += tile.State == State::Claimed ? 'C' : tile.State == State::CanBeClaimed ? 'O' : '-';
        return text;
    }
    int Today() const
    {
        for (const auto& tile : calendar->Tiles())
            if (tile.IsToday)
                return tile.DayNumber;
        // Day numbers start at 1, so 0 can only mean that no tile is marked as today.
        return 0;
    }
    // Reads the file as it stands on disk, so a test has to have caused a save first. The check is
    // an EXPECT because ASSERT macros cannot be used in a function that returns a value.
    GameSaveDtoV2 StoredSave() const
    {
        GameSaveDtoV2 document;
        std::string error;
        EXPECT_TRUE(PlixEngine::JsonSerializerPlix::DeserializeInto(
            SaveTestSupport::ReadText(folder.Path() / "SaveFiles" / "SaveFile.bin"), document, &error))
            << error;
        return document;
    }
};

TEST_F(DailyRewardsCalendarTest, ANewPlayerCanCollectDayOneAtOnce)
{
    Start();
    EXPECT_TRUE(calendar->CanCollect());
    EXPECT_EQ(States(), "O------");
    EXPECT_EQ(Today(), 1);
    EXPECT_EQ(calendar->TimerText(), "NOW");
    const auto tiles = calendar->Tiles();
    // The gems for days 1 to 7; the amounts expected in the later tests come from this row.
    const int expected[] = {2, 3, 5, 7, 8, 10, 13};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(tiles[static_cast<std::size_t>(i)].RewardAmount, expected[i]);
}

TEST_F(DailyRewardsCalendarTest, CollectingLateInTheEveningWaitsForLocalMidnight)
{
    SetLocal(2024, 3, 6, 23, 50, 120);
    Start();
    ASSERT_EQ(calendar->ClaimReward(false), 2);
    // A refused collection shows only in the return value, which is 0 gems.
    ASSERT_EQ(calendar->ClaimReward(false), 0) << "a second collection the same day";
    Advance(CalendarDay);
    SetLocal(2024, 3, 7, 23, 50, 120);
    ASSERT_EQ(calendar->ClaimReward(false), 3);
    Advance(CalendarDay);
    SetLocal(2024, 3, 8, 23, 50, 120);
    const int before = player->HardCurrency();
    // Day 3 at 23:50 local: 5 gems, ten minutes to wait, then day 4 is today.
    EXPECT_EQ(calendar->ClaimReward(false), 5);
    EXPECT_EQ(player->HardCurrency(), before + 5);
    EXPECT_EQ(calendar->TimerText(), "00:10:00");
    EXPECT_EQ(calendar->NextDailyRewardAvailableTime().ToString(), "2024-03-09T00:00:00+02:00");
    EXPECT_EQ(States(), "CCC----");
    // Collecting does not move today's mark; day 4 takes over only once midnight has passed.
    EXPECT_EQ(Today(), 3);
    // From 23:50:00, 599 s lead to 23:59:59, still locked; the 2 s after that lead to 00:00:01,
    // when day 4 opens.
    Advance(599);
    EXPECT_FALSE(calendar->CanCollect());
    Advance(2);
    EXPECT_TRUE(calendar->CanCollect());
    EXPECT_EQ(States(), "CCCO---");
    EXPECT_EQ(Today(), 4);
}

TEST_F(DailyRewardsCalendarTest, DoubledForAVideoPaysTwiceTheDay)
{
    Start();
    calendar->ClaimReward(false);
    Advance(CalendarDay);
    calendar->ClaimReward(false);
    Advance(CalendarDay);
    const int before = player->HardCurrency();
    // This is the third collection, worth 5, so doubling pays 10.
    EXPECT_EQ(calendar->ClaimReward(true), 10);
    EXPECT_EQ(player->HardCurrency(), before + 10);
}

TEST_F(DailyRewardsCalendarTest, AfterDaySevenTheWeekShowsCollectedThenStartsOver)
{
    Start();
    int total = 0;
    for (int day = 0; day < 7; ++day)
    {
        total += calendar->ClaimReward(false);
        // No step after the seventh collection, so the checks below see the calendar on the
        // evening of day 7 itself.
        if (day < 6)
            Advance(CalendarDay);
    }
    EXPECT_EQ(total, 2 + 3 + 5 + 7 + 8 + 10 + 13);
    // The counter wraps from 6 to 0 at the seventh collection, yet the tiles must show the full
    // week as collected until the next reward opens. A reader of CurrentDayOfRewards alone cannot
    // tell this state from a new player's.
    EXPECT_EQ(calendar->CurrentDayOfRewards(), 0);
    EXPECT_EQ(States(), "CCCCCCC");
    EXPECT_EQ(Today(), 7);
    Advance(CalendarDay);
    EXPECT_EQ(States(), "O------");
    EXPECT_EQ(Today(), 1);
    EXPECT_EQ(calendar->ClaimReward(false), 2);
}

TEST_F(DailyRewardsCalendarTest, MissedDaysContinueTheChain)
{
    Start();
    calendar->ClaimReward(false);
    Advance(CalendarDay);
    calendar->ClaimReward(false);
    Quit();
    // Five days away.
    Advance(5 * CalendarDay);
    Start();
    // Two days were collected before the break, so the third is open; the missed days neither
    // reset the chain nor use up its steps.
    EXPECT_EQ(States(), "CCO----");
    EXPECT_EQ(calendar->ClaimReward(false), 5);
}

struct MidnightCase
{
    const char* name;
    // Minutes ahead of UTC, negative when behind: 330 is 5 h 30 min ahead.
    int offsetMinutes;
};

class DailyRewardsMidnight : public DailyRewardsCalendarTest,
                             public ::testing::WithParamInterface<MidnightCase>
{
};

TEST_P(DailyRewardsMidnight, IsTheNextLocalMidnightInThePlayersZone)
{
    const int offset = GetParam().offsetMinutes;
    SetLocal(2024, 3, 6, 9, 15, offset);
    Start();
    calendar->ClaimReward(false);
    const DateTimeOffset next = calendar->NextDailyRewardAvailableTime();
    EXPECT_EQ(next, DateTimeOffset::FromCivil(2024, 3, 7, 0, 0, 0, offset));
    EXPECT_EQ(next.OffsetMinutes(), offset);
    // From 09:15 to midnight is 14 h 45 min, the same in each zone because the start is given in
    // local time.
    EXPECT_EQ(calendar->TimerText(), "14:45:00");
    // Still locked one second before local midnight, open one second after.
    clock.SetUtcNow(next.AddSeconds(-1));
    EXPECT_FALSE(calendar->CanCollect());
    clock.SetUtcNow(next.AddSeconds(1));
    EXPECT_TRUE(calendar->CanCollect());
}

// The wide offsets separate the local date from the UTC date. At 840 minutes ahead, 09:15 on 6
// March is still 19:15 on 5 March in UTC, so a midnight worked out from the UTC date would be
// wrong.
INSTANTIATE_TEST_SUITE_P(Zones, DailyRewardsMidnight,
                         ::testing::Values(MidnightCase{"Utc", 0}, MidnightCase{"FarEast", 14 * 60},
                                           MidnightCase{"FarWest", -11 * 60}, MidnightCase{"HalfHour", 330},
                                           MidnightCase{"NewYork", -300}),
                         CaseName);

TEST_F(DailyRewardsCalendarTest, ASaveMoreThanADayAheadIsCorrectedAtLoad)
{
    Start();
    // The first run leaves a valid save file to edit. The edit comes after Quit so that the
    // running game cannot write over it.
    Quit();
    GameSaveDtoV2 stored = StoredSave();
    ASSERT_EQ(stored.DailyRewardsSaveEntryDto.CurrentDayOfRewards, 0);
    stored.DailyRewardsSaveEntryDto.NextDailyRewardAvailableTime =
        clock.LocalNow().AddSeconds(3 * CalendarDay);
    // A valid day other than 0, to show that correcting the time leaves the place in the chain
    // alone.
    stored.DailyRewardsSaveEntryDto.CurrentDayOfRewards = 4;
    SaveTestSupport::WriteText(folder.Path() / "SaveFiles" / "SaveFile.bin",
                               PlixEngine::JsonSerializerPlix::SerializeNoFormatting(stored));
    Start();
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Next daily reward is further away then 1 day."));
    EXPECT_EQ(calendar->NextDailyRewardAvailableTime(), clock.LocalNow().NextMidnight());
    EXPECT_EQ(calendar->CurrentDayOfRewards(), 4);
}

TEST_F(DailyRewardsCalendarTest, ADayOutsideTheWeekIsResetToDayOne)
{
    // Valid values are 0 to 6. 7 is the first one past the end, and normal play does not reach it
    // because the seventh collection wraps to 0.
    for (int bad : {-1, 7, 40})
    {
        Start();
        Quit();
        GameSaveDtoV2 stored = StoredSave();
        stored.DailyRewardsSaveEntryDto.CurrentDayOfRewards = bad;
        SaveTestSupport::WriteText(folder.Path() / "SaveFiles" / "SaveFile.bin",
                                   PlixEngine::JsonSerializerPlix::SerializeNoFormatting(stored));
        // Without this, the message logged in an earlier round would satisfy the check below.
        log.Clear();
        Start();
        EXPECT_EQ(calendar->CurrentDayOfRewards(), 0) << bad;
        EXPECT_TRUE(
            log.Contains(Engine::LogLevel::Error, "_currentDayOfRewards is not wthing the expected bonds"))
            << bad;
    }
}

TEST_F(DailyRewardsCalendarTest, AClockMovedBackWhileRunningLocksNoLongerThanADay)
{
    Start();
    calendar->ClaimReward(false);
    // Two days back: the next moment is now three days away.
    Advance(-2 * CalendarDay);
    EXPECT_FALSE(calendar->CanCollect());
    // The correction pulls the next moment in to the first midnight after the moved-back time,
    // which shortens the lock but opens nothing yet.
    calendar->CorrectFarFutureTime();
    EXPECT_EQ(calendar->NextDailyRewardAvailableTime(), clock.LocalNow().NextMidnight());
    // Forward again to where it was: open the next day as usual, no extra collection.
    Advance(2 * CalendarDay);
    // The corrected midnight has passed by now, so day 2 opens and pays its 3 gems. The second
    // call must pay 0, or moving the clock back and forth would earn extra gems.
    EXPECT_TRUE(calendar->CanCollect());
    EXPECT_EQ(calendar->ClaimReward(false), 3);
    EXPECT_EQ(calendar->ClaimReward(false), 0);
}

TEST_F(DailyRewardsCalendarTest, ACollectionIsSavedAtOnceAndSurvivesAKill)
{
    Start();
    const int before = player->HardCurrency();
    calendar->ClaimReward(false);
    // Kill stands in place of Quit here, so the file read next must already hold the collection.
    Kill();
    const GameSaveDtoV2 stored = StoredSave();
    EXPECT_EQ(stored.DailyRewardsSaveEntryDto.CurrentDayOfRewards, 1);
    // The day and the gems must be stored together: with only the day the 2 gems would be lost,
    // and with only the gems day 1 could be collected again.
    EXPECT_EQ(stored.GlobalPlayerInfoSaveEntryDto.HardCurrency, before + 2);
    Start();
    EXPECT_FALSE(calendar->CanCollect());
    EXPECT_EQ(calendar->CurrentDayOfRewards(), 1);
    EXPECT_EQ(player->HardCurrency(), before + 2);
}

} // namespace
} // namespace ZembraClicker::Testing
