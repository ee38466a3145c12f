// The tournament service against its file and the save: the first week, bots reproducible from a
// seed and shaped by the player's best level, weeks ending across clock moves and time zones
// (paid once, never lost), an unreadable file kept aside, and the place reward surviving a kill
// at every step between the end of a week and the save that holds the gems.
#include "MetaTestWorld.h"
#include "meta/RankingInfoDto.h"
#include "meta/TournamentScoring.h"

#include <nlohmann/json.hpp>

namespace ZembraClicker::Testing
{
namespace
{

using Engine::DateTimeOffset;
constexpr double TourneyDay = 86400.0;

class RankingTableManagerTest : public MetaTest
{
protected:
    nlohmann::json StoredFile() const
    {
        return nlohmann::json::parse(SaveTestSupport::ReadText(RankingFile()), nullptr, false);
    }
    // Earnings that put the player ahead of every bot of this world.
    void EarnAFortune() { player->AddMoneyNoMultipliers(BigInt("1000000000000000000000000")); }
};

TEST_F(RankingTableManagerTest, FirstStartGeneratesAWeekOfBotsAndWritesTheFile)
{
    Start();
    ASSERT_TRUE(ranking->IsInitialized());
    EXPECT_EQ(ranking->RankingTable().size(), 9999u);
    // Wednesday 2024-03-06: the week began on Monday.
    EXPECT_EQ(ranking->TourneyStartTime().ToString(), "2024-03-04T00:00:01+00:00");
    EXPECT_EQ(ranking->TourneyStartGameItemLevel(), 12);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "No Ranking Info Available. Generate new one."));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "Ranking info loaded."));

    const nlohmann::json file = StoredFile();
    ASSERT_TRUE(file.is_object());
    // Members in the file's order, the bots in generation order.
    std::vector<std::string> keys;
    for (auto it = file.begin(); it != file.end(); ++it)
        keys.push_back(it.key());
    const auto text = SaveTestSupport::ReadText(RankingFile());
    EXPECT_LT(text.find("TourneyStartDate"), text.find("TourneyStartGameItemLevel"));
    EXPECT_LT(text.find("TourneyStartGameItemLevel"), text.find("MoneyEarnedAtTheStartOfTourney"));
    EXPECT_LT(text.find("MoneyEarnedAtTheStartOfTourney"), text.find("RankingTableDtos"));
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(file["TourneyStartDate"], "2024-03-04T00:00:01+00:00");
    EXPECT_EQ(file["TourneyStartGameItemLevel"], 12);
    EXPECT_EQ(file["RankingTableDtos"].size(), 9999u);
    EXPECT_FALSE(file.contains("PendingRewards"));
    EXPECT_TRUE(rewardWindow.Opened.empty());
}

TEST_F(RankingTableManagerTest, BotsComeFromTheSeedAndTheBestCreatureLevel)
{
    Start(7);
    // The world's first income and speed levels multiply income by 1.5.
    ASSERT_FLOAT_EQ(player->GetFinalIncomeMultiplierWithoutBoosts(), 1.5f);
    const nlohmann::json first = StoredFile();
    const auto& bots = first["RankingTableDtos"];
    // The world's level L earns 20 × L a lap at speed 0.5 (× 1.5): the first overpowered bot runs
    // at the rate of level 12 + 4, the second group's first at 12 + 3, the first of the rest at
    // level 12 and their last at just above level 7.
    EXPECT_EQ(bots[0]["EarningsPerSecond"], "240");
    EXPECT_EQ(bots[6]["EarningsPerSecond"], "225");
    EXPECT_EQ(bots[18]["EarningsPerSecond"], "180");
    const BigInt lastRate = BigInt::Parse(bots[9998]["EarningsPerSecond"].get<std::string>());
    EXPECT_GE(lastRate, BigInt(105));
    EXPECT_LE(lastRate, BigInt(106));
    for (const auto& bot : bots)
    {
        const std::string name = bot["Name"];
        ASSERT_EQ(name.size(), 10u);
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"), std::string::npos) << name;
    }
    // Growth is at most half of the group's top rate.
    EXPECT_LE(BigInt::Parse(bots[0]["EarningsGrowthPerDay"].get<std::string>()), BigInt(120));

    // The same seed gives the same bots; another seed other names.
    Kill();
    std::filesystem::remove(RankingFile());
    Start(7);
    EXPECT_EQ(StoredFile()["RankingTableDtos"], bots);
    Kill();
    std::filesystem::remove(RankingFile());
    Start(8);
    EXPECT_NE(StoredFile()["RankingTableDtos"][0]["Name"], bots[0]["Name"]);
}

TEST_F(RankingTableManagerTest, ReferenceLevelIsTheBestOfAllWorldsAboveTwelve)
{
    Start();
    saves->GetLatestSaveFile()
        ->GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList[2]
        .MaxGameItemLevelReached = 15;
    ranking->GenerateNewTourneyWithRankingBots();
    EXPECT_EQ(ranking->TourneyStartGameItemLevel(), 15);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Warning, "Regenerating Ranking list although it is not empty!"));
    // Level 15 + 4 = 19, the last configured level (20) minus one: 190 × 1.5.
    EXPECT_EQ(StoredFile()["RankingTableDtos"][0]["EarningsPerSecond"], "285");
}

TEST_F(RankingTableManagerTest, ScoresThePlayerByMoneyEarnedSinceTheStart)
{
    Start();
    player->AddMoneyNoMultipliers(BigInt(12345));
    EXPECT_EQ(ranking->GetUserMoneyFromTheStartOfTourney().ToDecimalString(), "12345");
    // Behind every bot two days in.
    EXPECT_EQ(ranking->GetUserPlace(), 0);
    EarnAFortune();
    EXPECT_EQ(ranking->GetUserPlace(), 1);
}

// The place against the whole table, with the player's score set level with a bot, a coin above
// and a coin below it, at the top, the middle and the bottom of the table: a bot level with the
// player ranks above the player.
TEST_F(RankingTableManagerTest, ThePlaceIsOnePastEveryBotLevelWithOrAboveThePlayer)
{
    Start();
    const auto& table = ranking->RankingTable();
    ASSERT_GT(table.size(), 100u);
    // Spread out, so that a coin more or less never reaches a neighbour.
    ASSERT_TRUE(table[0].LastCalculatedMoney > table[table.size() - 1].LastCalculatedMoney);
    auto referencePlace = [&](const BigInt& score)
    {
        std::size_t atLeast = 0;
        for (const auto& bot : table)
            if (!(bot.LastCalculatedMoney < score))
                ++atLeast;
        return atLeast == table.size() ? 0 : static_cast<int>(atLeast) + 1;
    };
    const BigInt start = ranking->MoneyEarnedAtTheStartOfTourney().Clone();
    BigInt earned = player->MoneyEarnedAllTimeGlobal().TrySubstract(start).value_or(BigInt());
    struct Case
    {
        std::size_t bot;
        int offset;
    };
    // In rising order of score, since earnings only grow: from the bottom of the table up.
    const std::size_t last = table.size() - 1;
    const std::size_t middle = table.size() / 2;
    for (const Case c : {Case{last, -1}, Case{last, 0}, Case{last, 1}, Case{middle, -1}, Case{middle, 0},
                         Case{middle, 1}, Case{0, -1}, Case{0, 0}, Case{0, 1}})
    {
        BigInt target = table[c.bot].LastCalculatedMoney.Clone();
        if (c.offset > 0)
            target.Add(BigInt(1));
        else if (c.offset < 0)
            target = target.TrySubstract(BigInt(1)).value_or(BigInt());
        auto more = target.TrySubstract(earned);
        ASSERT_TRUE(more) << "bot " << c.bot << " offset " << c.offset;
        player->AddMoneyNoMultipliers(*more);
        earned = target.Clone();
        ASSERT_EQ(ranking->GetUserMoneyFromTheStartOfTourney().ToDecimalString(), target.ToDecimalString());
        EXPECT_EQ(ranking->GetUserPlace(), referencePlace(target))
            << "bot " << c.bot << " offset " << c.offset;
    }
    // A coin above the best bot.
    EXPECT_EQ(ranking->GetUserPlace(), 1);
}

TEST_F(RankingTableManagerTest, AStartValueAboveTheEarningsScoresZeroWithAnError)
{
    Start();
    player->AddMoneyNoMultipliers(BigInt(1000));
    Quit();
    // A save from before those earnings comes back (restored by hand).
    Start();
    EXPECT_EQ(ranking->GetUserMoneyFromTheStartOfTourney().ToDecimalString(), "1000");
    auto stored = StoredFile();
    stored["MoneyEarnedAtTheStartOfTourney"] = "999999";
    Kill();
    SaveTestSupport::WriteText(RankingFile(), stored.dump());
    Start();
    EXPECT_EQ(ranking->GetUserMoneyFromTheStartOfTourney().ToDecimalString(), "0");
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "are less than user had at the start of tourney(999999)"));
}

struct WeekEndCase
{
    const char* name;
    double secondsAfterStart;
    int localOffsetMinutes;
    bool paid;
};

class RankingWeekEnd : public RankingTableManagerTest, public ::testing::WithParamInterface<WeekEndCase>
{
};

TEST_P(RankingWeekEnd, PaysOnlyOnceTheWeekHasPassedInUtc)
{
    Start();
    Quit();
    const DateTimeOffset start = DateTimeOffset::FromCivil(2024, 3, 4, 0, 0, 1);
    clock.SetUtcNow(start.AddSeconds(GetParam().secondsAfterStart));
    clock.SetLocalOffsetMinutes(GetParam().localOffsetMinutes);
    Start();
    if (GetParam().paid)
    {
        ASSERT_EQ(rewardWindow.Opened.size(), 1u);
        EXPECT_EQ(rewardWindow.Opened[0].Rank, 0);
        EXPECT_EQ(rewardWindow.Opened[0].Reward, 1);
        EXPECT_NE(ranking->TourneyStartTime(), start);
        EXPECT_EQ(ranking->TourneyStartTime().DayOfWeek(), 1);
    }
    else
    {
        EXPECT_TRUE(rewardWindow.Opened.empty());
        EXPECT_EQ(ranking->TourneyStartTime(), start);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RankingWeekEnd,
    ::testing::Values(WeekEndCase{"SixDays23HoursUtc", 6 * TourneyDay + 23 * 3600, 0, false},
                      WeekEndCase{"OneSecondShortFarEast", 7 * TourneyDay - 1, 14 * 60, false},
                      WeekEndCase{"OneSecondShortFarWest", 7 * TourneyDay - 1, -11 * 60, false},
                      WeekEndCase{"ExactlySevenDays", 7 * TourneyDay, 0, true},
                      WeekEndCase{"SevenDaysFarEast", 7 * TourneyDay, 14 * 60, true},
                      WeekEndCase{"SevenDaysHalfHourZone", 7 * TourneyDay + 60, 330, true},
                      WeekEndCase{"ThreeWeeksLater", 21 * TourneyDay + 5 * 3600, -300, true}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(RankingTableManagerTest, AWeekEndedLongAgoIsPaidOnceAndTheNewWeekIsThisOne)
{
    Start();
    EarnAFortune();
    Quit();
    // Five weeks and a bit later, on a Thursday.
    clock.SetUtcNow(DateTimeOffset::FromCivil(2024, 4, 11, 15, 0, 0));
    Start();
    ASSERT_EQ(rewardWindow.Opened.size(), 1u);
    EXPECT_EQ(rewardWindow.Opened[0].Rank, 1);
    EXPECT_EQ(rewardWindow.Opened[0].Reward, 450);
    EXPECT_EQ(ranking->TourneyStartTime().ToString(), "2024-04-08T00:00:01+00:00");
    const int before = player->HardCurrency();
    EXPECT_EQ(ranking->PayPendingReward(), 450);
    EXPECT_EQ(player->HardCurrency(), before + 450);
    EXPECT_EQ(ranking->PayPendingReward(), 0);
    Quit();
    Start();
    EXPECT_TRUE(rewardWindow.Opened.empty());
    EXPECT_EQ(player->HardCurrency(), before + 450);
}

TEST_F(RankingTableManagerTest, AClockMovedBackNeitherPaysNorRegenerates)
{
    Start();
    const DateTimeOffset start = ranking->TourneyStartTime();
    Quit();
    clock.SetUtcNow(start.AddSeconds(-10 * TourneyDay));
    Start();
    EXPECT_TRUE(rewardWindow.Opened.empty());
    EXPECT_EQ(ranking->TourneyStartTime(), start);
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Error, "nowTime < startingTime when trying to calculate tournament."));
    EXPECT_GT(ranking->GetTimeUntilTourneyEnd(), 7 * TourneyDay);
    Quit();
    // Back to normal time and on to the end: one reward.
    clock.SetUtcNow(start.AddSeconds(7 * TourneyDay + 60));
    Start();
    EXPECT_EQ(rewardWindow.Opened.size(), 1u);
}

TEST_F(RankingTableManagerTest, AClockMovedForwardAndBackGivesNoSecondReward)
{
    Start();
    const DateTimeOffset realNow = clock.UtcNow();
    Quit();
    // Forward past the end: the week is paid and the next one starts on the future Monday.
    clock.SetUtcNow(realNow.AddSeconds(8 * TourneyDay));
    Start();
    ASSERT_EQ(rewardWindow.Opened.size(), 1u);
    ranking->PayPendingReward();
    const int afterFirst = player->HardCurrency();
    const DateTimeOffset future = ranking->TourneyStartTime();
    Quit();
    // Back to the real time: the future week stands, nothing more is paid.
    clock.SetUtcNow(realNow);
    Start();
    EXPECT_TRUE(rewardWindow.Opened.empty());
    EXPECT_EQ(ranking->TourneyStartTime(), future);
    EXPECT_EQ(player->HardCurrency(), afterFirst);
    // Forward again, still inside the future week: nothing.
    Quit();
    clock.SetUtcNow(realNow.AddSeconds(9 * TourneyDay));
    Start();
    EXPECT_TRUE(rewardWindow.Opened.empty());
    EXPECT_EQ(player->HardCurrency(), afterFirst);
}

TEST_F(RankingTableManagerTest, FinalPlaceUsesTheBotsAtTheEndOfTheWeek)
{
    Start();
    // The bots' scores at the end of the week, as the service ranks them then.
    ranking->UpdateRankingPositions(true, TournamentScoring::EndOf(ranking->TourneyStartTime()));
    const auto& table = ranking->RankingTable();
    // Earn exactly the 60th bot's final score: every bot with that score or more stays ahead.
    const BigInt& target = table[59].LastCalculatedMoney;
    int ahead = 0;
    for (const auto& bot : table)
        ahead += bot.LastCalculatedMoney >= target ? 1 : 0;
    ASSERT_GE(ahead, 60);
    ASSERT_LE(ahead, 99);
    player->AddMoneyNoMultipliers(target);
    Quit();
    // Long after the end: the bots stop counting at the end, the player keeps the score earned.
    Advance(30 * TourneyDay);
    Start();
    ASSERT_EQ(rewardWindow.Opened.size(), 1u);
    EXPECT_EQ(rewardWindow.Opened[0].Rank, ahead + 1);
    EXPECT_EQ(rewardWindow.Opened[0].Reward, 30);
}

TEST_F(RankingTableManagerTest, AnUnreadableFileIsKeptAsideAndANewWeekStarts)
{
    Start();
    Quit();
    SaveTestSupport::WriteText(RankingFile(), "{\"TourneyStartDate\": 12, \"RankingTableDtos\": [");
    Start();
    EXPECT_EQ(ranking->RankingTable().size(), 9999u);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Ranking file could not be read"));
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(RankingFile().parent_path()))
        if (entry.path().filename().string().rfind("RankingInfo.bin.kept-", 0) == 0)
        {
            ++kept;
            EXPECT_EQ(SaveTestSupport::ReadText(entry.path()),
                      "{\"TourneyStartDate\": 12, \"RankingTableDtos\": [");
        }
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(StoredFile().is_object());
}

TEST_F(RankingTableManagerTest, AWriteCutShortBeforeTheRenameIsFinishedAtTheNextLoad)
{
    Start();
    const std::string whole = SaveTestSupport::ReadText(RankingFile());
    Kill();
    // The old file was removed and the new one is complete under its temporary name.
    std::filesystem::remove(RankingFile());
    SaveTestSupport::WriteText(RankingFile().string() + "tmp", whole);
    log.Clear();
    Start();
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "No Ranking Info Available."));
    EXPECT_EQ(SaveTestSupport::ReadText(RankingFile()), whole);
}

// The write queue of the desktop host, held in the test's hand: writes wait, in order, until the
// test runs them; dropping the rest is what a kill does to writes the I/O thread never began.
class HeldWriteQueue final : public Engine::IWriteQueue
{
public:
    void Submit(const std::string& lane, Work work, Done done) override
    {
        std::erase_if(_waiting, [&lane](const Write& w) { return w.lane == lane; });
        _waiting.push_back({lane, std::move(work), std::move(done)});
    }
    void DeliverFinished() override {}
    void Drain() override { RunFirst(_waiting.size()); }
    bool IsBusy() const override { return !_waiting.empty(); }

    void RunFirst(std::size_t count)
    {
        for (std::size_t i = 0; i < count && !_waiting.empty(); ++i)
        {
            Write write = std::move(_waiting.front());
            _waiting.erase(_waiting.begin());
            write.work();
            write.done();
        }
    }
    void Forget() { _waiting.clear(); }
    std::vector<std::string> Lanes() const
    {
        std::vector<std::string> lanes;
        for (const Write& write : _waiting)
            lanes.push_back(write.lane);
        return lanes;
    }

private:
    struct Write
    {
        std::string lane;
        Work work;
        Done done;
    };
    std::vector<Write> _waiting;
};

class RankingFileOnTheWriteQueue : public RankingTableManagerTest
{
protected:
    RankingFileOnTheWriteQueue() { writes = &queue; }
    ~RankingFileOnTheWriteQueue() override { KillLosingWrites(); }

    // The process is gone before the I/O thread ran what was still queued.
    void KillLosingWrites()
    {
        queue.Forget();
        Kill();
    }
    std::string SaveLane() const { return saves->GetSaveFilePath().generic_string(); }

    HeldWriteQueue queue;
};

TEST_F(RankingFileOnTheWriteQueue, TheFirstWeekIsReadyAtOnceAndItsFileIsWrittenOnTheQueue)
{
    Start();
    ASSERT_TRUE(ranking->IsInitialized());
    EXPECT_EQ(ranking->RankingTable().size(), 9999u);
    // Nothing written on the main thread: the file waits on the queue, whole.
    EXPECT_FALSE(std::filesystem::exists(RankingFile()));
    ASSERT_EQ(queue.Lanes(), std::vector<std::string>{RankingFile().generic_string()});
    queue.Drain();
    const nlohmann::json file = StoredFile();
    ASSERT_TRUE(file.is_object());
    EXPECT_EQ(file["RankingTableDtos"].size(), 9999u);
    EXPECT_EQ(file["TourneyStartDate"], "2024-03-04T00:00:01+00:00");
}

TEST_F(RankingFileOnTheWriteQueue, AKillAtAnyWriteNeverLeavesASaveAheadOfItsTournament)
{
    // A first week under way: its start is this player's earnings when it began.
    const BigInt earned("5000000");
    for (std::size_t writesDone = 0; writesDone <= 2; ++writesDone)
    {
        SCOPED_TRACE(writesDone);
        std::filesystem::remove_all(folder.Path());
        Start();
        const BigInt atTheStart = player->MoneyEarnedAllTimeGlobal().Clone();
        player->AddMoneyNoMultipliers(earned);
        saves->SaveInBackground();
        // The tournament file first, then the save with what was earned since.
        ASSERT_EQ(queue.Lanes(), (std::vector<std::string>{RankingFile().generic_string(), SaveLane()}));
        queue.RunFirst(writesDone);
        KillLosingWrites();

        Start();
        queue.Drain();
        // The score is what the save kept of the week: all of it once the save is on disk.
        const BigInt expected = writesDone == 2 ? earned.Clone() : BigInt();
        EXPECT_EQ(ranking->GetUserMoneyFromTheStartOfTourney().ToDecimalString(), expected.ToDecimalString());
        EXPECT_EQ(ranking->MoneyEarnedAtTheStartOfTourney().ToDecimalString(), atTheStart.ToDecimalString());
        EXPECT_FALSE(log.Contains(Engine::LogLevel::Error, "are less than user had"));
        KillLosingWrites();
    }
}

TEST_F(RankingFileOnTheWriteQueue, AQuitBeforeTheFileWasWrittenWritesItFirstAndKeepsTheScore)
{
    Start();
    player->AddMoneyNoMultipliers(BigInt("5000000"));
    // The quit's save waits for every write before its own.
    Quit();
    EXPECT_FALSE(queue.IsBusy());
    log.Clear();
    Start();
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "No Ranking Info Available."));
    EXPECT_EQ(ranking->GetUserMoneyFromTheStartOfTourney().ToDecimalString(), "5000000");
}

TEST_F(RankingFileOnTheWriteQueue, AFileReadAheadIsParsedOnTheQueueAndNeverStandsInForANewerWrite)
{
    Start();
    queue.Drain();
    const std::string readLane = "read " + RankingFile().generic_string();
    const DateTimeOffset monday = ranking->TourneyStartTime();

    // Read ahead, then loaded: the parsing waits on the queue until the load drains it.
    ranking->ReadAhead();
    ASSERT_EQ(queue.Lanes(), std::vector<std::string>{readLane});
    log.Clear();
    ranking->LoadGameData();
    EXPECT_FALSE(queue.IsBusy());
    EXPECT_EQ(ranking->RankingTable().size(), 9999u);
    EXPECT_EQ(ranking->TourneyStartTime(), monday);
    EXPECT_FALSE(log.Contains(Engine::LogLevel::Warning, "No Ranking Info Available."));

    // A new week written after the read: the load reads what was written, not what was read.
    ranking->ReadAhead();
    ranking->SetRankingSettings(0, -5, 4, 1, 6, 4, 1);
    const DateTimeOffset yesterday = ranking->TourneyStartTime();
    ASSERT_NE(yesterday, monday);
    ranking->LoadGameData();
    EXPECT_EQ(ranking->TourneyStartTime(), yesterday);
    EXPECT_EQ(StoredFile()["TourneyStartDate"], yesterday.ToString());

    // A write still waiting: nothing is read ahead of it.
    ranking->SetRankingSettings(0, -5, 4, 2, 6, 4, 1);
    ranking->ReadAhead();
    EXPECT_EQ(queue.Lanes(), std::vector<std::string>{RankingFile().generic_string()});
}

TEST_F(RankingFileOnTheWriteQueue, AFailedWriteIsReportedAndLeavesNoFileBehind)
{
    // A file where the tournament's folder belongs: the folder cannot be made.
    SaveTestSupport::WriteText(RankingFile().parent_path(), "in the way");
    Start();
    queue.Drain();
    EXPECT_TRUE(ranking->IsInitialized());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "Could not create folder"));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "while trying to save ranking table data"));
    EXPECT_EQ(SaveTestSupport::ReadText(RankingFile().parent_path()), "in the way");
}

// The end of a week, the reward worked out and written, then the process killed at each step.
class RankingRewardKill : public RankingTableManagerTest
{
protected:
    // A week that ended with the player first; returns the hard currency before any reward.
    int EndAWeekInFirstPlace()
    {
        Start();
        EarnAFortune();
        Quit();
        Advance(7 * TourneyDay);
        Start();
        return player->HardCurrency();
    }
};

TEST_F(RankingRewardKill, KilledBeforeCollectingShowsTheWindowAgainAndPaysOnce)
{
    const int before = EndAWeekInFirstPlace();
    ASSERT_EQ(rewardWindow.Opened.size(), 1u);
    // The new week is already written, with the reward still owed.
    const nlohmann::json file = StoredFile();
    ASSERT_EQ(file["PendingRewards"].size(), 1u);
    EXPECT_EQ(file["PendingRewards"][0]["Place"], 1);
    EXPECT_EQ(file["PendingRewards"][0]["HardCurrency"], 450);
    EXPECT_EQ(file["TourneyStartDate"], "2024-03-11T00:00:01+00:00");
    Kill();

    Start();
    ASSERT_EQ(rewardWindow.Opened.size(), 1u);
    EXPECT_EQ(rewardWindow.Opened[0].Reward, 450);
    EXPECT_EQ(ranking->PayPendingReward(), 450);
    EXPECT_EQ(player->HardCurrency(), before + 450);
    EXPECT_FALSE(StoredFile().contains("PendingRewards"));
    Kill();

    Start();
    EXPECT_TRUE(rewardWindow.Opened.empty());
    EXPECT_EQ(player->HardCurrency(), before + 450);
}

TEST_F(RankingRewardKill, KilledAfterTheSaveButBeforeTheFileWasToldPaysNothingMore)
{
    const int before = EndAWeekInFirstPlace();
    const std::string owed = SaveTestSupport::ReadText(RankingFile());
    ranking->PayPendingReward();
    Kill();
    // As if the process died between the save and the tournament file's rewrite.
    SaveTestSupport::WriteText(RankingFile(), owed);

    Start();
    EXPECT_TRUE(rewardWindow.Opened.empty());
    EXPECT_EQ(player->HardCurrency(), before + 450);
    // The file is told at once, so the reward never shows again.
    EXPECT_FALSE(StoredFile().contains("PendingRewards"));
}

TEST_F(RankingRewardKill, AWeekPaidForIsNotSettledAgainWhenItsFileNeverLearnedOfTheEnd)
{
    Start();
    EarnAFortune();
    Quit();
    // The ended week as its file held it before the end was settled.
    const std::string beforeTheEnd = SaveTestSupport::ReadText(RankingFile());
    Advance(7 * TourneyDay);
    Start();
    const int before = player->HardCurrency();
    ASSERT_EQ(ranking->PayPendingReward(), 450);
    Kill();
    // Every write of the file since failed (a full disk): only the save knows the week was paid.
    SaveTestSupport::WriteText(RankingFile(), beforeTheEnd);

    Start();
    EXPECT_TRUE(rewardWindow.Opened.empty());
    EXPECT_EQ(ranking->PayPendingReward(), 0);
    EXPECT_EQ(player->HardCurrency(), before + 450);
    EXPECT_EQ(ranking->TourneyStartTime().ToString(), "2024-03-11T00:00:01+00:00");
}

TEST_F(RankingRewardKill, AnOwedRewardAndASecondEndedWeekAreBothPaid)
{
    const int before = EndAWeekInFirstPlace();
    Kill();
    // Two weeks later, with the first reward still owed: the second week is settled as well.
    Advance(14 * TourneyDay);
    Start();
    ASSERT_EQ(rewardWindow.Opened.size(), 1u);
    EXPECT_EQ(StoredFile()["PendingRewards"].size(), 2u);
    EXPECT_EQ(ranking->PayPendingReward(), 450);
    // Paying the first shows the second: nothing earned that week, behind every bot.
    ASSERT_EQ(rewardWindow.Opened.size(), 2u);
    EXPECT_EQ(rewardWindow.Opened[1].Rank, 0);
    EXPECT_EQ(ranking->PayPendingReward(), 1);
    EXPECT_EQ(player->HardCurrency(), before + 451);
    Kill();
    Start();
    EXPECT_TRUE(rewardWindow.Opened.empty());
    EXPECT_EQ(player->HardCurrency(), before + 451);
}

TEST(RankingInfoDto, ReadsWhatItWritesAndRefusesWrongKinds)
{
    RankingInfoDto dto;
    dto.TourneyStartDate = DateTimeOffset::FromCivil(2024, 3, 4, 0, 0, 1, 120);
    dto.TourneyStartGameItemLevel = 14;
    dto.MoneyEarnedAtTheStartOfTourney = "123456789012345678901234567890";
    dto.RankingTableDtos = {{"ABCDEFGHIJ", "10", "2"}, {"0123456789", "7", "1"}};
    dto.PendingRewards = {{DateTimeOffset::FromCivil(2024, 2, 26, 0, 0, 1), 57, 30}};
    std::string error;
    auto back = RankingInfoDto::FromJsonText(dto.ToJsonText(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->TourneyStartDate.ToString(), "2024-03-04T00:00:01+02:00");
    EXPECT_EQ(back->TourneyStartGameItemLevel, 14);
    EXPECT_EQ(back->MoneyEarnedAtTheStartOfTourney, "123456789012345678901234567890");
    ASSERT_EQ(back->RankingTableDtos.size(), 2u);
    EXPECT_EQ(back->RankingTableDtos[1].Name, "0123456789");
    EXPECT_EQ(back->RankingTableDtos[1].EarningsPerSecond, "7");
    ASSERT_EQ(back->PendingRewards.size(), 1u);
    EXPECT_EQ(back->PendingRewards[0].Place, 57);
    EXPECT_EQ(back->PendingRewards[0].HardCurrency, 30);

    for (const char* bad :
         {"[]", "{\"RankingTableDtos\": []}", "{\"TourneyStartDate\": \"soon\", \"RankingTableDtos\": []}",
          "{\"TourneyStartDate\": \"2024-03-04T00:00:01+00:00\", \"RankingTableDtos\": [{\"Name\": 1}]}",
          // Numbers an int cannot hold: refused, never converted with undefined behaviour.
          "{\"TourneyStartDate\": \"2024-03-04T00:00:01+00:00\", \"TourneyStartGameItemLevel\": 1e300, "
          "\"RankingTableDtos\": []}",
          "{\"TourneyStartDate\": \"2024-03-04T00:00:01+00:00\", \"TourneyStartGameItemLevel\": 4294967296, "
          "\"RankingTableDtos\": []}",
          "{\"TourneyStartDate\": \"2024-03-04T00:00:01+00:00\", \"RankingTableDtos\": [], "
          "\"PendingRewards\": "
          "[{\"TourneyStartDate\": \"2024-02-26T00:00:01+00:00\", \"Place\": -1e20, \"HardCurrency\": 5}]}",
          "{\"TourneyStartDate\": \"2024-03-04T00:00:01+00:00\", \"RankingTableDtos\": [], "
          "\"PendingRewards\": "
          "[{\"TourneyStartDate\": \"2024-02-26T00:00:01+00:00\", \"Place\": 3, \"HardCurrency\": 2.5}]}",
          // A negative reward would take gems away; a place below the first is no place.
          "{\"TourneyStartDate\": \"2024-03-04T00:00:01+00:00\", \"RankingTableDtos\": [], "
          "\"PendingRewards\": "
          "[{\"TourneyStartDate\": \"2024-02-26T00:00:01+00:00\", \"Place\": 3, \"HardCurrency\": -50}]}",
          "{\"TourneyStartDate\": \"2024-03-04T00:00:01+00:00\", \"RankingTableDtos\": [], "
          "\"PendingRewards\": "
          "[{\"TourneyStartDate\": \"2024-02-26T00:00:01+00:00\", \"Place\": 0, \"HardCurrency\": 5}]}"})
        EXPECT_FALSE(RankingInfoDto::FromJsonText(bad, error)) << bad;
}

TEST(RankingInfoDto, ReadsEveryBotAsTheWholeTreeWouldAndRefusesTheSameBadOnes)
{
    const std::string head = "{\"TourneyStartDate\": \"2024-03-04T00:00:01+00:00\", ";
    struct Case
    {
        const char* name;
        std::string bots;               // the members after the date
        std::vector<std::string> names; // empty: refused
    };
    const std::vector<Case> cases{
        {"extra members, nested ones too, are skipped",
         "\"RankingTableDtos\": [{\"Name\": \"A\", \"Note\": {\"Name\": 5, \"x\": [1, {\"y\": null}]}, "
         "\"EarningsPerSecond\": \"3\", \"Tags\": [\"a\", 2], \"EarningsGrowthPerDay\": \"4\"}, "
         "{\"EarningsGrowthPerDay\": \"1\", \"EarningsPerSecond\": \"2\", \"Name\": \"B\"}]}",
         {"A", "B"}},
        {"a member given twice keeps the last",
         "\"RankingTableDtos\": [{\"Name\": \"Old\", \"Name\": \"New\", \"EarningsPerSecond\": \"3\", "
         "\"EarningsGrowthPerDay\": \"4\"}]}",
         {"New"}},
        {"the list given twice keeps the last",
         "\"RankingTableDtos\": [{\"Name\": \"First\", \"EarningsPerSecond\": \"1\", "
         "\"EarningsGrowthPerDay\": \"1\"}], \"RankingTableDtos\": [{\"Name\": \"Second\", "
         "\"EarningsPerSecond\": \"1\", \"EarningsGrowthPerDay\": \"1\"}]}",
         {"Second"}},
        {"a bot without its growth",
         "\"RankingTableDtos\": [{\"Name\": \"A\", \"EarningsPerSecond\": \"3\"}]}",
         {}},
        {"a bot whose earnings are a number",
         "\"RankingTableDtos\": [{\"Name\": \"A\", \"EarningsPerSecond\": 3, \"EarningsGrowthPerDay\": "
         "\"4\"}]}",
         {}},
        {"a bot whose name is an object",
         "\"RankingTableDtos\": [{\"Name\": {}, \"EarningsPerSecond\": \"3\", \"EarningsGrowthPerDay\": "
         "\"4\"}]}",
         {}},
        {"a bot that is not an object", "\"RankingTableDtos\": [\"A\"]}", {}},
        {"a list of lists", "\"RankingTableDtos\": [[]]}", {}},
        {"cut short", "\"RankingTableDtos\": [{\"Name\": \"A\", \"Earn", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string error;
        auto dto = RankingInfoDto::FromJsonText(head + c.bots, error);
        if (c.names.empty())
        {
            EXPECT_FALSE(dto);
            EXPECT_FALSE(error.empty());
            continue;
        }
        ASSERT_TRUE(dto) << error;
        ASSERT_EQ(dto->RankingTableDtos.size(), c.names.size());
        for (std::size_t i = 0; i < c.names.size(); ++i)
            EXPECT_EQ(dto->RankingTableDtos[i].Name, c.names[i]);
    }

    // A week's worth of bots, each with its own figures, in order.
    RankingInfoDto week;
    week.TourneyStartDate = DateTimeOffset::FromCivil(2024, 3, 4, 0, 0, 1);
    for (int bot = 0; bot < 10000; ++bot)
        week.RankingTableDtos.push_back(
            {"Bot" + std::to_string(bot), std::to_string(bot * 7 + 1), std::to_string(bot % 13)});
    std::string error;
    auto back = RankingInfoDto::FromJsonText(week.ToJsonText(), error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->RankingTableDtos.size(), 10000u);
    EXPECT_EQ(back->RankingTableDtos[9999].Name, "Bot9999");
    EXPECT_EQ(back->RankingTableDtos[9999].EarningsPerSecond, "69994");
    EXPECT_EQ(back->RankingTableDtos[9999].EarningsGrowthPerDay, "2");
    EXPECT_EQ(back->RankingTableDtos[12].EarningsPerSecond, "85");
}

// The library's own compact dump of the same members, member by member: the file must not change
// with the way it is written.
std::string TreeDumpOf(const RankingInfoDto& dto)
{
    using ordered = nlohmann::ordered_json;
    ordered bots = ordered::array();
    for (const auto& bot : dto.RankingTableDtos)
        bots.push_back(ordered{{"Name", bot.Name},
                               {"EarningsPerSecond", bot.EarningsPerSecond},
                               {"EarningsGrowthPerDay", bot.EarningsGrowthPerDay}});
    ordered root;
    root["TourneyStartDate"] = dto.TourneyStartDate.ToString();
    root["TourneyStartGameItemLevel"] = dto.TourneyStartGameItemLevel;
    root["MoneyEarnedAtTheStartOfTourney"] = dto.MoneyEarnedAtTheStartOfTourney;
    root["RankingTableDtos"] = std::move(bots);
    if (!dto.PendingRewards.empty())
    {
        ordered pending = ordered::array();
        for (const auto& reward : dto.PendingRewards)
            pending.push_back(ordered{{"TourneyStartDate", reward.TourneyStartDate.ToString()},
                                      {"Place", reward.Place},
                                      {"HardCurrency", reward.HardCurrency}});
        root["PendingRewards"] = std::move(pending);
    }
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(RankingInfoDto, WritesTheSameBytesAsTheLibrarysDumpForAnyText)
{
    struct Case
    {
        const char* what;
        std::vector<RankingTableEntryDto> bots;
        std::vector<PendingTournamentRewardDto> pending;
        int level;
        std::string money;
    };
    const DateTimeOffset monday = DateTimeOffset::FromCivil(2024, 3, 4, 0, 0, 1, -300);
    const std::vector<Case> cases = {
        {"no bots, nothing owed", {}, {}, 1, "0"},
        {"one plain bot", {{"ABCDEFGHIJ", "10", "2"}}, {}, 12, "123456789012345678901234567890"},
        {"quotes, backslashes and control characters",
         {{"a\"b\\c", "1", "1"}, {std::string("tab\there\nnul\0x\x1f", 15), "2", "3"}},
         {},
         -4,
         "7"},
        {"other scripts and broken UTF-8",
         {{"Zoë 火龍", "5", "6"}, {"bad\xff\xfe", "\xc3", "9"}},
         {},
         30,
         "1"},
        {"owed rewards, one and two",
         {{"X", "1", "1"}, {"Y", "2", "2"}},
         {{monday, 1, 450}, {monday.AddSeconds(7 * TourneyDay), 9999, 0}},
         2147483647,
         "99"},
        {"rewards owed with no bots", {}, {{monday, -2147483647 - 1, -1}}, 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        RankingInfoDto dto;
        dto.TourneyStartDate = monday;
        dto.TourneyStartGameItemLevel = c.level;
        dto.MoneyEarnedAtTheStartOfTourney = c.money;
        dto.RankingTableDtos = c.bots;
        dto.PendingRewards = c.pending;
        EXPECT_EQ(dto.ToJsonText(), TreeDumpOf(dto));
    }
}

} // namespace
} // namespace ZembraClicker::Testing
