// Loading, upgrading, saving and clearing the save document, and what survives a bad file or a
// write cut short.
#include "FaultyFileStore.h"
#include "SaveTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/PosixFileStore.h"
#include "save/FileManager.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace ZembraClicker;
using Engine::DateTimeOffset;
using Engine::LogLevel;
using nlohmann::json;
using SaveTestSupport::FixturePath;
using SaveTestSupport::ReadText;
using SaveTestSupport::ScratchFolder;
using SaveTestSupport::WriteText;

// The clock is set to this instant and KeptName spells the same instant in UTC, 2025-03-04
// 09:30:00 as 20250304T093000Z, so the two must be changed together. Local time in the fixture is
// two hours ahead, so a name stamped with local time would read 113000 and miss.
const DateTimeOffset Now = DateTimeOffset::FromCivil(2025, 3, 4, 9, 30, 0);
constexpr const char* KeptName = "SaveFile.bin.kept-20250304T093000Z";

// GoogleTest builds a new fixture for each test, so folder, clock and file store are never shared
// between tests. Within a test, the folder outlives the managers: a second manager from Make over
// the same folder plays the part of a restarted game, and what it loads has to come from disk.
class SaveManagerTest : public ::testing::Test
{
protected:
    SaveManagerTest()
    {
        clock.SetUtcNow(Now);
        // An offset other than zero lets the tests tell an instant from the way it is written: a
        // time can equal Now and still carry 120 minutes.
        clock.SetLocalOffsetMinutes(120);
    }

    // Hands back a manager that has not loaded yet, so a test can plant files or subscribe first.
    // The world is captured by value because the lambda moves into the manager and is called after
    // this function's parameter is gone.
    std::unique_ptr<SaveManager> Make(GameEnvironment world = GameEnvironment::Dragons)
    {
        SaveDefaultsSource defaults;
        defaults.CurrentGameEnvironment = [world] { return world; };
        defaults.CurrentWorldGameItemsPrices = []
        {
            std::vector<BigInt> prices;
            prices.push_back(BigInt(100));
            prices.push_back(BigInt(1500));
            // Above 2 to the power 53 and odd, so a price that passed through a double on its way
            // would come back changed.
            prices.push_back(BigInt::Parse("123456789123456789"));
            return prices;
        };
        // Id 1 is repeated on purpose: a new document must hold one progress entry for quest 1 and
        // one for quest 2, not three entries.
        defaults.StartingQuestIds = [] { return std::vector<int>{1, 2, 1}; };
        return std::make_unique<SaveManager>(clock, files, folder.Path(), std::move(defaults));
    }

    // Relies on LoadNow calling back before it returns, as the pointer is checked on the next
    // line. The checks are EXPECT because ASSERT needs a function that returns void. The reference
    // is to the manager's own document, so what a test changes through it is what that manager's
    // next SaveNow writes.
    static GameSaveDtoV2& Load(SaveManager& manager)
    {
        GameSaveDtoV2* handed = nullptr;
        manager.LoadNow([&handed](GameSaveDtoV2& document) { handed = &document; });
        EXPECT_NE(handed, nullptr);
        EXPECT_EQ(handed, manager.GetLatestSaveFile());
        return *manager.GetLatestSaveFile();
    }

    fs::path SaveFolder() const { return folder.Path() / "SaveFiles"; }
    fs::path SavePath() const { return SaveFolder() / "SaveFile.bin"; }
    // Must match the name the manager writes to, with "tmp" joined on without a dot. With another
    // name here the checks that no temporary file is left would pass without proving anything, and
    // planted files would go unnoticed.
    fs::path TemporaryPath() const { return SaveFolder() / "SaveFile.bintmp"; }

    void PlaceFixture(const std::string& name)
    {
        // copy_file does not create missing folders, and this runs before a manager has had a
        // chance to make one.
        fs::create_directories(SaveFolder());
        fs::copy_file(FixturePath(name), SavePath(), fs::copy_options::overwrite_existing);
    }

    // Reads the disk again on each call, so it shows the latest save. Text that is not whole JSON
    // makes parse throw, which fails the test.
    json SavedJson() const { return json::parse(ReadText(SavePath())); }

    ScratchFolder folder;
    Engine::Clock clock;
    Engine::PosixFileStore files;
};

// Index 0 is Dragons, 1 Monsters and 2 BabyDragons. A missing world makes at() throw and fails the
// test rather than reading past the list. The entry is const, so tests that change a world go
// through the list itself.
const PlayerInfoSaveEntryDtoV2& WorldEntry(const GameSaveDtoV2& document, std::size_t index)
{
    return document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList.at(index);
}

// ---- A new player ---------------------------------------------------------------------------

TEST_F(SaveManagerTest, FirstStartGivesANewPlayersDocument)
{
    Engine::LogCapture log;
    auto manager = Make();
    GameSaveDtoV2& document = Load(*manager);

    EXPECT_TRUE(log.Contains(LogLevel::Info, "Savefile load started."));
    // A missing file is an ordinary first start: it is reported with warnings and leads to the
    // default document, while a file that is there but unreadable is reported as an error.
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save file not found."));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "File not found: " + SavePath().generic_string()));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Loading default SaveFile V2."));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Savefile load ended."));

    EXPECT_EQ(document.SaveDataVersion, 22);
    EXPECT_EQ(document.SaveTime, Now);
    EXPECT_FALSE(document.TimeOfFirstLunch.has_value());
    EXPECT_FALSE(document.RoomsSaveEntryDto.has_value());
    EXPECT_TRUE(document.OptionsSaveEntryDto.MusicOn);
    EXPECT_TRUE(document.OptionsSaveEntryDto.SfxOn);
    EXPECT_EQ(document.DailyRewardsSaveEntryDto.CurrentDayOfRewards, 0);
    // The offset is checked apart from the instant because the comparison with Now on the next
    // line holds for 11:30 at +120 minutes just as for 09:30 UTC.
    EXPECT_EQ(document.DailyRewardsSaveEntryDto.NextDailyRewardAvailableTime.OffsetMinutes(), 120);
    EXPECT_EQ(document.DailyRewardsSaveEntryDto.NextDailyRewardAvailableTime, Now);
    EXPECT_TRUE(document.TutorialV2StepsList.empty()) << "a new player has played no tutorial step";
    EXPECT_EQ(document.GlobalPlayerInfoSaveEntryDto.HardCurrency, 0);
    EXPECT_FALSE(document.GlobalPlayerInfoSaveEntryDto.NextDailyBonusAvailableTime.has_value());

    const auto& worlds = document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList;
    // ASSERT stops the test here on a wrong count, since the loop uses the same index into
    // AllGameEnvironments.
    ASSERT_EQ(worlds.size(), 3u);
    for (std::size_t i = 0; i < worlds.size(); ++i)
    {
        const auto& entry = worlds[i];
        SCOPED_TRACE(GameEnvironmentName(entry.GameEnvironment));
        EXPECT_EQ(entry.GameEnvironment, AllGameEnvironments[i]);
        EXPECT_EQ(entry.GameEnvironmentOptions, GameEnvironmentOptionsV2(1, {1}, 1, {1}));
        EXPECT_EQ(entry.Level, 1);
        EXPECT_EQ(entry.Experience, 0);
        EXPECT_EQ(entry.MaxGameItemLevelReached, 1);
        EXPECT_EQ(entry.Money.ToDecimalString(), "10000");
        EXPECT_EQ(entry.MoneyEarnedAllTime.ToDecimalString(), "0");
        // Two kinds of starting time: the bonus finish times take the moment of loading, while the
        // availability times below take the smallest date, which has passed whatever the clock
        // says.
        EXPECT_EQ(entry.IncomeTimedBonusFinishTime, Now);
        EXPECT_EQ(entry.SpeedTimedBonusFinishTime, Now);
        EXPECT_EQ(entry.TimeWhenGameItemForAdsAvailable, DateTimeOffset::MinValue());
        EXPECT_EQ(entry.FreeLuckySpinAvailabilityTime, DateTimeOffset::MinValue());
        EXPECT_EQ(entry.SpinAttemptsAvailabilityTimes,
                  std::vector<DateTimeOffset>(3, DateTimeOffset::MinValue()));
        EXPECT_EQ(entry.PlatformInfoDtos, std::vector<ParkingPlatformSaveEntryDto>(12));
        EXPECT_TRUE(entry.GameItemsSpawnQueue.empty());
        // The configured ids 1, 2, 1 shrink to two entries in order of first appearance.
        ASSERT_EQ(entry.QuestsProgress.size(), 2u);
        EXPECT_EQ(entry.QuestsProgress[0].QuestId, 1);
        EXPECT_EQ(entry.QuestsProgress[1].QuestId, 2);
        EXPECT_EQ(entry.QuestsProgress[1].QuestProgress, 0);
        EXPECT_FALSE(entry.QuestsProgress[1].QuestRewardClaimed);
        EXPECT_EQ(entry.SaveTime, Now);
    }
}

// Adds the played world as a parameter. The body runs once per world with a fixture of its own, so
// the save folder is not carried from one world to the next.
class DefaultPricesTest : public SaveManagerTest, public ::testing::WithParamInterface<GameEnvironment>
{
};

// The configured prices belong to the world being played; the other worlds fill theirs from
// their own configuration when first entered.
TEST_P(DefaultPricesTest, OnlyTheCurrentWorldGetsTheConfiguredPrices)
{
    auto manager = Make(GetParam());
    GameSaveDtoV2& document = Load(*manager);
    for (const auto& entry : document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList)
    {
        SCOPED_TRACE(GameEnvironmentName(entry.GameEnvironment));
        if (entry.GameEnvironment == GetParam())
        {
            ASSERT_EQ(entry.CurrentGameItemsPrices.size(), 3u);
            EXPECT_EQ(entry.CurrentGameItemsPrices[2].ToDecimalString(), "123456789123456789");
        }
        else
        {
            EXPECT_TRUE(entry.CurrentGameItemsPrices.empty());
        }
    }
    // The lookup must find the entry of the configured world wherever it stands in the list, not
    // simply the first one.
    EXPECT_EQ(manager->GetCurrentGameEnvironmentDtoFromSaveFile(document)->GameEnvironment, GetParam());
}

// The last argument turns each world into the end of a test name, as in
// Worlds/DefaultPricesTest.OnlyTheCurrentWorldGetsTheConfiguredPrices/Dragons. GoogleTest needs
// these names to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Worlds, DefaultPricesTest, ::testing::ValuesIn(AllGameEnvironments),
                         [](const auto& testInfo)
                         { return std::string(GameEnvironmentName(testInfo.param)); });

TEST_F(SaveManagerTest, FirstSaveWritesOneLineOfVersion22WithTheWorldsInOrder)
{
    auto manager = Make();
    Load(*manager);
    manager->SaveNow();

    std::string text = ReadText(SavePath());
    // No line break at all, so not even one at the end of the file.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    json saved = json::parse(text);
    EXPECT_EQ(saved["SaveDataVersion"], 22);
    const json& worlds = saved["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"];
    // Indexing a const json array past its end is undefined, so the size has to be settled before
    // the entries are read.
    ASSERT_EQ(worlds.size(), 3u);
    EXPECT_EQ(worlds[0]["GameEnvironment"], "Dragons");
    EXPECT_EQ(worlds[1]["GameEnvironment"], "Monsters");
    EXPECT_EQ(worlds[2]["GameEnvironment"], "BabyDragons");
    // Amounts are stored as text, not as JSON numbers, which many readers would round once they
    // grow large.
    EXPECT_EQ(worlds[0]["Money"], "10000");
    EXPECT_FALSE(fs::exists(TemporaryPath()));
}

// ---- Saving ---------------------------------------------------------------------------------

TEST_F(SaveManagerTest, SavingBeforeLoadingWritesNothing)
{
    Engine::LogCapture log;
    auto manager = Make();
    int raised = 0;
    // Counts how often subscribers are asked for their data. It must stay at 0: before a load
    // there is no document for them to fill in, so SaveNow has to give up before it raises the
    // event.
    Engine::Subscription subscription(manager->OnNeedToSave, [&raised](GameSaveDtoV2&) { ++raised; });
    manager->SaveNow();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Trying to save game before it loaded."));
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(fs::exists(SavePath()));
}

// One SaveNow hands the same document to both subscribers in turn, and each fills in its own part.
// The second manager then reads the file, so the checks cover the whole way through memory, disk
// and back, and show that neither subscriber undid the other's part.
TEST_F(SaveManagerTest, SubscribersWriteTheirSlicesAndTheCurrentWorldIsStamped)
{
    auto manager = Make(GameEnvironment::Monsters);
    Load(*manager);
    Engine::Subscription player(manager->OnNeedToSave,
                                [](GameSaveDtoV2& document)
                                {
                                    document.GlobalPlayerInfoSaveEntryDto.HardCurrency = 42;
                                    // This amount has 21 digits, more than an unsigned 64-bit
                                    // integer can hold.
                                    document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList[1].Money =
                                        BigInt::Parse("777777777777777777777");
                                });
    Engine::Subscription board(manager->OnNeedToSave,
                               [](GameSaveDtoV2& document)
                               {
                                   auto& entry =
                                       document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList[1];
                                   entry.PlatformInfoDtos[4].ParkedItem = GameItemSaveEntryDto{6};
                                   entry.GameItemsSpawnQueue = {{3, 2}, {7, 3}};
                               });
    // Moves the time from 09:30:00 to 09:31:30 between load and save. The document and world 1
    // must carry the later time, and world 0 must still read 09:30:00 after the reload, so neither
    // saving nor loading may stamp the other worlds.
    clock.AdvanceWallClock(90);
    manager->SaveNow();

    auto reloaded = Make(GameEnvironment::Monsters);
    GameSaveDtoV2& document = Load(*reloaded);
    EXPECT_EQ(document.GlobalPlayerInfoSaveEntryDto.HardCurrency, 42);
    EXPECT_EQ(WorldEntry(document, 1).Money.ToDecimalString(), "777777777777777777777");
    EXPECT_EQ(WorldEntry(document, 1).PlatformInfoDtos[4].ParkedItem, GameItemSaveEntryDto{6});
    EXPECT_EQ(WorldEntry(document, 1).GameItemsSpawnQueue,
              (std::vector<GameItemSpawnQueueSaveEntryDto>{{3, 2}, {7, 3}}));
    EXPECT_EQ(document.SaveTime, Now.AddSeconds(90));
    EXPECT_EQ(WorldEntry(document, 1).SaveTime, Now.AddSeconds(90));
    // Only the world being played was saved just now.
    EXPECT_EQ(WorldEntry(document, 0).SaveTime, Now);
}

TEST_F(SaveManagerTest, BigAmountsSurviveSavingAndLoadingExactly)
{
    // Sixty digits ending in 1, so a loss at either end shows. The amount 1234567 below covers the
    // small side: a form that kept just the two leading groups of three would give back 1234000.
    const std::string huge = "123456789012345678901234567890123456789012345678901234567891";
    auto manager = Make();
    GameSaveDtoV2& document = Load(*manager);
    WorldEntry(document, 0);
    auto& entry = document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList[0];
    entry.Money = BigInt::Parse(huge);
    entry.MoneyEarnedAllTime = BigInt::Parse("1234567");
    // Index 1 exists because Make plays Dragons by default and the played world is the one that
    // receives the three configured prices.
    entry.CurrentGameItemsPrices[1] = BigInt::Parse("1000000000000000000000000000000001");
    document.GlobalPlayerInfoSaveEntryDto.MoneyEarnedAllTimeGlobal = BigInt::Parse(huge + "0");
    manager->SaveNow();
    // Twice: the second load reads what the first one's save wrote.
    for (int round = 0; round < 2; ++round)
    {
        auto reloaded = Make();
        GameSaveDtoV2& again = Load(*reloaded);
        EXPECT_EQ(WorldEntry(again, 0).Money.ToDecimalString(), huge);
        EXPECT_EQ(WorldEntry(again, 0).MoneyEarnedAllTime.ToDecimalString(), "1234567");
        EXPECT_EQ(WorldEntry(again, 0).CurrentGameItemsPrices[1].ToDecimalString(),
                  "1000000000000000000000000000000001");
        EXPECT_EQ(again.GlobalPlayerInfoSaveEntryDto.MoneyEarnedAllTimeGlobal.ToDecimalString(), huge + "0");
        reloaded->SaveNow();
    }
}

TEST_F(SaveManagerTest, ClearingDeletesTheFileAndStopsFurtherSaves)
{
    auto manager = Make();
    Load(*manager);
    manager->SaveNow();
    // Plants a whole, loadable copy under the temporary name, as a write stopped before its rename
    // would leave it.
    WriteText(TemporaryPath(), ReadText(SavePath()));

    Engine::LogCapture log;
    manager->ClearSaveFile();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "SaveFile deleted."));
    EXPECT_FALSE(fs::exists(SavePath()));
    // Left behind, a whole temporary file would bring the cleared progress back at the next start.
    EXPECT_FALSE(fs::exists(TemporaryPath()));

    // Code that still runs after the clear may ask for a save. If this call wrote, the file would
    // be back and the clear undone.
    manager->SaveNow();
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(SaveManagerTest, ClearingWithoutAFileOnlyWarns)
{
    auto manager = Make();
    Load(*manager);
    Engine::LogCapture log;
    manager->ClearSaveFile();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Save file not found."));
    // Unlike a clear that deleted something, one that found no file must leave saving switched on,
    // or a new player's progress would never reach the disk.
    manager->SaveNow();
    EXPECT_TRUE(fs::exists(SavePath()));
}

// ---- Upgrading older documents --------------------------------------------------------------

struct UpgradeCase
{
    // Names the file to copy in and also supplies the test name, which drops the last five
    // characters, so it has to end in ".json".
    const char* fixture;
    // The steps that must be logged, as pairs of from and to. A step from 17 to 21 that is not
    // listed must be absent from the log.
    std::vector<std::pair<int, int>> migrations;
    // Version 18 had no skins: every world gets skin 1 and the document's save time.
    bool skinsAdded;
    // Expected length of the tutorial list after the upgrade. The value 30 also selects the
    // comparison with the completely finished list.
    std::size_t tutorialEntries;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of the type. Without
// it a failing case would be printed as raw bytes.
void PrintTo(const UpgradeCase& c, std::ostream* out)
{
    *out << c.fixture;
}

class UpgradeChainTest : public SaveManagerTest, public ::testing::WithParamInterface<UpgradeCase>
{
};

TEST_P(UpgradeChainTest, ReachesVersion22KeepingTheProgress)
{
    const UpgradeCase& c = GetParam();
    PlaceFixture(c.fixture);
    Engine::LogCapture log;
    auto manager = Make();
    GameSaveDtoV2& document = Load(*manager);

    // Checks both directions. For the version 20 file the steps from 20 and 21 must be logged
    // while those from 17, 18 and 19 must not, which shows that the chain starts at the stored
    // version.
    for (int from = 17; from <= 21; ++from)
    {
        bool expected = std::find(c.migrations.begin(), c.migrations.end(), std::pair(from, from + 1)) !=
                        c.migrations.end();
        EXPECT_EQ(log.Contains(LogLevel::Info,
                               fmt::format("Savefile migration from {0} to {1} complete.", from, from + 1)),
                  expected)
            << from;
    }
    // Guards the checks below: some of them, such as the version, would also hold if the old file
    // had been dropped for a new player's document.
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "Loading default SaveFile V2."));
    EXPECT_EQ(document.SaveDataVersion, 22);

    // What the steps change.
    const auto& statuses = document.GlobalPlayerInfoSaveEntryDto.NotificationsStatuses;
    EXPECT_FALSE(statuses.OpenedCrossPromoWindow);
    EXPECT_FALSE(statuses.OpenedSkinsWindow);
    EXPECT_TRUE(statuses.OpenedMapWindow);
    EXPECT_TRUE(statuses.OpenedAchievementsWindow);
    EXPECT_EQ(document.TutorialV2StepsList.size(), c.tutorialEntries);
    // The version 18 file and the longer version 19 file must end with the finished list. The
    // others must keep their 17 or 18 stored entries, so an unfinished tutorial is not marked as
    // done.
    if (c.tutorialEntries == 30)
    {
        EXPECT_EQ(document.TutorialV2StepsList, GetCompletelyFinishedTutorialList());
    }
    else
    {
        // The stored list, as it was: its second entry was stored by number.
        EXPECT_EQ(document.TutorialV2StepsList.at(1).TutorialStep, TutorialSteps::TalkingPerson2);
    }

    // The two stored worlds, and the third added at load as a new player's.
    ASSERT_EQ(document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList.size(), 3u);
    EXPECT_EQ(WorldEntry(document, 2).GameEnvironment, GameEnvironment::BabyDragons);
    EXPECT_EQ(WorldEntry(document, 2).Money.ToDecimalString(), "10000");
    EXPECT_EQ(WorldEntry(document, 2).Level, 1);
    // Lies months before the fixture's clock, so a time stamped at load could not be mistaken for
    // the stored one.
    const auto documentTime = DateTimeOffset::FromCivil(2024, 11, 2, 10, 0, 0);
    if (c.skinsAdded)
    {
        EXPECT_EQ(WorldEntry(document, 0).GameEnvironmentOptions, GameEnvironmentOptionsV2(1, {1}, 1, {1}));
        EXPECT_EQ(WorldEntry(document, 1).GameEnvironmentOptions, GameEnvironmentOptionsV2(1, {1}, 1, {1}));
        EXPECT_EQ(WorldEntry(document, 0).SaveTime, documentTime);
        EXPECT_EQ(WorldEntry(document, 1).SaveTime, documentTime);
    }
    else
    {
        EXPECT_EQ(WorldEntry(document, 0).GameEnvironmentOptions,
                  GameEnvironmentOptionsV2(3, {1, 3}, 2, {1, 2}));
        // These worlds already had times of their own, different from each other and from the
        // document's, and the upgrade must not overwrite them.
        EXPECT_EQ(WorldEntry(document, 0).SaveTime, DateTimeOffset::FromCivil(2024, 11, 1, 8, 0, 0));
        EXPECT_EQ(WorldEntry(document, 1).SaveTime, DateTimeOffset::FromCivil(2024, 10, 30, 20, 0, 0));
    }

    // What no step touches.
    EXPECT_EQ(document.SaveTime, documentTime);
    // The values here are chosen to differ from a new player's: 57 against 0 hard currency, level
    // 7 against 1, reward day 3 against 0, music off against on. A field lost on the way and
    // refilled with its default would show.
    EXPECT_EQ(document.GlobalPlayerInfoSaveEntryDto.HardCurrency, 57);
    EXPECT_EQ(document.GlobalPlayerInfoSaveEntryDto.MoneyEarnedAllTimeGlobal.ToDecimalString(), "7300000000");
    EXPECT_EQ(document.TimeOfFirstLunch->OffsetMinutes(), 120);
    EXPECT_EQ(WorldEntry(document, 0).GameEnvironment, GameEnvironment::Dragons);
    EXPECT_EQ(WorldEntry(document, 1).GameEnvironment, GameEnvironment::Monsters);
    // The older two-group money text still reads.
    EXPECT_EQ(WorldEntry(document, 0).Money.ToDecimalString(), "1234000");
    EXPECT_EQ(WorldEntry(document, 1).Money.ToDecimalString(), "999");
    EXPECT_EQ(WorldEntry(document, 0).CurrentGameItemsPrices.at(4).ToDecimalString(), "5062000");
    EXPECT_EQ(WorldEntry(document, 0).Level, 7);
    EXPECT_EQ(WorldEntry(document, 0).PlatformInfoDtos.at(0).ParkedItem, GameItemSaveEntryDto{9});
    EXPECT_FALSE(WorldEntry(document, 0).PlatformInfoDtos.at(3).ParkedItem.has_value());
    EXPECT_TRUE(WorldEntry(document, 0).QuestsProgress.at(1).QuestRewardClaimed);
    EXPECT_TRUE(WorldEntry(document, 0).GameItemsSpawnQueue.empty());
    EXPECT_EQ(document.DailyRewardsSaveEntryDto.CurrentDayOfRewards, 3);
    EXPECT_FALSE(document.OptionsSaveEntryDto.MusicOn);

    // The upgraded document is what the next save writes.
    manager->SaveNow();
    // The version alone would not prove that progress was written, so the next line also looks for
    // the old amount, now stored as the plain text 1234000.
    EXPECT_EQ(SavedJson()["SaveDataVersion"], 22);
    EXPECT_EQ(SavedJson()["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"][0]["Money"], "1234000");
}

INSTANTIATE_TEST_SUITE_P(
    Versions, UpgradeChainTest,
    ::testing::Values(UpgradeCase{"SaveFile-v18.json", {{18, 19}, {19, 20}, {20, 21}, {21, 22}}, true, 30},
                      UpgradeCase{"SaveFile-v19.json", {{19, 20}, {20, 21}, {21, 22}}, false, 30},
                      UpgradeCase{
                          "SaveFile-v19-short-tutorial.json", {{19, 20}, {20, 21}, {21, 22}}, false, 17},
                      UpgradeCase{"SaveFile-v20.json", {{20, 21}, {21, 22}}, false, 18},
                      UpgradeCase{"SaveFile-v21.json", {{21, 22}}, false, 18}),
    [](const auto& testInfo)
    {
        std::string name = testInfo.param.fixture;
        std::string out;
        // Cuts ".json" and keeps letters and digits: "SaveFile-v18.json" becomes "SaveFilev18".
        // GoogleTest refuses dashes and dots in names. The cast is needed because isalnum is
        // undefined for negative char values.
        for (char ch : name.substr(0, name.size() - 5))
            if (std::isalnum(static_cast<unsigned char>(ch)))
                out += ch;
        return out;
    });

// ---- Files that cannot be used --------------------------------------------------------------

struct UnusableFileCase
{
    const char* name;
    // An owning string, because one case fills it from a file at the time the cases are built.
    std::string content;
    // An empty file holds nothing worth keeping.
    bool keptAside;
    // Text to look for among the logged errors, or null where no particular error is expected.
    const char* error;
};

void PrintTo(const UnusableFileCase& c, std::ostream* out)
{
    *out << c.name;
}

class UnusableFileTest : public SaveManagerTest, public ::testing::WithParamInterface<UnusableFileCase>
{
};

// Follows a bad file through a start and a save: the load must still finish with a usable new
// document, the bad content must move to the kept name, and saving must work again because the
// original is out of the way.
TEST_P(UnusableFileTest, IsKeptAsideAndTheGameStartsWithANewDocument)
{
    const UnusableFileCase& c = GetParam();
    WriteText(SavePath(), c.content);
    Engine::LogCapture log;
    auto manager = Make();
    GameSaveDtoV2& document = Load(*manager);

    EXPECT_TRUE(log.Contains(LogLevel::Info, "Savefile load ended."));
    EXPECT_EQ(document.SaveDataVersion, 22);
    ASSERT_EQ(document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList.size(), 3u);
    EXPECT_EQ(WorldEntry(document, 0).Money.ToDecimalString(), "10000");
    EXPECT_EQ(WorldEntry(document, 0).CurrentGameItemsPrices.size(), 3u);
    if (c.error)
    {
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error));
    }

    // Saving comes before the kept file is examined, so the check also covers a save that might
    // replace or remove it.
    manager->SaveNow();
    EXPECT_EQ(SavedJson()["SaveDataVersion"], 22);
    fs::path kept = SaveFolder() / KeptName;
    if (c.keptAside)
    {
        // The error must name the kept file, so that someone reading the log can find it.
        EXPECT_TRUE(log.Contains(LogLevel::Error, kept.filename().string()));
        // Byte for byte, even after the new document was saved.
        EXPECT_EQ(ReadText(kept), c.content);
    }
    else
    {
        EXPECT_FALSE(fs::exists(kept));
    }
}

TEST_F(SaveManagerTest, AnUnreadableFileThatCannotBeKeptAsideIsNeverOverwritten)
{
    WriteText(SavePath(), "this is not a save");
    SaveTestSupport::FaultyFileStore faulty;
    // With renames failing, the bad file cannot be moved to its kept name and stays where the next
    // save would go.
    faulty.failing.insert(SaveTestSupport::FileStep::Rename);
    // Uses the faulty store in place of the fixture's one, and a defaults source with none of its
    // functions set, so the new document has to be built without them.
    SaveManager manager(clock, faulty, folder.Path(), SaveDefaultsSource{});
    Engine::LogCapture log;
    Load(manager);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nor kept aside; progress will not be saved this run"));

    manager.SaveNow();
    // The write count matters because renames fail here: a save that wrote its temporary file and
    // then stopped at the rename would leave the old text in place and pass the next check alone.
    EXPECT_EQ(faulty.writes, 0);
    EXPECT_EQ(ReadText(SavePath()), "this is not a save");
    EXPECT_FALSE(fs::exists(SaveFolder() / KeptName));
}

// The cases fail at different stages: parsing, reading the version, reading a member of a current
// document, reading a member during an upgrade, and a version that is too new. They are built when
// tests are registered, before a fixture exists, so SaveFile-v23.json must be readable by then.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableFileTest,
    ::testing::Values(
        UnusableFileCase{"NotJson", "this is not a save", true, "Save file could not be read"},
        UnusableFileCase{"Truncated", R"({"SaveDataVersion":22,"GlobalPlayerInfoSaveEntryDto":{"Hard)", true,
                         "Save file could not be read"},
        UnusableFileCase{"VersionNotANumber", R"({"SaveDataVersion":"22"})", true,
                         "Save file could not be read"},
        UnusableFileCase{"CurrentVersionWithBadMember",
                         R"({"SaveDataVersion":22,"GlobalPlayerInfoSaveEntryDto":{"HardCurrency":"lots"}})",
                         true, "Save file could not be read"},
        UnusableFileCase{"OlderVersionWithBadMember", R"({"SaveDataVersion":20,"SaveTime":"soon"})", true,
                         "Could not load Save file while trying to update to version 21."},
        UnusableFileCase{"NewerVersion", ReadText(FixturePath("SaveFile-v23.json")), true,
                         "version 23 is newer than 22"},
        UnusableFileCase{"Empty", "", false, nullptr}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(SaveManagerTest, AnUnreadableUpgradeStillLogsItsStepAndSkipsTheRest)
{
    // Valid JSON with a usable version, but the tutorial list is a string, so the failure comes
    // inside the step from 19 to 20.
    WriteText(SavePath(), R"({"SaveDataVersion":19,"TutorialV2StepsList":"none"})");
    Engine::LogCapture log;
    auto manager = Make();
    Load(*manager);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Could not load Save file while trying to update to version 20."));
    // This line is logged even though the step failed, so it marks the end of a step and is no
    // proof of success. The error above it tells the two apart.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Savefile migration from 19 to 20 complete."));
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Savefile migration from 20 to 21 complete."));
    // The replacement document is already at 22, so no step may start from there.
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Savefile migration from 22"));
}

TEST_F(SaveManagerTest, RepeatedBadStartsKeepEveryBadFile)
{
    // The clock stands still, so both starts arrive at the same kept name. The second must take
    // the suffix "-1" instead of overwriting the first. Each manager lives for a single statement,
    // like a separate run of the game, and loads without a callback.
    WriteText(SavePath(), "first bad");
    Make()->LoadNow(nullptr);
    WriteText(SavePath(), "second bad");
    Make()->LoadNow(nullptr);
    EXPECT_EQ(ReadText(SaveFolder() / KeptName), "first bad");
    EXPECT_EQ(ReadText(SaveFolder() / (std::string(KeptName) + "-1")), "second bad");
}

// ---- A write cut short ----------------------------------------------------------------------

enum class Source
{
    // Says which document the load must choose. The test recognises it by hard currency: 1 for the
    // target, 2 for the temporary file and 0 for a new document.
    Target,
    Temporary,
    NewDocument
};

struct CutWriteCase
{
    const char* name;
    bool targetPresent;
    // The temporary file as the cut left it: whole, or only its first part.
    bool temporaryPresent;
    // Has a meaning only when a temporary file is present.
    bool temporaryWhole;
    // NewDocument also makes the test delete the backups left by its two preparing saves, so that
    // no earlier save is on disk to load.
    Source expected;
};

void PrintTo(const CutWriteCase& c, std::ostream* out)
{
    *out << c.name;
}

class CutWriteTest : public SaveManagerTest, public ::testing::WithParamInterface<CutWriteCase>
{
};

TEST_P(CutWriteTest, LoadsTheNewestWholeDocument)
{
    const CutWriteCase& c = GetParam();
    // Two saves on record: hard currency 1 in the target, 2 in the newer temporary file.
    auto writer = Make();
    GameSaveDtoV2& original = Load(*writer);
    // The text with 2 is written first and held in memory, then the save with 1 replaces it on
    // disk. Swapping the two would leave the target with the temporary file's value, and the
    // checks could not tell them apart.
    original.GlobalPlayerInfoSaveEntryDto.HardCurrency = 2;
    writer->SaveNow();
    std::string newer = ReadText(SavePath());
    original.GlobalPlayerInfoSaveEntryDto.HardCurrency = 1;
    writer->SaveNow();
    if (!c.targetPresent)
        fs::remove(SavePath());
    // A first save has no backups yet.
    if (c.expected == Source::NewDocument)
        for (int n = 1; n <= SaveManager::BackupsKept; ++n)
            fs::remove(PlixEngine::FileManager::BackupPathFor(SavePath(), n));
    // Half of a one-line JSON object lacks its closing brace, so it cannot parse and must not be
    // taken for a save.
    if (c.temporaryPresent)
        WriteText(TemporaryPath(), c.temporaryWhole ? newer : newer.substr(0, newer.size() / 2));

    auto manager = Make();
    GameSaveDtoV2& document = Load(*manager);
    int expected = c.expected == Source::Target ? 1 : c.expected == Source::Temporary ? 2 : 0;
    EXPECT_EQ(document.GlobalPlayerInfoSaveEntryDto.HardCurrency, expected);

    // The next save leaves exactly one whole file.
    manager->SaveNow();
    // Also covers the cases where the load ignored the temporary file: the next save has to clear
    // it away, or a later start could find it.
    EXPECT_FALSE(fs::exists(TemporaryPath()));
    EXPECT_EQ(SavedJson()["GlobalPlayerInfoSaveEntryDto"]["HardCurrency"], expected);
}

// The expected currencies are 2, 1, 0 and 1 in this order. In the last case both files are whole,
// and the target still wins over the newer temporary file: that one counts when the target is
// gone.
INSTANTIATE_TEST_SUITE_P(
    Cases, CutWriteTest,
    ::testing::Values(CutWriteCase{"AfterTheOldFileWasRemoved", false, true, true, Source::Temporary},
                      CutWriteCase{"WhileWritingTheTemporaryFile", true, true, false, Source::Target},
                      CutWriteCase{"WhileWritingTheFirstSave", false, true, false, Source::NewDocument},
                      CutWriteCase{"BeforeTheRename", true, true, true, Source::Target}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
