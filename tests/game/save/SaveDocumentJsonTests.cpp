// The stored form of the save document: every member survives a write and a read, names are the
// documented ones, money keeps every digit, and bad input is refused instead of half read.
#include "CaseName.h"
#include "foundation/JsonSerializerPlix.h"
#include "save/SaveDocumentJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace
{

using namespace ZembraClicker;
using Engine::DateTimeOffset;
using nlohmann::json;
using PlixEngine::JsonSerializerPlix;

// Hour and minute are the local clock at the given offset, not UTC: At(2, 11, 15, -300) is stored
// as 2024-11-02T11:15:00-05:00. Seconds are fixed at zero, so a test that needs them adds them to
// the result.
DateTimeOffset At(int day, int hour, int minute, int offsetMinutes = 0)
{
    return DateTimeOffset::FromCivil(2024, 11, day, hour, minute, 0, offsetMinutes);
}

// Every member holds a value other than its default, so a member dropped by the writer or the
// reader shows up as a difference.
GameSaveDtoV2 FullDocument()
{
    GameSaveDtoV2 document;
    document.SaveDataVersion = 22;
    auto& global = document.GlobalPlayerInfoSaveEntryDto;
    global.HardCurrency = 123;
    // Parsed from text because 27 digits do not fit any built-in integer; a reader or writer that
    // went through a 64-bit or floating type would change the amount.
    global.MoneyEarnedAllTimeGlobal = BigInt::Parse("987654321987654321987654321");
    global.RateUsCompleted = true;
    // The offsets differ from member to member (120, 0, -300, 60, 180 minutes), so code that
    // dropped an offset or normalised to UTC would change the stored text.
    global.NextDailyBonusAvailableTime = At(3, 0, 0, 120);
    global.NextFreeGoldAvailableTime = At(2, 10, 40);
    global.NotificationsStatuses = {true, true, true, true, true, true, true};

    PlayerInfoSaveEntryDtoV2 world;
    world.GameEnvironment = GameEnvironment::BabyDragons;
    world.Level = 17;
    world.Experience = 4321;
    world.MaxGameItemLevelReached = 23;
    world.Money = BigInt::Parse("1234567890123456789");
    world.MoneyEarnedAllTime = BigInt::Parse("99999999999999999999999");
    world.Income = BigInt::Parse("1000001");
    world.IncomeUpgradeLevel = 4;
    world.ShopDiscountUpgradeLevel = 5;
    world.SpeedUpgradeLevel = 6;
    world.IncomeTimedBonusFinishTime = At(2, 11, 0);
    // One tick is 100 nanoseconds, so 1234567 ticks add 0.1234567 seconds to 11:05:00. At() cannot
    // express a fraction, which is why this value is built from ticks directly.
    world.SpeedTimedBonusFinishTime = DateTimeOffset(At(2, 11, 5).LocalTicks() + 1234567, 0);
    world.TimeWhenGameItemForAdsAvailable = At(2, 11, 10);
    world.TimeWhenGameItemUpgradeAvailable = At(2, 11, 15, -300);
    world.CurrentGameItemsPrices.push_back(BigInt(100));
    world.CurrentGameItemsPrices.push_back(BigInt::Parse("123456789012"));
    // Holds a plain UTC time, one with an offset, and the minimum value, which has to be stored as
    // an ordinary date and not as null.
    world.SpinAttemptsAvailabilityTimes = {At(2, 12, 0), At(2, 13, 0, 60), DateTimeOffset::MinValue()};
    world.FreeLuckySpinAvailabilityTime = At(3, 8, 0);
    // One quest has no next time and the other has one, so both the null and the date form of the
    // optional member are written and read.
    world.QuestsProgress = {PlayerQuestInfo{1, 3, false, std::nullopt},
                            PlayerQuestInfo{7, 9, true, At(4, 0, 0, 120)}};
    // This member is optional and empty by default. It must be filled here, or the test of the
    // documented names would find null instead of the four nested names.
    world.GameEnvironmentOptions = GameEnvironmentOptionsV2(3, {1, 3}, 2, {1, 2, 4});
    // The first platform is occupied by a level 12 item and the second is empty. They are stored
    // as an object and as null under the same name, so the position in the list still identifies
    // the platform.
    world.PlatformInfoDtos = {ParkingPlatformSaveEntryDto{GameItemSaveEntryDto{12}},
                              ParkingPlatformSaveEntryDto{}};
    // The order is deliberately unsorted and level 5 comes twice with different tiers, so a reader
    // that sorted the queue or merged entries by level would be noticed.
    world.GameItemsSpawnQueue = {{5, 3}, {4, 2}, {5, 1}};
    world.SaveTime = At(2, 9, 59);
    // The world is moved into the list, so every assignment to it has to come before this line.
    global.PlayerInfoSaveEntrysList.push_back(std::move(world));

    document.TutorialV2StepsList = {TutorialStepSaveEntryDto{1, TutorialSteps::TalkingPerson1, true},
                                    TutorialStepSaveEntryDto{24, TutorialSteps::RoomItemBuy, false}};
    // Music and sound default to true and reduced motion to false, so each flag here is the
    // opposite of what a skipped member would leave behind.
    document.OptionsSaveEntryDto = {false, false, "Scientific", "es", true};
    document.DailyRewardsSaveEntryDto.CurrentDayOfRewards = 5;
    document.DailyRewardsSaveEntryDto.NextDailyRewardAvailableTime = At(3, 0, 0, 180);
    document.SpeedBoostRewardsSaveEntryDto = {At(2, 1, 0), At(2, 2, 0), At(2, 3, 0)};

    // The rooms are built from the inside out: skin into item, item into room, room into the list.
    // Each record is moved into its parent, so it must be complete before that step.
    RoomsSaveEntryDto rooms;
    rooms.StartingRoomId = 3;
    RoomItemSkinInfoConfigDto skin;
    skin.SkinId = 2;
    // The final 1 is the digit that matters. A double keeps about 16 significant digits, so this
    // 22-digit price would come back ending in 0 if it passed through one.
    skin.Price = BigInt::Parse("5000000000000000000001");
    skin.Owned = true;
    skin.Selected = true;
    RoomItemInfoSaveEntryDto item;
    item.RoomItemId = 4;
    item.RoomItemSkinsList.push_back(std::move(skin));
    RoomInfoSaveEntryDto room;
    room.RoomId = 2;
    room.RoomItemsInfoList.push_back(std::move(item));
    rooms.RoomsInfo.push_back(std::move(room));
    rooms.RoomRewardsClaimed = {1, 1, 0, 1, 0, 1};
    document.RoomsSaveEntryDto = std::move(rooms);

    document.TimeOfFirstLunch = At(1, 18, 30, 120);
    // One second past midnight gives this time a non-zero seconds part, which At() alone cannot.
    document.TournamentRewardPaidFor = At(4, 0, 0, 0).AddSeconds(1);
    document.SaveTime = At(2, 10, 0);
    return document;
}

// Gathers only the names at the top level of one object; nested objects need their own call. The
// set makes the comparison independent of the order of the members in the text. A null value gives
// an empty set, so it fails against the expected names instead of throwing.
std::set<std::string> Keys(const json& object)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.insert(key);
    return keys;
}

// Compares text with text, which finds whatever the reader loses or alters, because the second
// text then differs. A member the writer itself leaves out is missing from both texts and goes
// unnoticed here; the test of the documented names covers that.
TEST(SaveDocumentJson, WritingReadingAndWritingAgainGivesTheSameText)
{
    std::string written = JsonSerializerPlix::SerializeNoFormatting(FullDocument());
    auto read = JsonSerializerPlix::Deserialize<GameSaveDtoV2>(written);
    // A fatal check, because the next line dereferences the result.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(JsonSerializerPlix::SerializeNoFormatting(*read), written);
}

// Looks at the values between the two steps. A round trip alone would also pass if reader and
// writer made the same mistake in opposite directions, such as swapping two members both ways.
TEST(SaveDocumentJson, ReadValuesMatchTheRecordThatWasWritten)
{
    auto read = JsonSerializerPlix::Deserialize<GameSaveDtoV2>(
        JsonSerializerPlix::SerializeNoFormatting(FullDocument()));
    ASSERT_TRUE(read.has_value());
    // at() throws when the list came back empty, which is reported as a failed test, whereas []
    // would be undefined behaviour. The reference points into read, so read has to stay alive and
    // unchanged.
    const auto& world = read->GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList.at(0);
    EXPECT_EQ(world.GameEnvironment, GameEnvironment::BabyDragons);
    EXPECT_EQ(world.Money.ToDecimalString(), "1234567890123456789");
    // Vector equality covers length and order as well as the entries. The extra parentheses keep
    // the preprocessor from splitting the braced list at its commas into several macro arguments.
    EXPECT_EQ(world.GameItemsSpawnQueue,
              (std::vector<GameItemSpawnQueueSaveEntryDto>{{5, 3}, {4, 2}, {5, 1}}));
    EXPECT_EQ(world.GameEnvironmentOptions, GameEnvironmentOptionsV2(3, {1, 3}, 2, {1, 2, 4}));
    EXPECT_EQ(world.PlatformInfoDtos.at(0).ParkedItem, GameItemSaveEntryDto{12});
    // The empty platform has to come back as an empty optional, not as an item with a default
    // level.
    EXPECT_FALSE(world.PlatformInfoDtos.at(1).ParkedItem.has_value());
    // Fractions of a second and the offsets survive, not only the instant.
    EXPECT_EQ(world.SpeedTimedBonusFinishTime.LocalTicks(), At(2, 11, 5).LocalTicks() + 1234567);
    // Comparing the offset separately matters: the same instant stored in UTC would still be the
    // right moment but would lose the player's local clock.
    EXPECT_EQ(world.TimeWhenGameItemUpgradeAvailable.OffsetMinutes(), -300);
    EXPECT_EQ(read->TimeOfFirstLunch->OffsetMinutes(), 120);
    ASSERT_TRUE(read->TournamentRewardPaidFor);
    EXPECT_EQ(*read->TournamentRewardPaidFor, At(4, 0, 0, 0).AddSeconds(1));
    EXPECT_EQ(read->RoomsSaveEntryDto->RoomsInfo.at(0)
                  .RoomItemsInfoList.at(0)
                  .RoomItemSkinsList.at(0)
                  .Price.ToDecimalString(),
              "5000000000000000000001");
    EXPECT_EQ(read->TutorialV2StepsList.at(1),
              (TutorialStepSaveEntryDto{24, TutorialSteps::RoomItemBuy, false}));
}

// The member names are part of the file format; a renamed member silently loses progress.
TEST(SaveDocumentJson, WritesExactlyTheDocumentedMembers)
{
    // The parsed document is kept in a named variable because the references taken below point
    // into it.
    json root = json::parse(JsonSerializerPlix::SerializeNoFormatting(FullDocument()));
    // The sets must be equal, so an undocumented extra member fails just as a missing one does.
    // Whoever adds a member to the save has to add its name here too.
    EXPECT_EQ(Keys(root),
              (std::set<std::string>{"SaveDataVersion", "GlobalPlayerInfoSaveEntryDto", "TutorialV2StepsList",
                                     "OptionsSaveEntryDto", "DailyRewardsSaveEntryDto",
                                     "SpeedBoostRewardsSaveEntryDto", "RoomsSaveEntryDto", "TimeOfFirstLunch",
                                     "TournamentRewardPaidFor", "SaveTime"}));
    const json& global = root["GlobalPlayerInfoSaveEntryDto"];
    EXPECT_EQ(Keys(global),
              (std::set<std::string>{"HardCurrency", "MoneyEarnedAllTimeGlobal", "RateUsCompleted",
                                     "NextDailyBonusAvailableTime", "NextFreeGoldAvailableTime",
                                     "NotificationsStatuses", "PlayerInfoSaveEntrysList"}));
    // FullDocument fills these statuses as seven plain flags in a row, yet they are stored under
    // seven names. Only the names tie a stored flag to its window.
    EXPECT_EQ(Keys(global["NotificationsStatuses"]),
              (std::set<std::string>{"OpenedAchievementsWindow", "OpenedLuckySpinWindow",
                                     "OpenedTimeWarpsWindow", "OpenedCrossPromoWindow", "OpenedSkinsWindow",
                                     "OpenedMapWindow", "OpenedRoomWindow"}));
    const json& world = global["PlayerInfoSaveEntrysList"][0];
    // A member is written whether or not the document gives it a value, so this list does not
    // depend on how far the player has got.
    EXPECT_EQ(Keys(world), (std::set<std::string>{"GameEnvironment",
                                                  "Level",
                                                  "Experience",
                                                  "LevelRewardsPaidUpTo",
                                                  "MaxGameItemLevelReached",
                                                  "Money",
                                                  "MoneyEarnedAllTime",
                                                  "Income",
                                                  "IncomeUpgradeLevel",
                                                  "ShopDiscountUpgradeLevel",
                                                  "SpeedUpgradeLevel",
                                                  "IncomeTimedBonusFinishTime",
                                                  "SpeedTimedBonusFinishTime",
                                                  "TimeWhenGameItemForAdsAvailable",
                                                  "TimeWhenGameItemUpgradeAvailable",
                                                  "CurrentGameItemsPrices",
                                                  "SpinAttemptsAvailabilityTimes",
                                                  "FreeLuckySpinAvailabilityTime",
                                                  "QuestsProgress",
                                                  "GameEnvironmentOptions",
                                                  "PlatformInfoDtos",
                                                  "GameItemsSpawnQueue",
                                                  "RoomsSaveEntryDto",
                                                  "SaveTime"}));
    // Needs the optional options to be present, which FullDocument takes care of.
    EXPECT_EQ(Keys(world["GameEnvironmentOptions"]),
              (std::set<std::string>{"PlatformSkinId", "PlatformSkinsBought", "BackgroundSkinId",
                                     "BackgroundSkinsBought"}));
    EXPECT_EQ(
        Keys(world["QuestsProgress"][0]),
        (std::set<std::string>{"QuestId", "QuestProgress", "QuestRewardClaimed", "NextQuestAvailableTime"}));
    // Comparing the whole object checks names and values together, and fails on any extra member.
    // The empty platform keeps its ParkedItem name with null and is not shortened to an empty
    // object.
    EXPECT_EQ(world["PlatformInfoDtos"][0], (json{{"ParkedItem", {{"Level", 12}}}}));
    EXPECT_EQ(world["PlatformInfoDtos"][1], (json{{"ParkedItem", nullptr}}));
    EXPECT_EQ(world["GameItemsSpawnQueue"][0], (json{{"Level", 5}, {"Tier", 3}}));
    // The step is stored under its enum name while its order stays a number, so the text does not
    // depend on the enum's numeric value.
    EXPECT_EQ(root["TutorialV2StepsList"][0],
              (json{{"StepOrder", 1}, {"TutorialStep", "TalkingPerson1"}, {"Completed", true}}));
    EXPECT_EQ(root["OptionsSaveEntryDto"], (json{{"MusicOn", false},
                                                 {"SfxOn", false},
                                                 {"Notation", "Scientific"},
                                                 {"Language", "es"},
                                                 {"ReducedMotion", true}}));
    EXPECT_EQ(Keys(root["DailyRewardsSaveEntryDto"]),
              (std::set<std::string>{"CurrentDayOfRewards", "NextDailyRewardAvailableTime"}));
    EXPECT_EQ(Keys(root["SpeedBoostRewardsSaveEntryDto"]),
              (std::set<std::string>{"Reward1NextAvailableTime", "Reward2NextAvailableTime",
                                     "Reward3NextAvailableTime"}));
    const json& rooms = root["RoomsSaveEntryDto"];
    EXPECT_EQ(Keys(rooms), (std::set<std::string>{"StartingRoomId", "RoomsInfo", "RoomRewardsClaimed"}));
    // Follows the three nested lists down to a single skin. The price is a JSON string and not a
    // number, since a JSON parser may read such a large number as a double and drop digits.
    EXPECT_EQ(
        rooms["RoomsInfo"][0]["RoomItemsInfoList"][0]["RoomItemSkinsList"][0],
        (json{{"SkinId", 2}, {"Price", "5000000000000000000001"}, {"Owned", true}, {"Selected", true}}));
}

// Pins the exact text of individual values. A round trip would accept any form that reader and
// writer agree on, but saves already on disk hold these forms.
TEST(SaveDocumentJson, WritesValuesInTheirStoredForms)
{
    json root = json::parse(JsonSerializerPlix::SerializeNoFormatting(FullDocument()));
    const json& world = root["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"][0];
    EXPECT_EQ(world["GameEnvironment"], "BabyDragons");
    // Every digit, not the two-group display form.
    EXPECT_EQ(world["Money"], "1234567890123456789");
    EXPECT_EQ(root["GlobalPlayerInfoSaveEntryDto"]["MoneyEarnedAllTimeGlobal"],
              "987654321987654321987654321");
    // The stored clock is the local one followed by its offset. Converted to UTC the same moment
    // would read 16:15:00+00:00.
    EXPECT_EQ(world["TimeWhenGameItemUpgradeAvailable"], "2024-11-02T11:15:00-05:00");
    // The fraction appears with all seven digits, one per tick position. The time above has no
    // fraction and is written without one.
    EXPECT_EQ(world["SpeedTimedBonusFinishTime"], "2024-11-02T11:05:00.1234567+00:00");
    // The minimum value remains a real date in year 1, so it stays distinct from the null of an
    // empty optional two lines below.
    EXPECT_EQ(world["SpinAttemptsAvailabilityTimes"][2], "0001-01-01T00:00:00+00:00");
    EXPECT_EQ(world["QuestsProgress"][0]["NextQuestAvailableTime"], nullptr);
    // The claims are stored as integers. JSON equality tells 1 from true, so switching the member
    // to flags would fail here.
    EXPECT_EQ(root["RoomsSaveEntryDto"]["RoomRewardsClaimed"], (json{1, 1, 0, 1, 0, 1}));
}

TEST(SaveDocumentJson, AbsentRoomsAndFirstLaunchAreWrittenAsNull)
{
    // A default-constructed document has these optionals empty, which is the state tested here.
    GameSaveDtoV2 document;
    json root = json::parse(JsonSerializerPlix::SerializeNoFormatting(document));
    EXPECT_EQ(root["RoomsSaveEntryDto"], nullptr);
    EXPECT_EQ(root["TimeOfFirstLunch"], nullptr);
    EXPECT_EQ(root["GlobalPlayerInfoSaveEntryDto"]["NextDailyBonusAvailableTime"], nullptr);
}

// Money forms a document may hold: today's digits, the older display form, and odd but harmless ones.
struct MoneyCase
{
    // Held as JSON and not as text, so that a row can also supply a bare number or null.
    json stored;
    // Decimal text, because one of the expected amounts is wider than any standard integer type.
    const char* digits;
};

class StoredMoneyTest : public ::testing::TestWithParam<MoneyCase>
{
};

TEST_P(StoredMoneyTest, ReadsAsTheRightAmount)
{
    // The braces decide the structure: the innermost pair is one member, the next pair makes the
    // world object, and the one around it makes the list. With one level fewer the list would turn
    // into an object, which the reader refuses.
    json root = {
        {"GlobalPlayerInfoSaveEntryDto", {{"PlayerInfoSaveEntrysList", {{{"Money", GetParam().stored}}}}}}};
    auto read = JsonSerializerPlix::Deserialize<GameSaveDtoV2>(root.dump());
    ASSERT_TRUE(read.has_value());
    // Money is the world's only stored member; the rest come from defaults, so nothing else in the
    // text can influence the result.
    EXPECT_EQ(read->GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList.at(0).Money.ToDecimalString(),
              GetParam().digits);
}

// The commas are grouping and the suffix is a power of ten: "1,234K" is 1234 times 1000, "12,345M"
// is 12345 times a million, and "1,000aa" is 1000 times 10^15, which gives 10^18. The 39-digit row
// is 2^128 + 1, so arithmetic cut to 128 bits would give 1. A bare number is taken as it is, and
// null reads as zero instead of being refused.
INSTANTIATE_TEST_SUITE_P(Forms, StoredMoneyTest,
                         ::testing::Values(MoneyCase{"1,234K", "1234000"}, MoneyCase{"999", "999"},
                                           MoneyCase{"12,345M", "12345000000"},
                                           MoneyCase{"1,000aa", "1000000000000000000"},
                                           MoneyCase{"340282366920938463463374607431768211457",
                                                     "340282366920938463463374607431768211457"},
                                           MoneyCase{json(5000), "5000"}, MoneyCase{json(nullptr), "0"}),
                         [](const ::testing::TestParamInfo<MoneyCase>& row)
                         { return TestNames::CaseName(row, row.param.stored.dump()); });

// Reading into an existing object is a merge: members named in the text are overwritten, the
// others keep what the caller put there, and unknown names such as "Unknown" are skipped without
// an error. This is what lets older saves load after new members are added.
TEST(SaveDocumentJson, MissingMembersKeepTheValuesTheCallerConstructed)
{
    GameSaveDtoV2 document;
    // A recognisable time, different from what a default document would hold, shows that the
    // caller's value survived and was not merely replaced by another default.
    document.DailyRewardsSaveEntryDto = DailyRewardsSaveEntryDto(At(9, 8, 7, 60));
    ASSERT_TRUE(JsonSerializerPlix::DeserializeInto(
        R"({"GlobalPlayerInfoSaveEntryDto":{"PlayerInfoSaveEntrysList":[{}]},"DailyRewardsSaveEntryDto":{"CurrentDayOfRewards":2},"Unknown":{"x":1}})",
        document));
    // The text names the day but not the time of the same record. Both checks together show that
    // the merge goes into nested records and does not rebuild them from defaults.
    EXPECT_EQ(document.DailyRewardsSaveEntryDto.CurrentDayOfRewards, 2);
    EXPECT_EQ(document.DailyRewardsSaveEntryDto.NextDailyRewardAvailableTime.LocalTicks(),
              At(9, 8, 7, 60).LocalTicks());
    EXPECT_TRUE(document.OptionsSaveEntryDto.MusicOn);
    EXPECT_TRUE(document.OptionsSaveEntryDto.SfxOn);
    // Documents from before the display settings: the game's own letters, the system's language.
    EXPECT_EQ(document.OptionsSaveEntryDto.Notation, "Letters");
    EXPECT_EQ(document.OptionsSaveEntryDto.Language, "");
    EXPECT_FALSE(document.OptionsSaveEntryDto.ReducedMotion);
    // An optional record that the text does not mention stays empty; the reader does not create
    // one with defaults.
    EXPECT_FALSE(document.RoomsSaveEntryDto.has_value());
    const auto& world = document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList.at(0);
    // The list element did not exist before the read, so {} yields a freshly constructed world.
    // Its defaults are therefore part of how old saves are understood: changing one changes what
    // such a save means.
    EXPECT_EQ(world.GameEnvironment, GameEnvironment::Dragons);
    EXPECT_EQ(world.Level, 1);
    EXPECT_EQ(world.MaxGameItemLevelReached, 0);
    EXPECT_FALSE(world.GameEnvironmentOptions.has_value());
    EXPECT_TRUE(world.GameItemsSpawnQueue.empty());
    EXPECT_EQ(world.FreeLuckySpinAvailabilityTime, DateTimeOffset::MinValue());
}

// The claims live in a fixed array of six. A stored list of two fills the first two places and
// leaves the other four at 0, so a shorter list is accepted and not treated as damage.
TEST(SaveDocumentJson, ShortRoomRewardListsLeaveTheOtherRoomsUnclaimed)
{
    auto read = JsonSerializerPlix::Deserialize<GameSaveDtoV2>(
        R"({"RoomsSaveEntryDto":{"RoomRewardsClaimed":[1,1]}})");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->RoomsSaveEntryDto->RoomRewardsClaimed, (std::array<int, 6>{1, 1, 0, 0, 0, 0}));
    // Not in the text either, so it shows the record's own default starting room.
    EXPECT_EQ(read->RoomsSaveEntryDto->StartingRoomId, 1);
}

// Enums read as a member name or a number, and write back as the name.
struct EnumCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its table.
    const char* name;
    json stored;
    // JSON and not text, because a step number without a name is written back as a number.
    json writtenBack;
};

class StoredEnumTest : public ::testing::TestWithParam<EnumCase>
{
};

// Reads one world with only its enum set, writes it again and compares the stored value, so a
// number in an old save turns into the name on the next save.
TEST_P(StoredEnumTest, WorldReadsAndWritesBack)
{
    json root = {{"GlobalPlayerInfoSaveEntryDto",
                  {{"PlayerInfoSaveEntrysList", {{{"GameEnvironment", GetParam().stored}}}}}}};
    auto read = JsonSerializerPlix::Deserialize<GameSaveDtoV2>(root.dump());
    ASSERT_TRUE(read.has_value());
    json written = json::parse(JsonSerializerPlix::SerializeNoFormatting(*read));
    EXPECT_EQ(written["GlobalPlayerInfoSaveEntryDto"]["PlayerInfoSaveEntrysList"][0]["GameEnvironment"],
              GetParam().writtenBack);
}

// Number 2 must come back as "BabyDragons" and 0 as "Dragons". Zero has its own row because it is
// also the default. The numbers are stored in files, so reordering the enum would move players to
// another world.
INSTANTIATE_TEST_SUITE_P(Forms, StoredEnumTest,
                         ::testing::Values(EnumCase{"Name", "Monsters", "Monsters"},
                                           EnumCase{"Number", 2, "BabyDragons"},
                                           EnumCase{"Zero", 0, "Dragons"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Has its own fixture although the rows have the same type: rows are attached to a fixture and run
// against every test of it, and step names are not valid world names.
class StoredTutorialStepTest : public ::testing::TestWithParam<EnumCase>
{
};

TEST_P(StoredTutorialStepTest, StepReadsAndWritesBack)
{
    // A single step whose Completed member is left out; only the enum is under test.
    json root = {{"TutorialV2StepsList", {{{"StepOrder", 3}, {"TutorialStep", GetParam().stored}}}}};
    auto read = JsonSerializerPlix::Deserialize<GameSaveDtoV2>(root.dump());
    ASSERT_TRUE(read.has_value());
    json written = json::parse(JsonSerializerPlix::SerializeNoFormatting(*read));
    EXPECT_EQ(written["TutorialV2StepsList"][0]["TutorialStep"], GetParam().writtenBack);
}

// Unlike the world, a step accepts a number that has no name: 26 is kept and written back as 26,
// while world number 3 is refused. Unknown names are refused for both, as there is no number to
// preserve.
INSTANTIATE_TEST_SUITE_P(Forms, StoredTutorialStepTest,
                         ::testing::Values(EnumCase{"Name", "RoomItemBuy", "RoomItemBuy"},
                                           EnumCase{"Number", 44, "TalkingPerson12"},
                                           // A retired id stays as it was stored.
                                           EnumCase{"RetiredNumber", 26, 26}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Input that must be refused as a whole rather than read with a member silently zeroed.
struct RejectedCase
{
    const char* name;
    const char* text;
    // A fragment of the reason: the member's whole path where the text is JSON at all.
    const char* error;
};

class RejectedDocumentTest : public ::testing::TestWithParam<RejectedCase>
{
};

// Refusal has two parts: no document is returned, and a reason is given through the error
// argument. The reason is matched as a fragment, so a row may list just the start of a longer
// message, and the full text is printed when it does not match.
TEST_P(RejectedDocumentTest, IsNotRead)
{
    std::string error;
    EXPECT_FALSE(JsonSerializerPlix::Deserialize<GameSaveDtoV2>(GetParam().text, &error).has_value());
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// 4294967296 is 2^32 and would wrap to 0 in 32 bits. 18446744073709551615 is 2^64 - 1 and would
// become -1 as a signed 64-bit value, which does fit 32 bits, so the range must be checked before
// any such conversion. The paths count list elements from 0: in the last row the first skin is an
// acceptable empty object, so the error names RoomItemSkinsList[1]. That row also shows that 1 is
// not taken for true.
INSTANTIATE_TEST_SUITE_P(
    Cases, RejectedDocumentTest,
    ::testing::Values(
        RejectedCase{"Truncated", R"({"SaveDataVersion":22,"GlobalPlayerInfoSaveEntryDto":{"HardCu)",
                     "not valid JSON"},
        RejectedCase{"RootIsAList", "[1,2,3]", "document: expected an object"},
        RejectedCase{"RootIsANumber", "22", "document: expected an object"},
        RejectedCase{"IntAsText", R"({"GlobalPlayerInfoSaveEntryDto":{"HardCurrency":"57"}})",
                     "GlobalPlayerInfoSaveEntryDto.HardCurrency: expected an integer"},
        RejectedCase{"IntWithFraction", R"({"GlobalPlayerInfoSaveEntryDto":{"HardCurrency":5.5}})",
                     "GlobalPlayerInfoSaveEntryDto.HardCurrency: expected an integer"},
        RejectedCase{"IntTooLarge", R"({"GlobalPlayerInfoSaveEntryDto":{"HardCurrency":4294967296}})",
                     "GlobalPlayerInfoSaveEntryDto.HardCurrency: expected an integer that fits 32 bits"},
        RejectedCase{"IntBeyondSixtyFourSignedBits",
                     R"({"GlobalPlayerInfoSaveEntryDto":{"HardCurrency":18446744073709551615}})",
                     "GlobalPlayerInfoSaveEntryDto.HardCurrency: expected an integer that fits 32 bits"},
        RejectedCase{"BoolAsText", R"({"OptionsSaveEntryDto":{"MusicOn":"yes"}})",
                     "OptionsSaveEntryDto.MusicOn: expected true or false"},
        RejectedCase{"DateNotADate", R"({"SaveTime":"yesterday"})",
                     "SaveTime: expected a date-time, got \"yesterday\""},
        RejectedCase{"DateAsNumber", R"({"SaveTime":1700000000})", "SaveTime: expected a date-time"},
        RejectedCase{
            "UnknownWorldName",
            R"({"GlobalPlayerInfoSaveEntryDto":{"PlayerInfoSaveEntrysList":[{"GameEnvironment":"Robots"}]}})",
            "GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList[0].GameEnvironment: expected a member "
            "name"},
        RejectedCase{
            "WorldNumberOutOfRange",
            R"({"GlobalPlayerInfoSaveEntryDto":{"PlayerInfoSaveEntrysList":[{"GameEnvironment":3}]}})",
            "GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList[0].GameEnvironment: expected the number"},
        RejectedCase{
            "UnknownStepName", R"({"TutorialV2StepsList":[{"TutorialStep":"Dance"}]})",
            "TutorialV2StepsList[0].TutorialStep: expected a member name of its enum, got \"Dance\""},
        RejectedCase{"ListAsObject", R"({"GlobalPlayerInfoSaveEntryDto":{"PlayerInfoSaveEntrysList":{}}})",
                     "GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList: expected an array"},
        RejectedCase{"RecordAsList", R"({"OptionsSaveEntryDto":[true,true]})",
                     "OptionsSaveEntryDto: expected an object"},
        RejectedCase{"MoneyAsBool", R"({"GlobalPlayerInfoSaveEntryDto":{"MoneyEarnedAllTimeGlobal":true}})",
                     "GlobalPlayerInfoSaveEntryDto.MoneyEarnedAllTimeGlobal: expected money"},
        RejectedCase{
            "DeepMemberOfTheWrongKind",
            R"({"RoomsSaveEntryDto":{"RoomsInfo":[{"RoomItemsInfoList":[{"RoomItemSkinsList":[{},{"Owned":1}]}]}]}})",
            "RoomsSaveEntryDto.RoomsInfo[0].RoomItemsInfoList[0].RoomItemSkinsList[1].Owned: "
            "expected true or false"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The small record knows only the version and skips everything else as unknown members. A caller
// can thus learn the version of a save before choosing the type to read it with.
TEST(SaveDocumentJson, VersionReadsAloneFromAWholeDocument)
{
    auto versioned = JsonSerializerPlix::Deserialize<GameSaveVersionedDto>(
        JsonSerializerPlix::SerializeNoFormatting(FullDocument()));
    ASSERT_TRUE(versioned.has_value());
    EXPECT_EQ(versioned->SaveDataVersion, 22);
}

TEST(SaveDocumentJson, FormattedAndOneLineFormsHoldTheSameDocument)
{
    GameSaveDtoV2 document = FullDocument();
    std::string oneLine = JsonSerializerPlix::SerializeNoFormatting(document);
    std::string formatted = JsonSerializerPlix::SerializeWithFormatting(document);
    // A plain search is enough, because a line break inside a JSON string is written as an escape
    // and never as a raw newline.
    EXPECT_EQ(oneLine.find('\n'), std::string::npos);
    EXPECT_NE(formatted.find('\n'), std::string::npos);
    // Parsing removes the whitespace, the one thing in which the two forms may differ.
    EXPECT_EQ(json::parse(oneLine), json::parse(formatted));
}

} // namespace
