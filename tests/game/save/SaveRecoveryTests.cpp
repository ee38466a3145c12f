// What the save service does with a damaged, unreadable or incomplete save: backups, the
// checksum, required members, versions and missing worlds.
#include "FaultyFileStore.h"
#include "SaveTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/PosixFileStore.h"
#include "save/SaveChecksum.h"
#include "save/SaveManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>

namespace
{

namespace fs = std::filesystem;
using namespace ZembraClicker;
using Engine::DateTimeOffset;
using Engine::LogLevel;
using nlohmann::json;
using SaveTestSupport::ReadText;
using SaveTestSupport::ScratchFolder;
using SaveTestSupport::WriteText;

// Fixed start time for the clock of these tests, so stored save times can be compared exactly.
const DateTimeOffset RecoveryTime = DateTimeOffset::FromCivil(2025, 3, 4, 9, 30, 0);

// Gives each test an empty folder, a clock set to RecoveryTime and a real file store. Most
// recovery tests build a history with SaveGenerations, damage files directly with WriteText, then
// load with a second manager that knows only what is on disk.
class SaveRecoveryTest : public ::testing::Test
{
protected:
    SaveRecoveryTest() { clock.SetUtcNow(RecoveryTime); }

    // The manager goes on using the given store and the fixture's clock: tests change a store's
    // failures or move the clock after this call and expect the manager to notice. The store must
    // therefore outlive the manager.
    std::unique_ptr<SaveManager> Make(Engine::IFileStore& store)
    {
        SaveDefaultsSource defaults;
        defaults.CurrentGameEnvironment = [] { return GameEnvironment::Dragons; };
        return std::make_unique<SaveManager>(clock, store, folder.Path(), std::move(defaults));
    }
    std::unique_ptr<SaveManager> Make() { return Make(files); }

    // Returns a reference to the manager's own document, not a copy: a test edits it and the next
    // SaveNow() writes the edit. It must not be used after the manager is gone.
    static GameSaveDtoV2& Load(SaveManager& manager)
    {
        manager.LoadNow(nullptr);
        return *manager.GetLatestSaveFile();
    }

    // Saves once per value, oldest first: hard currency 1, 2, 3... so each file tells which save it is.
    void SaveGenerations(int count)
    {
        auto manager = Make();
        GameSaveDtoV2& document = Load(*manager);
        for (int generation = 1; generation <= count; ++generation)
        {
            document.GlobalPlayerInfoSaveEntryDto.HardCurrency = generation;
            ASSERT_TRUE(manager->SaveNow());
        }
    }

    static int Gems(const GameSaveDtoV2& document)
    {
        return document.GlobalPlayerInfoSaveEntryDto.HardCurrency;
    }
    // Reads the file without a manager, so no fallback to a backup can hide what it holds. If the
    // member is absent, operator[] yields null and the conversion to int throws, which fails the
    // test.
    static int Gems(const fs::path& path)
    {
        return json::parse(ReadText(path))["GlobalPlayerInfoSaveEntryDto"]["HardCurrency"];
    }

    fs::path SaveFolder() const { return folder.Path() / "SaveFiles"; }
    fs::path SavePath() const { return SaveFolder() / "SaveFile.bin"; }
    fs::path Backup(int n) const { return SaveFolder() / ("SaveFile.bin.backup" + std::to_string(n)); }
    // Looks for the ".kept-" mark, which tells a save put aside from the numbered backups. The
    // iterator throws if the folder does not exist, so call it after something has been saved.
    bool AnythingKeptAside() const
    {
        for (const auto& entry : fs::directory_iterator(SaveFolder()))
            if (entry.path().filename().string().find(".kept-") != std::string::npos)
                return true;
        return false;
    }

    ScratchFolder folder;
    Engine::Clock clock;
    Engine::PosixFileStore files;
};

// Five saves leave 5 in the save file and 4, 3, 2 in backups 1 to 3; save 1 has dropped off the
// end. Neither a fourth backup nor the temporary file may remain.
TEST_F(SaveRecoveryTest, EachWriteKeepsTheLastThreeGoodSavesBesideTheCurrentOne)
{
    SaveGenerations(5);
    EXPECT_EQ(Gems(SavePath()), 5);
    EXPECT_EQ(Gems(Backup(1)), 4);
    EXPECT_EQ(Gems(Backup(2)), 3);
    EXPECT_EQ(Gems(Backup(3)), 2);
    EXPECT_FALSE(fs::exists(SaveFolder() / "SaveFile.bin.backup4"));
    EXPECT_FALSE(fs::exists(SaveFolder() / "SaveFile.bintmp"));
}

TEST_F(SaveRecoveryTest, EveryWrittenSaveCarriesAMatchingChecksum)
{
    SaveGenerations(1);
    std::string text = ReadText(SavePath());
    EXPECT_EQ(SaveChecksum::Check(text), SaveChecksum::Verdict::Matches);
    EXPECT_TRUE(json::parse(text).contains("Checksum"));
}

// One change to the newest save; the game must load the save before it (hard currency 4) and
// keep the damaged one aside.
struct DamageCase
{
    // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and must be unique within the suite.
    const char* name;
    // Changes the text of the current save.
    std::string (*damage)(const std::string& text);
};

// Changes the first match only. A missing match fails the test, because the text would come back
// undamaged and the case would prove nothing.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Rewrites the document without its checksum after a change, as a hand-edited or pre-checksum
// save would be: the damage must be found without the checksum's help.
std::string EditUnchecked(const std::string& text, void (*change)(json&))
{
    json root = json::parse(text);
    root.erase("Checksum");
    change(root);
    return root.dump();
}

// Returns a reference into root, so an erase or assignment by the caller changes the document that
// is then written.
json& FirstWorld(json& root)
{
    return root["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"][0];
}

class DamagedSaveTest : public SaveRecoveryTest, public ::testing::WithParamInterface<DamageCase>
{
};

// Save 5 is damaged, so the load must come from backup 1, which holds 4. Getting 5 would mean the
// damage went unnoticed, 3 that a good backup was skipped, and 0 that the game started over.
TEST_P(DamagedSaveTest, LoadsTheNewestGoodBackupAndKeepsTheDamagedFile)
{
    SaveGenerations(5);
    std::string damaged = GetParam().damage(ReadText(SavePath()));
    WriteText(SavePath(), damaged);

    Engine::LogCapture log;
    auto manager = Make();
    GameSaveDtoV2& document = Load(*manager);
    EXPECT_EQ(Gems(document), 4);
    EXPECT_EQ(manager->Health().loadOutcome, SaveLoadOutcome::RestoredFromBackup);
    EXPECT_TRUE(manager->Health().NeedsWarning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save file could not be read"));
    ASSERT_FALSE(manager->Health().keptFile.empty());
    EXPECT_EQ(ReadText(manager->Health().keptFile), damaged) << "the damaged file is kept byte for byte";

    // The next save continues from the backup, and the good backups stay good.
    ASSERT_TRUE(manager->SaveNow());
    EXPECT_EQ(Gems(SavePath()), 4);
}

// Cases that use Replace keep a checksum that no longer fits. For FlippedMoneyDigit it is the only
// clue: 10600 is as valid an amount as 10000. Truncated does not even parse as JSON. The
// EditUnchecked cases have no checksum, so they rest on the checks of required members, of Money,
// which must not be a word, negative or written with an exponent, and of SaveDataVersion, where
// absent, 0 and -3 are all refused.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DamagedSaveTest,
    ::testing::Values(
        DamageCase{"FlippedMoneyDigit", [](const std::string& doc)
                   { return Replace(doc, "\"Money\":\"10000\"", "\"Money\":\"10600\""); }},
        DamageCase{"FlippedByteInMoney", [](const std::string& doc)
                   { return Replace(doc, "\"Money\":\"10000\"", "\"Money\":\"10%00\""); }},
        DamageCase{"MisspeltMember",
                   [](const std::string& doc) { return Replace(doc, "\"MusicOn\"", "\"MusicOm\""); }},
        DamageCase{"ChecksumAltered", [](const std::string& doc)
                   { return Replace(doc, "\"Checksum\":\"", "\"Checksum\":\"0"); }},
        DamageCase{"Truncated", [](const std::string& doc) { return doc.substr(0, doc.size() / 2); }},
        DamageCase{"MissingMoney", [](const std::string& doc)
                   { return EditUnchecked(doc, [](json& r) { FirstWorld(r).erase("Money"); }); }},
        DamageCase{"MissingHardCurrency",
                   [](const std::string& doc) {
                       return EditUnchecked(doc, [](json& r)
                                            { r["GlobalPlayerInfoSaveEntryDto"].erase("HardCurrency"); });
                   }},
        DamageCase{"MissingLevel", [](const std::string& doc)
                   { return EditUnchecked(doc, [](json& r) { FirstWorld(r).erase("Level"); }); }},
        DamageCase{"MissingPlatforms", [](const std::string& doc)
                   { return EditUnchecked(doc, [](json& r) { FirstWorld(r).erase("PlatformInfoDtos"); }); }},
        DamageCase{"MisspeltItemLevel",
                   [](const std::string& doc)
                   {
                       return EditUnchecked(
                           doc,
                           [](json& r) {
                               // The item's level sits under a wrong name. Read leniently, the
                               // item would lose its level without anyone noticing.
                               FirstWorld(r)["PlatformInfoDtos"][0] = {{"ParkedItem", {{"Levl", 5}}}};
                           });
                   }},
        DamageCase{"MisspeltParkedItem",
                   [](const std::string& doc)
                   {
                       return EditUnchecked(
                           doc,
                           [](json& r) {
                               // Here the item is well formed but its own name is wrong, so the
                               // error lies one level higher, in the platform entry.
                               FirstWorld(r)["PlatformInfoDtos"][0] = {{"ParkedItm", {{"Level", 5}}}};
                           });
                   }},
        DamageCase{"MoneyAbc", [](const std::string& doc)
                   { return EditUnchecked(doc, [](json& r) { FirstWorld(r)["Money"] = "abc"; }); }},
        DamageCase{"MoneyNaN", [](const std::string& doc)
                   { return EditUnchecked(doc, [](json& r) { FirstWorld(r)["Money"] = "NaN"; }); }},
        DamageCase{"MoneyNegative", [](const std::string& doc)
                   { return EditUnchecked(doc, [](json& r) { FirstWorld(r)["Money"] = "-5"; }); }},
        DamageCase{"MoneyExponent", [](const std::string& doc)
                   { return EditUnchecked(doc, [](json& r) { FirstWorld(r)["Money"] = "1e400"; }); }},
        DamageCase{"VersionMissing", [](const std::string& doc)
                   { return EditUnchecked(doc, [](json& r) { r.erase("SaveDataVersion"); }); }},
        DamageCase{"VersionZero", [](const std::string& doc)
                   { return EditUnchecked(doc, [](json& r) { r["SaveDataVersion"] = 0; }); }},
        DamageCase{"VersionNegative", [](const std::string& doc)
                   { return EditUnchecked(doc, [](json& r) { r["SaveDataVersion"] = -3; }); }}),
    [](const auto& row) { return std::string(row.param.name); });

// An existing file of zero bytes counts as damage, not as a first start. Of three saves the last
// is emptied, so backup 1 supplies 2.
TEST_F(SaveRecoveryTest, AnEmptiedSaveFallsBackToTheNewestBackup)
{
    SaveGenerations(3);
    WriteText(SavePath(), "");
    auto manager = Make();
    EXPECT_EQ(Gems(Load(*manager)), 2);
    EXPECT_EQ(manager->Health().loadOutcome, SaveLoadOutcome::RestoredFromBackup);
}

TEST_F(SaveRecoveryTest, ADamagedBackupIsPassedOverForTheNextOne)
{
    SaveGenerations(5);
    WriteText(SavePath(), "garbage");
    // Still valid JSON with a plausible amount, so only the checksum exposes this backup. The
    // search then goes on to backup 2, which holds 3.
    WriteText(Backup(1), Replace(ReadText(Backup(1)), "\"Money\":\"10000\"", "\"Money\":\"99999\""));
    auto manager = Make();
    EXPECT_EQ(Gems(Load(*manager)), 3);
    EXPECT_EQ(manager->Health().loadOutcome, SaveLoadOutcome::RestoredFromBackup);
}

TEST_F(SaveRecoveryTest, WithoutAnyGoodBackupTheGameStartsOverAndSaysSo)
{
    // A single save has no predecessor and so leaves no backup. The 0 expected below is a new
    // game's value and differs from the saved 1.
    SaveGenerations(1);
    WriteText(SavePath(), "garbage");
    auto manager = Make();
    EXPECT_EQ(Gems(Load(*manager)), 0);
    EXPECT_EQ(manager->Health().loadOutcome, SaveLoadOutcome::StartedOver);
    EXPECT_TRUE(manager->Health().NeedsWarning());
    EXPECT_TRUE(AnythingKeptAside());
}

TEST_F(SaveRecoveryTest, ASaveWithoutChecksumStillReads)
{
    SaveGenerations(2);
    json root = json::parse(ReadText(SavePath()));
    root.erase("Checksum");
    // Changing the amount as well proves that the edited file itself was read: backup 1 would give
    // hard currency 1 and Money 10000.
    FirstWorld(root)["Money"] = "123456789";
    WriteText(SavePath(), root.dump());
    auto manager = Make();
    GameSaveDtoV2& document = Load(*manager);
    EXPECT_EQ(Gems(document), 2);
    EXPECT_EQ(document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList[0].Money.ToDecimalString(),
              "123456789");
    EXPECT_EQ(manager->Health().loadOutcome, SaveLoadOutcome::Loaded);
    EXPECT_FALSE(manager->Health().NeedsWarning());
}

// A failed read says nothing about the contents, which may be perfectly good. So, unlike a damaged
// file, this one is neither put aside nor overwritten, and SaveNow() refuses to write.
TEST_F(SaveRecoveryTest, AFileThatCannotBeReadIsNeverReplaced)
{
    SaveGenerations(2);
    std::string before = ReadText(SavePath());
    SaveTestSupport::FaultyFileStore faulty;
    faulty.failing.insert(SaveTestSupport::FileStep::ReadText);
    Engine::LogCapture log;
    auto manager = Make(faulty);
    Load(*manager);
    EXPECT_EQ(manager->Health().loadOutcome, SaveLoadOutcome::NotReadable);
    EXPECT_TRUE(manager->Health().NeedsWarning());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not be read; it is left as it is"));

    EXPECT_FALSE(manager->SaveNow());
    EXPECT_EQ(faulty.writes, 0);
    EXPECT_EQ(ReadText(SavePath()), before);
    EXPECT_FALSE(AnythingKeptAside());
    EXPECT_EQ(Gems(Backup(1)), 1) << "nor are its backups touched";
}

TEST_F(SaveRecoveryTest, AFailedWriteLeavesNoTemporaryFileAndIsReportedUntilOneSucceeds)
{
    SaveTestSupport::FaultyFileStore faulty;
    auto manager = Make(faulty);
    Load(*manager);
    std::vector<bool> reported;
    // Subscribed after the load, so only changes caused by the writes are recorded. Declared after
    // the manager and the list it fills, so it is destroyed before both.
    Engine::Subscription health(manager->OnHealthChanged,
                                [&reported](const SaveHealth& h) { reported.push_back(h.writesFailing); });
    for (auto step : {SaveTestSupport::FileStep::WriteAndFlush, SaveTestSupport::FileStep::Rename})
    {
        // Replaces the whole set, so just one step fails per round: first the write, then the
        // rename.
        faulty.failing = {step};
        EXPECT_FALSE(manager->SaveNow());
        EXPECT_TRUE(manager->Health().writesFailing);
        EXPECT_FALSE(fs::exists(SaveFolder() / "SaveFile.bintmp"));
    }
    faulty.failing.clear();
    EXPECT_TRUE(manager->SaveNow());
    EXPECT_FALSE(manager->Health().writesFailing);
    // Two failed saves in a row give a single true, since writesFailing did not change at the
    // second; the later success gives the one false.
    EXPECT_EQ(reported, (std::vector<bool>{true, false})) << "raised when it starts and when it ends";
}

struct WorldListCase
{
    const char* name;
    json worlds;
    std::size_t keptIndex; // where the stored Monsters entry is after the load, or npos
};

class WorldListTest : public SaveRecoveryTest, public ::testing::WithParamInterface<WorldListCase>
{
};

// For OnlyAnotherWorld the file lists a single entry, with Money 4242. After the load there is one
// entry for each of the three worlds, the stored one is still first, and the current world, which
// was not in the file, has the default 10000 and 12 platforms. An empty or null list gives three
// default entries.
TEST_P(WorldListTest, EveryMissingWorldGetsItsDefaultEntry)
{
    SaveGenerations(1);
    json root = json::parse(ReadText(SavePath()));
    root.erase("Checksum");
    json stored = root["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"][1];
    stored["Money"] = "4242";
    json worlds = GetParam().worlds;
    // The element in a non-empty list is only a placeholder for the stored entry, which was copied
    // before the list is replaced.
    if (worlds.is_array() && !worlds.empty())
        worlds[0] = stored;
    root["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"] = worlds;
    WriteText(SavePath(), root.dump());

    auto manager = Make();
    GameSaveDtoV2& document = Load(*manager);
    const auto& entries = document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList;
    ASSERT_EQ(entries.size(), 3u);
    for (GameEnvironment world : AllGameEnvironments)
        EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                                [world](const auto& e) { return e.GameEnvironment == world; }),
                  1)
            << GameEnvironmentName(world);
    auto* current = manager->GetCurrentGameEnvironmentDtoFromSaveFile(document);
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(current->Money.ToDecimalString(), "10000");
    EXPECT_EQ(current->PlatformInfoDtos.size(), 12u);
    EXPECT_EQ(Gems(document), 1) << "the rest of the document is kept";
    if (GetParam().keptIndex != std::string::npos)
    {
        EXPECT_EQ(entries.at(GetParam().keptIndex).Money.ToDecimalString(), "4242");
    }
}

INSTANTIATE_TEST_SUITE_P(Lists, WorldListTest,
                         ::testing::Values(WorldListCase{"OnlyAnotherWorld", json::array({json::object()}),
                                                         0},
                                           WorldListCase{"Empty", json::array(), std::string::npos},
                                           WorldListCase{"Null", json(nullptr), std::string::npos}),
                         [](const auto& row) { return std::string(row.param.name); });

// With the clock set back, the save times stay at the later time, so the time away is counted
// from it at the next start instead of paying the jump.
TEST_F(SaveRecoveryTest, SaveTimesNeverMoveBackward)
{
    struct Case
    {
        const char* name;
        double jump;
        DateTimeOffset expected;
    };
    for (const Case& c :
         std::vector<Case>{{"a day back", -86400.0, RecoveryTime},
                           {"a year back", -365.0 * 86400.0, RecoveryTime},
                           {"a year forward", 365.0 * 86400.0, RecoveryTime.AddSeconds(365.0 * 86400.0)}})
    {
        SCOPED_TRACE(c.name);
        clock.SetUtcNow(RecoveryTime);
        auto manager = Make();
        GameSaveDtoV2& document = Load(*manager);
        ASSERT_TRUE(manager->SaveNow());
        clock.AdvanceWallClock(c.jump);
        // For "a day back" this save runs at 09:30 on 3 March, yet the time of the first save,
        // 09:30 on 4 March, must stay. For "a year forward" the clock is ahead, so its time is
        // taken.
        ASSERT_TRUE(manager->SaveNow());
        EXPECT_EQ(document.SaveTime, c.expected);
        EXPECT_EQ(manager->GetCurrentGameEnvironmentDtoFromSaveFile(document)->SaveTime, c.expected);
        manager->ClearSaveFile();
        // Leaves the next round without a save, so its times do not build on this one's.
        fs::remove_all(SaveFolder());
    }
}

TEST_F(SaveRecoveryTest, ClearingRemovesTheBackupsToo)
{
    SaveGenerations(3);
    auto manager = Make();
    Load(*manager);
    manager->ClearSaveFile();
    for (int n = 1; n <= 3; ++n)
        EXPECT_FALSE(fs::exists(Backup(n))) << n;
    // A surviving backup could bring cleared progress back: this load must give 0, not the 3 that
    // was cleared or the 2 and 1 from the backups.
    auto again = Make();
    EXPECT_EQ(Gems(Load(*again)), 0);
}

} // namespace
