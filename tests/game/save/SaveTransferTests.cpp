// The save as a transfer code: the code's own encoding, a whole save carried from one data folder
// to another, every kind of bad code refused without touching anything, and a reset that keeps the
// old progress aside.
#include "CaseName.h"
#include "SaveTestSupport.h"
#include "engine/platform/PosixFileStore.h"
#include "foundation/JsonSerializerPlix.h"
#include "save/SaveDocumentJson.h"
#include "save/SaveManager.h"
#include "save/SaveTransferCode.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace ZembraClicker;
using Engine::DateTimeOffset;
using nlohmann::json;
using Refusal = SaveTransferCode::Refusal;
using SaveTestSupport::FixturePath;
using SaveTestSupport::ReadText;
using SaveTestSupport::ScratchFolder;

const DateTimeOffset TransferTime = DateTimeOffset::FromCivil(2025, 3, 4, 9, 30, 0);
// Derived from TransferTime: 2025-03-04 09:30:00 UTC becomes 20250304T093000Z. The two must be
// changed together.
constexpr const char* KeptFileName = "SaveFile.bin.kept-20250304T093000Z";

// ---- The code itself ------------------------------------------------------------------------

TEST(SaveTransferCodeEncoding, UsesStandardBase64AndCrc32)
{
    // Lengths from 0 to 6 bytes cover each padding case: one byte left over gives "==", as in "f",
    // two give "=", as in "fo", and none gives no padding.
    const std::vector<std::pair<std::string, std::string>> base64 = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : base64)
    {
        EXPECT_EQ(SaveTransferCode::Base64(bytes), text) << bytes;
        std::string back;
        if (!text.empty())
        {
            EXPECT_TRUE(SaveTransferCode::FromBase64(text, back)) << text;
            EXPECT_EQ(back, bytes);
        }
    }
    std::string ignored;
    // Three characters are not a full group of four; in the next check the length is right but '*'
    // is not in the alphabet.
    EXPECT_FALSE(SaveTransferCode::FromBase64("Zm9", ignored));
    EXPECT_FALSE(SaveTransferCode::FromBase64("Zm9*", ignored));
    // The well-known check value of CRC-32 for the digits 1 to 9.
    EXPECT_EQ(SaveTransferCode::Crc32("123456789"), 0xCBF43926u);
}

TEST(SaveTransferCodeEncoding, ReadsBackThroughTheBlanksAClipboardAdds)
{
    const std::string text = R"({"SaveDataVersion":22,"Money":"123"})";
    const std::string code = SaveTransferCode::Encode(text);
    EXPECT_EQ(code.rfind("ZEMBRA-1-", 0), 0u) << code;
    // The first nine characters are "ZEMBRA-1-", so the break at 12 falls inside the checksum.
    // Blanks must be dropped throughout the code, not just trimmed at its ends.
    std::string wrapped = "  " + code.substr(0, 12) + "\r\n" + code.substr(12) + "\n";
    SaveTransferCode::Decoded decoded = SaveTransferCode::Decode(wrapped);
    EXPECT_EQ(decoded.refusal, Refusal::None);
    EXPECT_EQ(decoded.json, text);
}

// The browser build writes codes without deflate; the desktop must read them, and a damaged one
// is still caught by its checksum.
TEST(SaveTransferCodeEncoding, ReadsACodeThatCarriesTheDocumentUncompressed)
{
    const std::string text = R"({"SaveDataVersion":22,"Money":"123"})";
    // Eight hex digits with leading zeros, the fixed width that the cases below count on when they
    // cut a code at position 18.
    const std::string crc = fmt::format("{:08X}", SaveTransferCode::Crc32(text));
    const std::string code = "ZEMBRA-1-" + crc + "-" + SaveTransferCode::Base64(text);
    SaveTransferCode::Decoded decoded = SaveTransferCode::Decode(code);
    EXPECT_EQ(decoded.refusal, Refusal::None);
    EXPECT_EQ(decoded.json, text);

    // Puts the first text's checksum before another text's payload. The payload decodes without
    // error, so only comparing the checksum can show the damage.
    const std::string damaged =
        "ZEMBRA-1-" + crc + "-" + SaveTransferCode::Base64(R"({"SaveDataVersion":22,"Money":"999"})");
    EXPECT_EQ(SaveTransferCode::Decode(damaged).refusal, Refusal::Damaged);
}

// ---- A save service in a scratch folder ------------------------------------------------------

class SaveTransferTest : public ::testing::Test
{
protected:
    SaveTransferTest() { clock.SetUtcNow(TransferTime); }

    // Mutable because the const helpers pass it to the manager, which takes the store by non-const
    // reference.
    mutable Engine::PosixFileStore files;

    // Takes the data folder; the manager keeps its files in "SaveFiles" below it. With separate
    // folders, one test can run a sender and a receiver side by side.
    std::unique_ptr<SaveManager> Make(const fs::path& where) const
    {
        SaveDefaultsSource defaults;
        defaults.CurrentGameEnvironment = [] { return GameEnvironment::Dragons; };
        return std::make_unique<SaveManager>(clock, files, where, std::move(defaults));
    }

    static GameSaveDtoV2& Load(SaveManager& manager)
    {
        manager.LoadNow({});
        return *manager.GetLatestSaveFile();
    }

    static fs::path SavePath(const fs::path& where) { return where / "SaveFiles" / "SaveFile.bin"; }

    // A played save: an old file upgraded, with rooms, a big balance and settings.
    std::unique_ptr<SaveManager> PlayedSave(const fs::path& where) const
    {
        // copy_file does not create folders, and the old save has to be in place before the
        // manager loads it.
        fs::create_directories(SavePath(where).parent_path());
        fs::copy_file(FixturePath("SaveFile-v21.json"), SavePath(where));
        auto manager = Make(where);
        GameSaveDtoV2& document = Load(*manager);
        auto& world = document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList.at(0);
        // 33 digits, far more than a 64-bit integer holds, so a transfer that passed the amount
        // through a built-in number type would lose digits.
        world.Money = BigInt::Parse("123456789012345678901234567890123");
        RoomItemSkinInfoConfigDto skin;
        skin.SkinId = 3;
        skin.Price = BigInt::Parse("987654321987");
        skin.Owned = true;
        RoomItemInfoSaveEntryDto item;
        item.RoomItemId = 2;
        item.RoomItemSkinsList.push_back(skin);
        RoomInfoSaveEntryDto room;
        room.RoomId = 1;
        room.RoomItemsInfoList.push_back(item);
        RoomsSaveEntryDto rooms;
        rooms.RoomsInfo.push_back(room);
        rooms.RoomRewardsClaimed[0] = 1;
        document.RoomsSaveEntryDto = rooms;
        document.OptionsSaveEntryDto.Notation = "Engineering";
        document.OptionsSaveEntryDto.Language = "de";
        document.OptionsSaveEntryDto.ReducedMotion = true;
        // Writes the edits, so the file and the document in memory agree when a test starts.
        manager->SaveNow();
        return manager;
    }

    // Sorted because directory_iterator gives no fixed order, so two lists can be compared. With
    // the error code a missing folder yields an empty list instead of an exception.
    static std::vector<fs::path> Files(const fs::path& where)
    {
        std::vector<fs::path> names;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(where / "SaveFiles", error))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchFolder folder;
    fs::path source = folder.Path() / "from";
    fs::path target = folder.Path() / "to";
    Engine::Clock clock;
};

TEST_F(SaveTransferTest, AWholeSaveTravelsToAnotherFolderUnchanged)
{
    auto from = PlayedSave(source);
    const std::string code = from->ExportTransferCode();
    json exported = json::parse(ReadText(SavePath(source)));
    // The checksum belongs to the file's text, not to the document it guards.
    exported.erase("Checksum");

    auto to = PlayedSave(target);
    to->GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency = 1;
    to->SaveNow();
    ASSERT_EQ(to->ImportTransferCode(code), Refusal::None);

    // Needs a new manager, because the importing one still holds the old progress in memory.
    auto reloaded = Make(target);
    GameSaveDtoV2& document = Load(*reloaded);
    // Compared as parsed JSON, so spacing and member order do not count, while members and their
    // values do.
    EXPECT_EQ(json::parse(PlixEngine::JsonSerializerPlix::SerializeNoFormatting(document)), exported);
    EXPECT_EQ(document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList.at(0).Money.ToDecimalString(),
              "123456789012345678901234567890123");
    ASSERT_TRUE(document.RoomsSaveEntryDto.has_value());
    EXPECT_EQ(document.RoomsSaveEntryDto->RoomsInfo.at(0)
                  .RoomItemsInfoList.at(0)
                  .RoomItemSkinsList.at(0)
                  .Price.ToDecimalString(),
              "987654321987");
    EXPECT_EQ(document.OptionsSaveEntryDto.Notation, "Engineering");
    EXPECT_EQ(document.OptionsSaveEntryDto.Language, "de");
    EXPECT_TRUE(document.OptionsSaveEntryDto.ReducedMotion);
}

TEST_F(SaveTransferTest, AnImportKeepsTheReplacedSaveAsideAndTheOldRunWritesNoMore)
{
    auto from = PlayedSave(source);
    const std::string code = from->ExportTransferCode();
    const std::string imported = ReadText(SavePath(source));

    auto to = Make(target);
    Load(*to).GlobalPlayerInfoSaveEntryDto.HardCurrency = 4242;
    to->SaveNow();
    // Progress not yet written when the code is pasted goes into the kept copy too.
    to->GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency = 4343;

    ASSERT_EQ(to->ImportTransferCode(code), Refusal::None);
    EXPECT_TRUE(to->IsReplacedUntilReload());
    const json kept = json::parse(ReadText(target / "SaveFiles" / KeptFileName));
    // 4242 would mean that the old file was merely copied; 4343 shows that the document in memory
    // went into the kept save.
    EXPECT_EQ(kept["GlobalPlayerInfoSaveEntryDto"]["HardCurrency"], 4343);
    // The services still hold the old progress: their next save must not undo the import.
    to->SaveNow();
    EXPECT_EQ(json::parse(ReadText(SavePath(target))), json::parse(imported));
}

struct BadCode
{
    std::string name;
    // Turns a good code into the bad one.
    std::string (*spoil)(const std::string& good);
    Refusal refusal;
};

// Changes the tenth character from the end, which lies before any "=" padding. An 'A' becomes 'B'
// and anything else 'A', so the character does change and stays valid Base64; the damage has to be
// found in the decoded data.
std::string FlipInPayload(const std::string& good)
{
    std::string code = good;
    char& c = code[code.size() - 10];
    c = c == 'A' ? 'B' : 'A';
    return code;
}

// Wraps the text in an intact code with a matching checksum, so a refusal must come from the
// document inside.
std::string DocumentCode(const std::string& text)
{
    return SaveTransferCode::Encode(text);
}

class SaveTransferRefusals : public SaveTransferTest, public ::testing::WithParamInterface<BadCode>
{
};

// Runs each bad code against a target with a save of its own (77), first through the check and
// then through the import. Both must give the same reason and leave the save text, the list of
// files and the running manager as they were, so that a later save of 78 still goes through.
TEST_P(SaveTransferRefusals, NameTheProblemAndChangeNothing)
{
    auto from = PlayedSave(source);
    const std::string good = from->ExportTransferCode();
    auto to = Make(target);
    Load(*to).GlobalPlayerInfoSaveEntryDto.HardCurrency = 77;
    to->SaveNow();
    const std::string before = ReadText(SavePath(target));
    const std::vector<fs::path> filesBefore = Files(target);

    const std::string bad = GetParam().spoil(good);
    EXPECT_EQ(to->CheckTransferCode(bad), GetParam().refusal);
    EXPECT_EQ(to->ImportTransferCode(bad), GetParam().refusal);

    EXPECT_FALSE(to->IsReplacedUntilReload());
    EXPECT_EQ(ReadText(SavePath(target)), before);
    EXPECT_EQ(Files(target), filesBefore);
    // Saving goes on as before.
    to->GetLatestSaveFile()->GlobalPlayerInfoSaveEntryDto.HardCurrency = 78;
    to->SaveNow();
    EXPECT_EQ(json::parse(ReadText(SavePath(target)))["GlobalPlayerInfoSaveEntryDto"]["HardCurrency"], 78);
}

// Positions follow from the layout: "ZEMBRA" is characters 0 to 5, "-1-" 6 to 8, the checksum 9 to
// 16, a dash 17, and the payload starts at 18. So substr(6) swaps the name, substr(8) the format
// number, and substr(0, 18) keeps the whole header. A wrong name gives NotOurs, a right one with
// unusable contents Damaged, and a higher format or save version NewerVersion.
INSTANTIATE_TEST_SUITE_P(
    EveryKind, SaveTransferRefusals,
    ::testing::Values(
        BadCode{"empty", [](const std::string&) { return std::string(); }, Refusal::NotOurs},
        BadCode{"another_games_code", [](const std::string& good) { return "OTHERGAME" + good.substr(6); },
                Refusal::NotOurs},
        BadCode{"plain_json", [](const std::string&) { return std::string(R"({"SaveDataVersion":22})"); },
                Refusal::NotOurs},
        BadCode{"one_letter_changed", FlipInPayload, Refusal::Damaged},
        BadCode{"cut_short", [](const std::string& good) { return good.substr(0, good.size() / 2); },
                Refusal::Damaged},
        BadCode{"wrong_checksum",
                [](const std::string& good)
                {
                    std::string code = good;
                    // Index 9 is the first checksum digit; the new digit differs from the old one
                    // whatever that was.
                    code[9] = code[9] == '0' ? '1' : '0';
                    return code;
                },
                Refusal::Damaged},
        BadCode{"not_base64", [](const std::string& good) { return good.substr(0, 18) + "!!!!"; },
                Refusal::Damaged},
        BadCode{"no_version", [](const std::string&) { return std::string("ZEMBRA--00000000-AAAA"); },
                Refusal::Damaged},
        BadCode{"whole_but_not_a_save", [](const std::string&) { return DocumentCode("[1,2,3]"); },
                Refusal::Damaged},
        BadCode{"save_with_a_wrong_member",
                [](const std::string&) {
                    // The code is intact and the version is not too new; only the type is wrong, a
                    // text where a number belongs.
                    return DocumentCode(
                        R"({"SaveDataVersion":22,"GlobalPlayerInfoSaveEntryDto":{"HardCurrency":"x"}})");
                },
                Refusal::Damaged},
        BadCode{"newer_code_format", [](const std::string& good) { return "ZEMBRA-2" + good.substr(8); },
                Refusal::NewerVersion},
        BadCode{"newer_save_version",
                [](const std::string&) { return DocumentCode(ReadText(FixturePath("SaveFile-v23.json"))); },
                Refusal::NewerVersion}),
    [](const auto& param) { return TestNames::CaseName(param.param.name); });

TEST_F(SaveTransferTest, AResetKeepsTheOldSaveAsideAndStartsANewPlayerWithTheSameSettings)
{
    auto manager = PlayedSave(source);
    const std::string before = ReadText(SavePath(source));

    ASSERT_TRUE(manager->ResetProgress());
    // PlayedSave had just saved, so nothing in memory is newer than the file and the kept copy
    // must match it exactly.
    EXPECT_EQ(ReadText(source / "SaveFiles" / KeptFileName), before);
    manager->SaveNow(); // the old run's services must not write the old progress back

    // Shows what a restart would find: progress back at a new player's values, with the options
    // carried over.
    auto reloaded = Make(source);
    GameSaveDtoV2& document = Load(*reloaded);
    const auto& world = document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList.at(0);
    EXPECT_EQ(world.Money.ToDecimalString(), "10000");
    EXPECT_EQ(world.Level, 1);
    EXPECT_EQ(document.GlobalPlayerInfoSaveEntryDto.HardCurrency, 0);
    EXPECT_FALSE(document.RoomsSaveEntryDto.has_value());
    EXPECT_EQ(document.OptionsSaveEntryDto.Notation, "Engineering");
    EXPECT_EQ(document.OptionsSaveEntryDto.Language, "de");
}

TEST_F(SaveTransferTest, ASecondReplacementInOneRunKeepsTheFirstAsideToo)
{
    auto manager = PlayedSave(source);
    ASSERT_TRUE(manager->ResetProgress());
    const std::string afterReset = ReadText(SavePath(source));
    // The clock has not moved, so this reset arrives at the same kept name as the first. It must
    // add "-1" rather than overwrite the first copy, and what it keeps is the new player's save
    // left by the first reset.
    ASSERT_TRUE(manager->ResetProgress());
    EXPECT_EQ(ReadText(source / "SaveFiles" / (std::string(KeptFileName) + "-1")), afterReset);
}

} // namespace
