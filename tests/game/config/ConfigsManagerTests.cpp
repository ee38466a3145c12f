/*
 * Runs ConfigsManager on a small world held in memory and pins down what it reads, what its
 * lookups answer at and beyond their limits, and which messages it logs. Loading happens in the
 * manager's constructor, so a test first replaces or removes texts in the shared source, then
 * builds the manager, and clears the log when just the lookup's own messages matter. Broken
 * GameItems or Balance documents leave the configuration unloaded, whereas broken Rooms cost the
 * rooms alone. The last tests check the records themselves: copying them and writing their money
 * as JSON.
 */
#include "CaseName.h"
#include "ConfigsTestSource.h"
#include "config/ConfigJsonRules.h"
#include "config/ConfigsManager.h"
#include "foundation/JsonFieldReader.h"
#include "foundation/JsonFieldWriter.h"

#include <functional>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace ZembraClicker;
using Engine::LogLevel;
using ZembraClicker::Testing::LoggedExactly;
using ZembraClicker::Testing::MemoryTextAssetSource;

namespace
{

// A small world: three items, three-step curves, player levels 0..3, the brackets of the
// offline-earnings example, and random generation entries listed out of order.
const char* GameItemsText = R"({"GameItems": [
    {"Name": "One", "Level": 1, "Speed": 0.5, "Earnings": "10", "Price": "100", "AnimationName": "Dragon_01"},
    {"Name": "Two", "Level": 2, "Earnings": "25K", "Price": "1.5K", "PriceHardCurrency": 40},
    {"Name": "Three", "Level": 3, "Earnings": "1,234M", "Price": "12aa", "ExperienceForMerging": 7}
]})";

// Several tests depend on details of this text. The generation entries stand in the order 1, 3, 2,
// so finding by level and finding by position give different answers. Quest 1 writes its enum
// members as names and quest 305 as numbers. Experience is ten times the level, which the player
// level test uses to work out its expected values.
const char* BalanceText = R"({
  "IncomeUpgradeMultipliersByLevel": [{"Multiplier": 1.0}, {"Multiplier": 1.5}, {"Multiplier": 2.0}],
  "ShopDiscountUpgradeMultipliersByLevel": [{"Multiplier": 1.0}, {"Multiplier": 0.9}, {"Multiplier": 0.8}],
  "SpeedUpgradeMultipliersByLevel": [{"Multiplier": 1.0}, {"Multiplier": 1.2}, {"Multiplier": 1.4}],
  "UserLevelsInfo": [
    {"Level": 0, "Experience": 0},
    {"Level": 1, "Experience": 10, "MoneyReward": "0"},
    {"Level": 2, "Experience": 20, "MoneyReward": "5K", "HardCurrencyReward": 5},
    {"Level": 3, "Experience": 30, "HardCurrencyReward": 9}
  ],
  "OfflineEarningsRewards": [
    {"HourUpperLimit": 2, "RewardMultiplier": 0.5},
    {"HourUpperLimit": 8, "RewardMultiplier": 0.25},
    {"HourUpperLimit": 24, "RewardMultiplier": 0.1}
  ],
  "RandomGameItemGenerationInfo": [
    {"MaxGameItemLevelReached": 1, "LevelsToGenerate": "1", "Weights": "1"},
    {"MaxGameItemLevelReached": 3, "LevelsToGenerate": "1,2,3", "Weights": "5,3,1"},
    {"MaxGameItemLevelReached": 2, "LevelsToGenerate": "1,2", "Weights": "0,0"}
  ],
  "QuestsInfo": [
    {"Id": 1, "Text": "quest_daily_merge", "QuestType": "Daily", "UnlockedAtLevel": 1,
     "CompleteCriteria": {"CriteriaType": "GameItemsMerged", "CriteriaValue": 30},
     "QuestReward": {"GameRewardType": "HardCurrency", "GameRewardValue": 10}},
    {"Id": 305, "Text": "achievement_collect", "QuestType": 2, "UnlockedAtLevel": 4,
     "CompleteCriteria": {"CriteriaType": 5, "CriteriaValue": 2, "AdditionalCriteriaValue": 5},
     "QuestReward": {"GameRewardType": 1, "GameRewardValue": 500}}
  ],
  "SpeedTimedBonusMultiplier": 3.0,
  "IncomeTimedBonusMultiplier": 6.0,
  "GameItemPricesMultiplierOnPurchase": 1.2
})";

// The room's Name is a member the reader does not know; it must be skipped without a message.
// StartingRoomId is 2 although room 1 is the sole room listed, so loading does not check one
// against the other.
const char* RoomsText = R"({"StartingRoomId": 2, "RoomsInfo": [
  {"RoomId": 1, "Name": "ignored by the reader",
   "RoomItemsInfoList": [{"RoomItemId": 1, "Position": [1.5, -2, 0], "RoomItemSkinsList": [
      {"SkinId": 0, "Price": "0", "Owned": true, "Selected": true},
      {"SkinId": 1, "Price": "2,500K", "Owned": false, "Selected": false}]}],
   "RoomGameItemsInfoList": [{"GameItemLevel": 3, "Position": [0, 1, 0], "Scale": [0.8, 0.8, 1]}]}
]})";

// Holds a complete, valid world. A test changes the one document it is about and leaves the rest
// as they are, so a failure points at that change.
class ConfigsManagerTest : public ::testing::Test
{
protected:
    // Just fills the source. No manager is built here, because a test must be able to edit the
    // texts before they are read.
    ConfigsManagerTest()
    {
        source.Assets["GameItems.json"] = GameItemsText;
        source.Assets["Balance.json"] = BalanceText;
        source.Assets["Rooms.json"] = RoomsText;
    }

    MemoryTextAssetSource source;
    // Captures from before a manager is built, so messages logged during loading are seen too.
    Engine::LogCapture log;
};

TEST_F(ConfigsManagerTest, ReadsEveryDocumentOfTheWorld)
{
    ConfigsManager configs(source);
    ASSERT_TRUE(configs.IsConfigsLoaded());
    EXPECT_FALSE(configs.LoadError().has_value());
    // A valid world must load in silence, which also covers the unknown Name member in the rooms
    // text.
    EXPECT_TRUE(log.Entries().empty());

    const auto& items = configs.GetGameItemsDto().GameItems;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].AnimationName, "Dragon_01");
    EXPECT_FLOAT_EQ(items[0].Speed, 0.5f);
    // K multiplies by a thousand, so "25K" is 25,000.
    EXPECT_EQ(items[1].Earnings, BigInt(25000));
    // A decimal point is no decimal point in money text.
    EXPECT_EQ(items[1].Price, BigInt(15000));
    // The comma is a separator: "1,234M" is 1,234 times a million.
    EXPECT_EQ(items[2].Earnings.ToDecimalString(), "1234000000");
    // The suffix aa stands for fifteen zeros, so "12aa" is 12 followed by fifteen zeros. Comparing
    // decimal text keeps the expected number readable digit by digit.
    EXPECT_EQ(items[2].Price.ToDecimalString(), "12000000000000000");
    EXPECT_EQ(items[2].ExperienceForMerging, 7);

    EXPECT_FLOAT_EQ(configs.GetSpeedTimedBonusMultiplier(), 3.0f);
    EXPECT_FLOAT_EQ(configs.GetIncomeTimedBonusMultiplier(), 6.0f);
    EXPECT_FLOAT_EQ(configs.GetGameItemPricesMultiplierOnPurchase(), 1.2f);

    const RoomsConfigDto* rooms = configs.GetRoomItemsDto();
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(rooms->StartingRoomId, 2);
    ASSERT_EQ(rooms->RoomsInfo.size(), 1u);
    const auto& item = rooms->RoomsInfo[0].RoomItemsInfoList.at(0);
    // The document mixes 1.5 with the whole numbers -2 and 0; a float list must accept both forms.
    EXPECT_EQ(item.Position, (std::vector<float>{1.5f, -2.0f, 0.0f}));
    ASSERT_EQ(item.RoomItemSkinsList.size(), 2u);
    EXPECT_TRUE(item.RoomItemSkinsList[0].Owned);
    EXPECT_TRUE(item.RoomItemSkinsList[0].Selected);
    EXPECT_FALSE(item.RoomItemSkinsList[1].Owned);
    // Skin prices follow the same money rules: "2,500K" is 2,500 thousands.
    EXPECT_EQ(item.RoomItemSkinsList[1].Price, BigInt(2500000));
    const auto& creature = rooms->RoomsInfo[0].RoomGameItemsInfoList.at(0);
    EXPECT_EQ(creature.GameItemLevel, 3);
    EXPECT_EQ(creature.Scale, (std::vector<float>{0.8f, 0.8f, 1.0f}));
}

TEST_F(ConfigsManagerTest, EnumMembersReadAsNameOrNumber)
{
    ConfigsManager configs(source);
    const QuestInfoEntryDto* daily = configs.GetQuestInfoById(1);
    const QuestInfoEntryDto* collect = configs.GetQuestInfoById(305);
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(daily->QuestType, QuestType::Daily);
    EXPECT_EQ(daily->CompleteCriteria.CriteriaType, LogicCriteriaType::GameItemsMerged);
    // Written as names in the document. AdditionalCriteriaValue is absent there.
    EXPECT_EQ(daily->QuestReward, (GameReward{GameRewardType::HardCurrency, 10}));
    EXPECT_EQ(collect->QuestType, QuestType::Achievement);
    // Written as numbers in the document: quest type 2, criteria type 5 and reward type 1. The
    // numeric values of these enums are thus part of the document format, and renumbering a member
    // would change what existing documents mean.
    EXPECT_EQ(collect->CompleteCriteria, (LogicCriteria{LogicCriteriaType::GameItemsOfLevelCollected, 2, 5}));
    EXPECT_EQ(collect->QuestReward, (GameReward{GameRewardType::SoftCurrency, 500}));
    // An unknown id gives null, so callers have to check the result.
    EXPECT_EQ(configs.GetQuestInfoById(2), nullptr);
}

TEST_F(ConfigsManagerTest, MissingMembersKeepTheirDefaults)
{
    // An empty object is a valid record. It has no members to read, so what the checks below see
    // are the defaults of the record types.
    source.Assets["GameItems.json"] = R"({"GameItems": [{}]})";
    source.Assets["Balance.json"] = R"({"OfflineEarningsRewards": [{}], "QuestsInfo": [{}],
                                         "UserLevelsInfo": [{}, {"Level": 1}]})";
    // A document that is present but has no members counts as loaded. This differs from a missing
    // file, which for the rooms gives a null pointer.
    source.Assets["Rooms.json"] = "{}";
    ConfigsManager configs(source);
    ASSERT_TRUE(configs.IsConfigsLoaded());

    const GameItemDto& item = configs.GetGameItemsDto().GameItems.at(0);
    EXPECT_EQ(item.Name, "");
    EXPECT_EQ(item.Level, 0);
    // Some defaults are not zero: speed is 1 and the hard currency price is 500. An item that
    // leaves them out still gets usable values.
    EXPECT_FLOAT_EQ(item.Speed, 1.0f);
    EXPECT_EQ(item.Earnings, BigInt(0));
    EXPECT_EQ(item.Price, BigInt(0));
    EXPECT_EQ(item.PriceHardCurrency, 500);
    EXPECT_EQ(item.ExperienceForMerging, 0);

    // The defaults 2, 5 and 1.175 differ from the 3, 6 and 1.2 of the small world, so a mix-up
    // between the two would show.
    EXPECT_FLOAT_EQ(configs.GetSpeedTimedBonusMultiplier(), 2.0f);
    EXPECT_FLOAT_EQ(configs.GetIncomeTimedBonusMultiplier(), 5.0f);
    EXPECT_FLOAT_EQ(configs.GetGameItemPricesMultiplierOnPurchase(), 1.175f);

    const auto& balance = configs.GetBalanceConfigDto();
    EXPECT_EQ(balance.OfflineEarningsRewards.at(0).HourUpperLimit, 0);
    EXPECT_FLOAT_EQ(balance.OfflineEarningsRewards.at(0).RewardMultiplier, 0.01f);
    const QuestInfoEntryDto& quest = balance.QuestsInfo.at(0);
    // A quest without a type is accepted and reads as Unknown. An unknown type name, by contrast,
    // makes the whole document fail.
    EXPECT_EQ(quest.QuestType, QuestType::Unknown);
    EXPECT_EQ(quest.CompleteCriteria, (LogicCriteria{LogicCriteriaType::None, 0, 0}));
    EXPECT_EQ(quest.QuestReward, (GameReward{GameRewardType::Unknown, 0}));
    // A level without a money reward pays nothing rather than holding no value at all.
    EXPECT_EQ(balance.UserLevelsInfo.at(1).MoneyReward, BigInt(0));

    // Not null, since the document was read; it merely lists no rooms, and the starting room
    // defaults to 1.
    ASSERT_NE(configs.GetRoomItemsDto(), nullptr);
    EXPECT_EQ(configs.GetRoomItemsDto()->StartingRoomId, 1);
    EXPECT_TRUE(configs.GetRoomItemsDto()->RoomsInfo.empty());
}

// One level to look up among the three items of the small world, and the name of the item expected
// for it.
struct GameItemLookupCase
{
    int level;
    const char* expectedName; // nullptr: nothing found, with the error
};

void PrintTo(const GameItemLookupCase& c, std::ostream* os)
{
    *os << "level " << c.level;
}

// Combines the shared small world with a parameter; the fixture already derives from Test, so just
// the parameter interface is added.
class GameItemLookupTest : public ConfigsManagerTest, public ::testing::WithParamInterface<GameItemLookupCase>
{
};

TEST_P(GameItemLookupTest, FindsLevelsOneToCountAndRejectsTheRest)
{
    const auto& param = GetParam();
    ConfigsManager configs(source);
    // Drops what loading may have logged, so the checks below judge the lookup's messages alone.
    log.Clear();
    const GameItemDto* item = configs.GetGameItemConfigByLevel(param.level);
    if (param.expectedName == nullptr)
    {
        EXPECT_EQ(item, nullptr);
        EXPECT_TRUE(
            LoggedExactly(log, LogLevel::Error,
                          fmt::format("Trying to get GameItem config for an itemlevel({0}) that is not "
                                      "defined.(known items: 3).",
                                      param.level)));
    }
    else
    {
        // Fatal, because the next line dereferences the pointer.
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->Name, param.expectedName);
        EXPECT_TRUE(log.Entries().empty());
    }
}

// The rows stand on both sides of each limit: 0 and 4 lie just outside the levels 1 to 3.
// GoogleTest accepts just letters, digits and underscores in these names, so a text like "Level-1"
// is passed through CaseName.
INSTANTIATE_TEST_SUITE_P(Bounds, GameItemLookupTest,
                         ::testing::Values(GameItemLookupCase{-1, nullptr}, GameItemLookupCase{0, nullptr},
                                           GameItemLookupCase{1, "One"}, GameItemLookupCase{3, "Three"},
                                           GameItemLookupCase{4, nullptr}),
                         [](const ::testing::TestParamInfo<GameItemLookupCase>& row)
                         { return TestNames::CaseName("Level" + std::to_string(row.param.level)); });

// One lookup in one of the three upgrade curves, with the multiplier it must return and the error
// it must log, if any.
struct UpgradeLookupCase
{
    // A key of the lookups map in the test body. An unknown name makes at() throw, which fails the
    // test instead of skipping the row.
    const char* curve;
    int level;
    float expected;
    const char* expectedError; // nullptr: in range, nothing logged
};

void PrintTo(const UpgradeLookupCase& c, std::ostream* os)
{
    *os << c.curve << " level " << c.level;
}

class UpgradeLookupTest : public ConfigsManagerTest, public ::testing::WithParamInterface<UpgradeLookupCase>
{
};

TEST_P(UpgradeLookupTest, ReturnsTheCurveOrTheFallbackWithItsError)
{
    const auto& param = GetParam();
    ConfigsManager configs(source);
    // Without this, a message from loading would be counted against the lookup.
    log.Clear();
    // Maps a curve's name to its getter so that one test body serves three curves. The lambdas
    // hold configs by reference, so they must not outlive it.
    const std::map<std::string, std::function<float(int)>> lookups = {
        {"income", [&](int level) { return configs.GetIncomeMultiplierFromUpgradeLevel(level); }},
        {"discount", [&](int level) { return configs.GetShopDiscountMultiplierFromUpgradeLevel(level); }},
        {"speed", [&](int level) { return configs.GetSpeedMultiplierFromUpgradeLevel(level); }}};
    EXPECT_FLOAT_EQ(lookups.at(param.curve)(param.level), param.expected);
    if (param.expectedError == nullptr)
        EXPECT_TRUE(log.Entries().empty());
    else
        EXPECT_TRUE(LoggedExactly(log, LogLevel::Error, param.expectedError));
}

// A curve has three steps, so levels 0 to 2 are valid and level 3, equal to the count, is the
// first one outside. The fallback depends on the curve: income gives 1, which leaves an amount
// unchanged, while discount and speed give 0. A caller that multiplies by the result without
// looking at the range gets zero for those two.
INSTANTIATE_TEST_SUITE_P(
    Bounds, UpgradeLookupTest,
    ::testing::Values(
        UpgradeLookupCase{"income", 0, 1.0f, nullptr}, UpgradeLookupCase{"income", 2, 2.0f, nullptr},
        UpgradeLookupCase{"income", 3, 1.0f,
                          "Trying to get income upgradeLevel info(3) that is not in config. count(3);"},
        UpgradeLookupCase{"income", -1, 1.0f,
                          "Trying to get income upgradeLevel info(-1) that is not in config. count(3);"},
        UpgradeLookupCase{"discount", 1, 0.9f, nullptr},
        UpgradeLookupCase{"discount", 3, 0.0f,
                          "Trying to get discount upgradeLevel info(3) that is not in config. count(3);"},
        UpgradeLookupCase{"discount", -1, 0.0f,
                          "Trying to get discount upgradeLevel info(-1) that is not in config. count(3);"},
        UpgradeLookupCase{"speed", 2, 1.4f, nullptr},
        UpgradeLookupCase{"speed", 3, 0.0f,
                          "Trying to get speed upgradeLevel info(3) that is not in config. count(3);"},
        UpgradeLookupCase{"speed", -1, 0.0f,
                          "Trying to get speed upgradeLevel info(-1) that is not in config. count(3);"}),
    [](const ::testing::TestParamInfo<UpgradeLookupCase>& row) {
        // Curve and level together make the name unique, since the same level occurs for several
        // curves.
        return TestNames::CaseName(std::string(row.param.curve) + "Level" + std::to_string(row.param.level));
    });

// A requested player level, the level of the entry that must come back, and the message logged on
// the way.
struct PlayerLevelCase
{
    int level;
    int expectedEntry;
    // Compared just when expectedMessage is set; in the silent rows its value has no effect.
    LogLevel expectedLevel;
    const char* expectedMessage; // nullptr: nothing logged
};

void PrintTo(const PlayerLevelCase& c, std::ostream* os)
{
    *os << "level " << c.level;
}

class PlayerLevelLookupTest : public ConfigsManagerTest, public ::testing::WithParamInterface<PlayerLevelCase>
{
};

// Unlike the item lookup, this one brings a level outside the range back to the nearest valid one,
// so the caller still gets an entry.
TEST_P(PlayerLevelLookupTest, ClampsToOneAndTheMaximumWithItsMessage)
{
    const auto& param = GetParam();
    ConfigsManager configs(source);
    log.Clear();
    const UserLevelsInfoEntryDto* entry = configs.GetPlayerLevelsInfoForLevel(param.level);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Level, param.expectedEntry);
    if (param.expectedMessage == nullptr)
        EXPECT_TRUE(log.Entries().empty());
    else
        EXPECT_TRUE(LoggedExactly(log, param.expectedLevel, param.expectedMessage));

    // The second getter clamps and logs by itself, so the log is emptied again to check its
    // message separately.
    log.Clear();
    // Level 4 is brought back to 3 and so needs 30 experience, while level -5 becomes 1 and needs
    // 10.
    EXPECT_EQ(configs.GetPlayerExpRequiredForLevelUp(param.level), 10 * param.expectedEntry);
    if (param.expectedMessage != nullptr)
    {
        EXPECT_TRUE(LoggedExactly(log, param.expectedLevel, param.expectedMessage));
    }
}

// Level 0 has an entry in the document, yet asking for it gives level 1 with a warning. Going past
// the maximum is logged as an error instead.
INSTANTIATE_TEST_SUITE_P(
    Bounds, PlayerLevelLookupTest,
    ::testing::Values(PlayerLevelCase{0, 1, LogLevel::Warning,
                                      "Trying to get playerLevelsinfo for level(0) lower than 1."},
                      PlayerLevelCase{-5, 1, LogLevel::Warning,
                                      "Trying to get playerLevelsinfo for level(-5) lower than 1."},
                      PlayerLevelCase{1, 1, LogLevel::Info, nullptr},
                      PlayerLevelCase{3, 3, LogLevel::Info, nullptr},
                      PlayerLevelCase{4, 3, LogLevel::Error,
                                      "Trying to get playerLevelsinfo for level(4) larger than maximum(3)."}),
    [](const ::testing::TestParamInfo<PlayerLevelCase>& row)
    { return TestNames::CaseName("Level" + std::to_string(row.param.level)); });

TEST_F(ConfigsManagerTest, PlayerLevelCurveSummaries)
{
    ConfigsManager configs(source);
    // The top level is 3 although the list has four entries, because the list begins with level 0.
    EXPECT_EQ(configs.GetPlayerMaxLevel(), 3);
    // The requirement of the top level alone, not the sum of the levels, which would be 60.
    EXPECT_EQ(configs.GetMaxPlayerExperience(), 30);
    auto rewarded = configs.GetLevelsWithRewards();
    // Level 1 is left out because its money reward is zero and it has no hard currency. Level 3 is
    // in although it names no money: its 9 hard currency are enough.
    ASSERT_EQ(rewarded.size(), 2u);
    EXPECT_EQ(rewarded[0]->Level, 2);
    EXPECT_EQ(rewarded[0]->MoneyReward, BigInt(5000));
    EXPECT_EQ(rewarded[1]->Level, 3);
}

TEST_F(ConfigsManagerTest, PlayerLevelLookupsSurviveAnEmptyCurve)
{
    // An empty object loads as a valid document, so the manager works here with empty lists, not
    // with a failed load.
    source.Assets["Balance.json"] = "{}";
    ConfigsManager configs(source);
    // One less than the number of entries, which is -1 for none. Code that loops from level 1 up
    // to the maximum then simply does nothing.
    EXPECT_EQ(configs.GetPlayerMaxLevel(), -1);
    // The two experience getters fall back to 1 here, so dividing by them stays defined.
    EXPECT_EQ(configs.GetMaxPlayerExperience(), 1);
    // The one situation in these tests where clamping cannot help: with no entry to fall back on,
    // the result is null.
    EXPECT_EQ(configs.GetPlayerLevelsInfoForLevel(1), nullptr);
    EXPECT_EQ(configs.GetPlayerExpRequiredForLevelUp(1), 1);
    EXPECT_TRUE(configs.GetLevelsWithRewards().empty());
}

TEST_F(ConfigsManagerTest, OfflineShareFollowsTheBracketAboveTheHour)
{
    ConfigsManager configs(source);
    // The upper limit does not belong to its bracket: hour 1 is below 2 and pays 0.5, but hour 2
    // moves on to 0.25. From hour 24, the last limit, the share is 0. A negative hour lies below
    // the first limit and is paid like hour 0.
    const std::vector<std::pair<int, float>> cases = {{-1, 0.5f}, {0, 0.5f},  {1, 0.5f},
                                                      {2, 0.25f}, {7, 0.25f}, {8, 0.1f},
                                                      {23, 0.1f}, {24, 0.0f}, {49, 0.0f}};
    for (auto [hour, expected] : cases)
        EXPECT_FLOAT_EQ(configs.GetOfflineRewardPercentForHour(hour), expected) << "hour " << hour;
}

TEST_F(ConfigsManagerTest, OfflineShareIsZeroWithoutBrackets)
{
    source.Assets["Balance.json"] = "{}";
    ConfigsManager configs(source);
    // No bracket lies above any hour, so the answer is the same as past the last limit.
    for (int hour : {0, 1, 30})
        EXPECT_FLOAT_EQ(configs.GetOfflineRewardPercentForHour(hour), 0.0f) << "hour " << hour;
}

// A highest item level reached and the LevelsToGenerate text of the entry that must be chosen for
// it.
struct RandomGenerationCase
{
    int maxLevel;
    // The text identifies the entry, since it is different for each of the three entries in the
    // small world.
    const char* expectedLevels;  // nullptr: nothing
    const char* expectedWarning; // nullptr: nothing logged
};

void PrintTo(const RandomGenerationCase& c, std::ostream* os)
{
    *os << "max level " << c.maxLevel;
}

class RandomGenerationLookupTest : public ConfigsManagerTest,
                                   public ::testing::WithParamInterface<RandomGenerationCase>
{
};

TEST_P(RandomGenerationLookupTest, MatchesByLevelAndFallsBackAtTheEnds)
{
    const auto& param = GetParam();
    ConfigsManager configs(source);
    // The warnings below belong to the lookup, so anything from loading is removed first.
    log.Clear();
    const auto* entry = configs.GetGameItemRandomGenerationDtoForMaxGameItemLevelReached(param.maxLevel);
    if (param.expectedLevels == nullptr)
        EXPECT_EQ(entry, nullptr);
    else
    {
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->LevelsToGenerate, param.expectedLevels);
    }
    if (param.expectedWarning == nullptr)
        EXPECT_TRUE(log.Entries().empty());
    else
        EXPECT_TRUE(LoggedExactly(log, LogLevel::Warning, param.expectedWarning));
}

// Asking for 2 shows how the search works: the second entry in the list serves level 3, so a
// search by position would return "1,2,3". Asking for 4 falls back to the entry for level 2
// because that one stands last, which makes the order in the document matter for levels past the
// end.
INSTANTIATE_TEST_SUITE_P(
    Bounds, RandomGenerationLookupTest,
    ::testing::Values(
        RandomGenerationCase{0, "1",
                             "Trying to get wrong informations from config. Requested GameItem random "
                             "generation level is too low: 0"},
        RandomGenerationCase{-3, "1",
                             "Trying to get wrong informations from config. Requested GameItem random "
                             "generation level is too low: -3"},
        // The entry is found by its MaxGameItemLevelReached, not by its position.
        RandomGenerationCase{2, "1,2", nullptr}, RandomGenerationCase{3, "1,2,3", nullptr},
        // Past the list: the last entry in the list, whatever level it serves.
        RandomGenerationCase{4, "1,2",
                             "Trying to get wrong informations from config. Requested GameItem random "
                             "generation level is too high: 4"}),
    [](const ::testing::TestParamInfo<RandomGenerationCase>& row)
    { return TestNames::CaseName("MaxLevel" + std::to_string(row.param.maxLevel)); });

// The fallbacks at both ends take an entry from the list, so an empty list has to be caught before
// either of them applies.
TEST_F(ConfigsManagerTest, RandomGenerationWithoutEntriesGivesNothing)
{
    source.Assets["Balance.json"] = R"({"RandomGameItemGenerationInfo": []})";
    ConfigsManager configs(source);
    EXPECT_EQ(configs.GetGameItemRandomGenerationDtoForMaxGameItemLevelReached(0), nullptr);
    EXPECT_EQ(configs.GetGameItemRandomGenerationDtoForMaxGameItemLevelReached(1), nullptr);
}

TEST_F(ConfigsManagerTest, RandomGenerationWithAGapInLevelsGivesNothingForTheGap)
{
    // The levels served are 1 and 3. Level 2 is neither below the first level nor beyond the two
    // entries, so no fallback applies and the gap gives null. A caller must therefore check the
    // result even for a level within the range.
    source.Assets["Balance.json"] = R"({"RandomGameItemGenerationInfo": [
        {"MaxGameItemLevelReached": 1, "LevelsToGenerate": "1"},
        {"MaxGameItemLevelReached": 3, "LevelsToGenerate": "2"}]})";
    ConfigsManager configs(source);
    EXPECT_EQ(configs.GetGameItemRandomGenerationDtoForMaxGameItemLevelReached(2), nullptr);
}

// ---- Documents that cannot be used ----

struct BrokenDocumentCase
{
    // Also used as the test name, so it must be unique among the rows and free of spaces.
    const char* name;
    const char* file;
    // Optional, so that a missing file and a file with blank text can be told apart.
    std::optional<std::string> text; // nothing: the bundle lacks the file
    // Just a fragment, which keeps the rows independent of the wording that a JSON parser adds to
    // its own errors.
    const char* expectedError;       // a fragment of the logged error
};

void PrintTo(const BrokenDocumentCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenRequiredDocumentTest : public ConfigsManagerTest,
                                   public ::testing::WithParamInterface<BrokenDocumentCase>
{
};

// One required document is broken while the others stay valid, so the checks below also show what
// happens to a document that could have been read.
TEST_P(BrokenRequiredDocumentTest, IsReportedAndLeavesTheConfigurationUnloaded)
{
    const auto& param = GetParam();
    // Erasing the entry, rather than storing blank text, makes the source answer as if the bundle
    // lacked the file.
    if (param.text)
        source.Assets[param.file] = *param.text;
    else
        source.Assets.erase(param.file);
    ConfigsManager configs(source);

    EXPECT_FALSE(configs.IsConfigsLoaded());
    // Fatal, because the text is dereferenced on the next line.
    ASSERT_TRUE(configs.LoadError().has_value());
    EXPECT_NE(configs.LoadError()->find(param.expectedError), std::string::npos) << *configs.LoadError();
    // The same reason must reach both readers: the caller through LoadError and the log as an
    // error.
    EXPECT_TRUE(log.Contains(LogLevel::Error, param.expectedError));
    // Nothing half-read is kept, so lookups answer as for an empty world.
    EXPECT_TRUE(configs.GetGameItemsDto().GameItems.empty());
    // Items and quests come from different documents, and both must be empty whichever one was
    // broken. A valid GameItems document is therefore dropped when Balance fails, and the other
    // way round.
    EXPECT_TRUE(configs.GetBalanceConfigDto().QuestsInfo.empty());
    EXPECT_EQ(configs.GetGameItemConfigByLevel(1), nullptr);
    EXPECT_EQ(configs.GetQuestInfoById(1), nullptr);
}

// Paths in the errors count from 0: GameItems[1].Speed is the second item, and the first one
// passes although it has no speed. Money must be text, so the bare number 100 is refused. The
// experience of 3,000,000,000 exceeds the 32-bit maximum of 2,147,483,647 and is reported instead
// of wrapping around. The repeated quest id 7 has an 8 between its two uses, so comparing
// neighbours would not find it.
INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenRequiredDocumentTest,
    ::testing::Values(
        BrokenDocumentCase{"GameItemsMissing", "GameItems.json", std::nullopt,
                           "Can't find a config file for GameItems."},
        BrokenDocumentCase{"GameItemsBlank", "GameItems.json", " \n",
                           "Can't find a config file for GameItems."},
        BrokenDocumentCase{"BalanceMissing", "Balance.json", std::nullopt,
                           "Can't find a config file for Balance."},
        BrokenDocumentCase{"GameItemsNotJson", "GameItems.json", R"({"GameItems": [)",
                           "Config file GameItems.json is malformed"},
        BrokenDocumentCase{"BalanceNotAnObject", "Balance.json", "[1, 2]",
                           "Config file Balance.json is malformed: document: expected an object"},
        BrokenDocumentCase{"SpeedIsText", "GameItems.json",
                           R"({"GameItems": [{"Level": 1}, {"Speed": "fast"}]})",
                           "GameItems[1].Speed: expected a number"},
        BrokenDocumentCase{"PriceIsANumber", "GameItems.json", R"({"GameItems": [{"Price": 100}]})",
                           "GameItems[0].Price: expected a money amount"},
        BrokenDocumentCase{"ListIsAnObject", "Balance.json", R"({"QuestsInfo": {"Id": 1}})",
                           "QuestsInfo: expected an array"},
        BrokenDocumentCase{"UnknownEnumName", "Balance.json",
                           R"({"QuestsInfo": [{"Id": 1, "QuestType": "Weekly"}]})",
                           "QuestsInfo[0].QuestType: expected a member name of its enum"},
        BrokenDocumentCase{"NestedMemberWrongType", "Balance.json",
                           R"({"QuestsInfo": [{"Id": 1, "CompleteCriteria": {"CriteriaValue": 2.5}}]})",
                           "QuestsInfo[0].CompleteCriteria.CriteriaValue: expected an integer"},
        BrokenDocumentCase{"IntegerTooLarge", "Balance.json",
                           R"({"UserLevelsInfo": [{"Experience": 3000000000}]})",
                           "UserLevelsInfo[0].Experience: expected an integer that fits 32 bits"},
        BrokenDocumentCase{"DuplicateQuestId", "Balance.json",
                           R"({"QuestsInfo": [{"Id": 7}, {"Id": 8}, {"Id": 7}]})",
                           "Quest id 7 is defined more than once in Balance.json."}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The file is the same for each row, so unlike the case type above this one needs no file name.
struct BrokenRoomsCase
{
    const char* name;
    std::optional<std::string> text;
    const char* expectedError;
};

void PrintTo(const BrokenRoomsCase& c, std::ostream* os)
{
    *os << c.name;
}

class BrokenRoomsDocumentTest : public ConfigsManagerTest,
                                public ::testing::WithParamInterface<BrokenRoomsCase>
{
};

// The counterpart to the test above: the same kinds of damage, but in a document the game can run
// without.
TEST_P(BrokenRoomsDocumentTest, IsLoggedAndTheGameGoesOnWithoutRooms)
{
    const auto& param = GetParam();
    if (param.text)
        source.Assets["Rooms.json"] = *param.text;
    else
        source.Assets.erase("Rooms.json");
    ConfigsManager configs(source);

    // The load counts as successful and LoadError stays empty, so the log and the null pointer are
    // the signs that rooms are missing.
    EXPECT_TRUE(configs.IsConfigsLoaded());
    EXPECT_FALSE(configs.LoadError().has_value());
    // Code that uses rooms has to check for null even after a successful load.
    EXPECT_EQ(configs.GetRoomItemsDto(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, param.expectedError));
    // The other documents are kept, so an item lookup still works.
    ASSERT_NE(configs.GetGameItemConfigByLevel(1), nullptr);
}

// The messages for a missing document call it RoomItems, while those for malformed content name
// the file Rooms.json. The last row checks that the path is carried through three nested lists
// down to the wrong member.
INSTANTIATE_TEST_SUITE_P(
    Documents, BrokenRoomsDocumentTest,
    ::testing::Values(
        BrokenRoomsCase{"Missing", std::nullopt, "Can't find a config file for RoomItems."},
        BrokenRoomsCase{"Empty", "", "Can't find a config file for RoomItems."},
        BrokenRoomsCase{"NotJson", "{\"RoomsInfo\": [", "Config file Rooms.json is malformed"},
        BrokenRoomsCase{
            "SkinOwnedIsText",
            R"({"RoomsInfo": [{"RoomItemsInfoList": [{"RoomItemSkinsList": [{"Owned": "yes"}]}]}]})",
            "RoomsInfo[0].RoomItemsInfoList[0].RoomItemSkinsList[0].Owned: expected true or false"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- Records as values ----

TEST(ConfigRecordTest, CopiesOwnTheirMoney)
{
    GameItemDto original;
    original.Price = BigInt(100);
    original.Earnings = BigInt(7);
    // Copy construction. If the copy shared its digits with the original, the changes made in
    // place below would turn the original's price into 300.
    GameItemDto copy = original;
    copy.Price.Multiply(3);
    copy.Earnings.Add(BigInt(1));
    EXPECT_EQ(original.Price, BigInt(100));
    EXPECT_EQ(original.Earnings, BigInt(7));
    EXPECT_EQ(copy.Price, BigInt(300));

    RoomItemSkinInfoConfigDto skin;
    skin.Price = BigInt(50);
    RoomItemSkinInfoConfigDto skinCopy;
    // Copy assignment is a separate operation from the copy construction above, so it is tested on
    // its own.
    skinCopy = skin;
    skinCopy.Price.Multiply(2);
    EXPECT_EQ(skin.Price, BigInt(50));
}

TEST(ConfigRecordTest, SkinRoundTripsThroughJsonWithoutLosingMoney)
{
    RoomItemSkinInfoConfigDto skin;
    skin.SkinId = 3;
    // Has 21 digits, more than a 64-bit integer or a double can hold exactly, so a detour through
    // a JSON number would lose some of them.
    skin.Price = BigInt::Parse("123456789012345678901");
    skin.Owned = true;
    skin.Selected = false;
    // Writer and reader share one set of rules; the round trip fails if the form one of them uses
    // for money is not understood by the other.
    const nlohmann::json json = JsonFieldWriter<ConfigJsonRules>::Write(skin);
    RoomItemSkinInfoConfigDto back;
    JsonFieldReader<ConfigJsonRules>::Read(json, back, "");
    EXPECT_EQ(back.SkinId, 3);
    EXPECT_EQ(back.Price, skin.Price);
    // Differs from Selected, so two flags swapped on the way would be noticed.
    EXPECT_TRUE(back.Owned);
    EXPECT_FALSE(back.Selected);
}

TEST(ConfigRecordTest, MoneyIsWrittenInTheTextFormWhenThatIsExact)
{
    // Whole groups of three zeros become a suffix, while up to six digits stay in front of it:
    // 25,000,000 is written as "25,000K". Shortening 1,234,567 to thousands would lose the 567, so
    // it is written as plain digits. The last row has eighteen zeros after 120; fifteen go into aa
    // and three remain in "120,000".
    const std::vector<std::pair<std::string, std::string>> cases = {{"0", "0"},
                                                                    {"999", "999"},
                                                                    {"1500", "1,500"},
                                                                    {"25000000", "25,000K"},
                                                                    {"1234567", "1234567"},
                                                                    {"120000000000000000000", "120,000aa"}};
    for (const auto& [digits, written] : cases)
        EXPECT_EQ(ConfigJsonRules::Write(BigInt::Parse(digits)).get<std::string>(), written) << digits;
}

} // namespace
