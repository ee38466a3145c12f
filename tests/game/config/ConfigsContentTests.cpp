// Loads the shipped documents of every world and checks that they hold together: what the game
// looks up must be there, and the curves must grow the way the economy relies on.
#include "ConfigsTestSource.h"
#include "config/BundleTextAssetSource.h"
#include "config/ConfigsManager.h"
#include "config/IntListText.h"
#include "foundation/GlobalConstants.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

using namespace ZembraClicker;

namespace
{

// One shipped world: the folder under IdlerBundles that holds its documents, and the text its
// animation names begin with. The prefix also supplies the suffix of the test names below.
struct ConfigWorld
{
    const char* bundle;
    const char* animationPrefix;
};

// GoogleTest finds this overload by argument lookup and uses it to print the parameter, so a
// failing run names its bundle instead of dumping the bytes of two pointers.
void PrintTo(const ConfigWorld& world, std::ostream* os)
{
    *os << world.bundle;
}

// Earnings times Speed, as a double. The amount goes through its decimal text because BigInt can
// hold more than a built-in integer; a double keeps about 15 digits, which is plenty for checking
// that a value more than doubles.
double IncomePerSecond(const GameItemDto& item)
{
    return std::stod(item.Earnings.ToDecimalString()) * item.Speed;
}

// Loads one world from disk for each test. The tests then query the finished manager and need no
// loading code of their own.
class ShippedConfigsTest : public ::testing::TestWithParam<ConfigWorld>
{
protected:
    // A fatal failure here keeps GoogleTest from running the test body. The tests below rely on
    // that when they dereference GetRoomItemsDto() without checking it for null.
    void SetUp() override
    {
        source = std::make_unique<BundleTextAssetSource>(std::filesystem::path(ZEMBRA_CONTENT_DIR) /
                                                         "IdlerBundles" / GetParam().bundle);
        configs = std::make_unique<ConfigsManager>(*source);
        ASSERT_TRUE(configs->IsConfigsLoaded()) << configs->LoadError().value_or("");
        ASSERT_NE(configs->GetRoomItemsDto(), nullptr);
    }

    // The capture exists before SetUp runs, so it also holds whatever is logged while the
    // documents load. Members are destroyed in reverse order, so configs goes before the source it
    // was built from.
    Engine::LogCapture log;
    std::unique_ptr<BundleTextAssetSource> source;
    std::unique_ptr<ConfigsManager> configs;
};

TEST_P(ShippedConfigsTest, LoadsWithoutAnyMessage)
{
    // Each captured entry becomes a failure of its own with its message as the text, so one run
    // lists everything the load complained about.
    for (const auto& entry : log.Entries())
        ADD_FAILURE() << entry.message;
}

TEST_P(ShippedConfigsTest, ItemLevelsAreOneToThirtyAndGrow)
{
    const auto& items = configs->GetGameItemsDto().GameItems;
    // Stops here on a wrong count, since the checks below read items by position. The quest test
    // further down uses the same 30 as its upper limit for item levels.
    ASSERT_EQ(items.size(), 30u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        const GameItemDto& item = items[i];
        SCOPED_TRACE("level " + std::to_string(i + 1));
        EXPECT_EQ(item.Level, static_cast<int>(i + 1));
        // The number is padded to two digits: level 7 of the dragon world must be named Dragon_07,
        // and level 12 Dragon_12.
        EXPECT_EQ(item.AnimationName, fmt::format("{0}{1:02}", GetParam().animationPrefix, i + 1));
        EXPECT_FALSE(item.Name.empty());
        // insert reports false in second when the name is already in the set, which is how a
        // repeated name is caught.
        EXPECT_TRUE(names.insert(item.Name).second) << "name used twice: " << item.Name;
        EXPECT_GT(item.Speed, 0.0f);
        EXPECT_GT(item.Earnings, BigInt(0));
        EXPECT_GT(item.PriceHardCurrency, 0);
        // Level 1 has no lower neighbour to compare with. The experience check also sits below
        // this line, so level 1 may give no merging experience.
        if (i == 0)
            continue;
        const GameItemDto& lower = items[i - 1];
        // Price must rise strictly, while speed may stay the same from one level to the next.
        EXPECT_GT(item.Price, lower.Price);
        EXPECT_GE(item.Speed, lower.Speed);
        // Income per second must grow by more than double, or merging two items would lose money.
        EXPECT_GT(IncomePerSecond(item), 2.0 * IncomePerSecond(lower));
        EXPECT_GE(item.PriceHardCurrency, lower.PriceHardCurrency);
        EXPECT_GE(item.ExperienceForMerging, lower.ExperienceForMerging);
        EXPECT_GT(item.ExperienceForMerging, 0);
    }
}

TEST_P(ShippedConfigsTest, EveryUpgradeLevelARoomGrantsHasACurveEntry)
{
    const auto& balance = configs->GetBalanceConfigDto();
    const RoomsConfigDto& rooms = *configs->GetRoomItemsDto();
    // The room number is used as an index, so a curve needs one entry more than the highest
    // number: a room 6 needs entries 0 to 6, which is seven.
    for (const auto& room : rooms.RoomsInfo)
    {
        // Claiming a room's stages sets the upgrade level to the room's number.
        EXPECT_LT(room.RoomId, static_cast<int>(balance.IncomeUpgradeMultipliersByLevel.size()));
        EXPECT_LT(room.RoomId, static_cast<int>(balance.SpeedUpgradeMultipliersByLevel.size()));
        EXPECT_LT(room.RoomId, static_cast<int>(balance.ShopDiscountUpgradeMultipliersByLevel.size()));
    }
    // Level 0 is the state of a new player, whose multipliers start at 1.
    EXPECT_FLOAT_EQ(configs->GetIncomeMultiplierFromUpgradeLevel(0), 1.0f);
    EXPECT_FLOAT_EQ(configs->GetSpeedMultiplierFromUpgradeLevel(0), 1.0f);
    EXPECT_FLOAT_EQ(configs->GetShopDiscountMultiplierFromUpgradeLevel(0), 1.0f);
    // Starts at 1 so that level - 1 reaches the base entry 0. Income and speed must rise strictly.
    // The discount is a factor on the price, so it must fall strictly and still stay above zero,
    // or goods would cost nothing.
    for (int level = 1; level <= GlobalConstants::RoomsCount; ++level)
    {
        SCOPED_TRACE("upgrade level " + std::to_string(level));
        EXPECT_GT(configs->GetIncomeMultiplierFromUpgradeLevel(level),
                  configs->GetIncomeMultiplierFromUpgradeLevel(level - 1));
        EXPECT_GT(configs->GetSpeedMultiplierFromUpgradeLevel(level),
                  configs->GetSpeedMultiplierFromUpgradeLevel(level - 1));
        const float discount = configs->GetShopDiscountMultiplierFromUpgradeLevel(level);
        EXPECT_LT(discount, configs->GetShopDiscountMultiplierFromUpgradeLevel(level - 1));
        EXPECT_GT(discount, 0.0f);
    }
    // A lookup outside a curve logs an error and returns a fallback, so an empty log shows that
    // the levels asked for above were really found.
    EXPECT_TRUE(log.Entries().empty());
}

TEST_P(ShippedConfigsTest, PlayerLevelsAreContiguousAndRewardBracketsCloseAtTheTop)
{
    const auto& levels = configs->GetBalanceConfigDto().UserLevelsInfo;
    ASSERT_GE(levels.size(), 6u);
    for (std::size_t i = 0; i < levels.size(); ++i)
    {
        // The position in the list must equal the level, starting with an entry for level 0.
        EXPECT_EQ(levels[i].Level, static_cast<int>(i));
        EXPECT_GT(levels[i].Experience, 0) << "level " << i;
    }
    // The level-up window shows reward levels in groups of three steps; with 3n + 1 reward levels
    // ending at the top level every reachable level falls in a group.
    auto rewarded = configs->GetLevelsWithRewards();
    // Must come before the next two checks: with an empty list size() - 1 would wrap around to a
    // huge unsigned number, and back() would be undefined.
    ASSERT_FALSE(rewarded.empty());
    // Four reward levels pass, as 4 - 1 is divisible by 3; five leave a remainder of 1 and fail.
    EXPECT_EQ((rewarded.size() - 1) % 3, 0u) << rewarded.size() << " reward levels";
    EXPECT_EQ(rewarded.back()->Level, configs->GetPlayerMaxLevel());
    // Level 1 is left out, so it may come without a money reward.
    for (int level = 2; level <= configs->GetPlayerMaxLevel(); ++level)
        EXPECT_GT(configs->GetPlayerLevelsInfoForLevel(level)->MoneyReward, BigInt(0)) << "level " << level;
}

TEST_P(ShippedConfigsTest, OfflineBracketsAscendAndPayAShare)
{
    const auto& brackets = configs->GetBalanceConfigDto().OfflineEarningsRewards;
    ASSERT_FALSE(brackets.empty());
    for (std::size_t i = 0; i < brackets.size(); ++i)
    {
        EXPECT_GT(brackets[i].RewardMultiplier, 0.0f);
        EXPECT_LE(brackets[i].RewardMultiplier, 1.0f);
        if (i > 0)
        {
            // The limits must rise strictly, because the lookup takes the bracket whose limit lies
            // above the hour; two equal limits would leave the second one unreachable. The share
            // may stay level but must not rise with a longer absence.
            EXPECT_GT(brackets[i].HourUpperLimit, brackets[i - 1].HourUpperLimit);
            EXPECT_LE(brackets[i].RewardMultiplier, brackets[i - 1].RewardMultiplier);
        }
    }
}

TEST_P(ShippedConfigsTest, RandomGenerationServesEveryHighestLevel)
{
    const auto& entries = configs->GetBalanceConfigDto().RandomGameItemGenerationInfo;
    const int itemLevels = static_cast<int>(configs->GetGameItemsDto().GameItems.size());
    // As many entries as item levels, and the loop below must find one for each level. A gap in
    // the levels therefore shows up as a null entry.
    ASSERT_EQ(static_cast<int>(entries.size()), itemLevels);
    for (int maxLevel = 1; maxLevel <= itemLevels; ++maxLevel)
    {
        SCOPED_TRACE("highest level " + std::to_string(maxLevel));
        const auto* entry = configs->GetGameItemRandomGenerationDtoForMaxGameItemLevelReached(maxLevel);
        ASSERT_NE(entry, nullptr);
        // Read as the board reads them when it draws a free item.
        const auto parsedLevels = IntListText::Parse(entry->LevelsToGenerate);
        const auto parsedWeights = IntListText::Parse(entry->Weights);
        // Either text may fail to parse, and the results are dereferenced right after this, so the
        // check has to be fatal.
        ASSERT_TRUE(parsedLevels && parsedWeights) << entry->LevelsToGenerate << " / " << entry->Weights;
        const std::vector<int>& levels = *parsedLevels;
        const std::vector<int>& weights = *parsedWeights;
        ASSERT_FALSE(levels.empty());
        // The two lists run in parallel, the weight at a position belonging to the level at the
        // same position. Single weights may be zero as long as the sum is positive, or a weighted
        // draw would have nothing to choose from.
        EXPECT_EQ(levels.size(), weights.size());
        int sum = 0;
        for (int weight : weights)
            sum += weight;
        EXPECT_GT(sum, 0);
        for (int level : levels)
        {
            EXPECT_GE(level, 1);
            // A free item never reaches the level the player is working toward.
            EXPECT_LT(level, std::max(maxLevel, 2));
        }
    }
}

TEST_P(ShippedConfigsTest, QuestsOneAndTwoAreTheDailyQuestsOpenFromTheStart)
{
    // These two ids must exist and be daily; the loop below checks the reverse, that a quest with
    // another id is an achievement.
    for (int id : {1, 2})
    {
        const QuestInfoEntryDto* quest = configs->GetQuestInfoById(id);
        ASSERT_NE(quest, nullptr) << "quest " << id;
        EXPECT_EQ(quest->QuestType, QuestType::Daily);
        EXPECT_EQ(quest->UnlockedAtLevel, 1);
    }
    for (const auto& quest : configs->GetBalanceConfigDto().QuestsInfo)
    {
        SCOPED_TRACE("quest " + std::to_string(quest.Id));
        if (quest.Id != 1 && quest.Id != 2)
        {
            EXPECT_EQ(quest.QuestType, QuestType::Achievement);
        }
        EXPECT_FALSE(quest.Text.empty());
        EXPECT_GE(quest.UnlockedAtLevel, 1);
        EXPECT_GT(quest.CompleteCriteria.CriteriaValue, 0);
        EXPECT_TRUE(quest.QuestReward.GameRewardType == GameRewardType::SoftCurrency ||
                    quest.QuestReward.GameRewardType == GameRewardType::HardCurrency);
        EXPECT_GT(quest.QuestReward.GameRewardValue, 0);
        // Only these are ever counted.
        const auto type = quest.CompleteCriteria.CriteriaType;
        EXPECT_TRUE(type == LogicCriteriaType::GameItemsMerged ||
                    type == LogicCriteriaType::RewardedAdsWatched ||
                    type == LogicCriteriaType::GameItemsOfLevelCollected);
        if (type == LogicCriteriaType::GameItemsOfLevelCollected)
        {
            // For this kind of goal the additional value is the item level to collect, so it must
            // be one of the 30 levels.
            EXPECT_GE(quest.CompleteCriteria.AdditionalCriteriaValue, 1);
            EXPECT_LE(quest.CompleteCriteria.AdditionalCriteriaValue, 30);
        }
    }
}

TEST_P(ShippedConfigsTest, AchievementChainsNeverShareAKeyAcrossGoals)
{
    // The achievements window groups by AdditionalCriteriaValue and lists only the smallest target
    // of a group, so one key must mean one kind of goal.
    std::map<int, LogicCriteriaType> typeByKey;
    for (const auto& quest : configs->GetBalanceConfigDto().QuestsInfo)
    {
        if (quest.QuestType != QuestType::Achievement)
            continue;
        // emplace leaves an existing entry alone and returns an iterator to it, so it->second is
        // the type of the first quest with this key. Two collecting quests with key 5 pass; a
        // merging quest with key 5 beside them fails. A quest that leaves the member out has key
        // 0, so that key too can serve just one kind of goal.
        auto [it, added] = typeByKey.emplace(quest.CompleteCriteria.AdditionalCriteriaValue,
                                             quest.CompleteCriteria.CriteriaType);
        EXPECT_TRUE(added || it->second == quest.CompleteCriteria.CriteriaType)
            << "key " << quest.CompleteCriteria.AdditionalCriteriaValue << " of quest " << quest.Id;
    }
}

TEST_P(ShippedConfigsTest, SixRoomsOfTenItemsWithFourSkins)
{
    const RoomsConfigDto& rooms = *configs->GetRoomItemsDto();
    ASSERT_EQ(static_cast<int>(rooms.RoomsInfo.size()), GlobalConstants::RoomsCount);
    EXPECT_GE(rooms.StartingRoomId, 1);
    EXPECT_LE(rooms.StartingRoomId, GlobalConstants::RoomsCount);
    const int itemLevels = static_cast<int>(configs->GetGameItemsDto().GameItems.size());
    for (std::size_t r = 0; r < rooms.RoomsInfo.size(); ++r)
    {
        const auto& room = rooms.RoomsInfo[r];
        SCOPED_TRACE("room " + std::to_string(room.RoomId));
        // Room and room item numbers start at 1, so they are the position plus one. Skin numbers
        // start at 0 and equal the position.
        EXPECT_EQ(room.RoomId, static_cast<int>(r + 1));
        ASSERT_EQ(room.RoomItemsInfoList.size(), 10u);
        for (std::size_t i = 0; i < room.RoomItemsInfoList.size(); ++i)
        {
            const auto& item = room.RoomItemsInfoList[i];
            EXPECT_EQ(item.RoomItemId, static_cast<int>(i + 1));
            // Positions and scales are plain float lists in the document, so their length of three
            // has to be checked here.
            EXPECT_EQ(item.Position.size(), 3u);
            ASSERT_EQ(item.RoomItemSkinsList.size(), 4u);
            for (std::size_t s = 0; s < item.RoomItemSkinsList.size(); ++s)
            {
                const auto& skin = item.RoomItemSkinsList[s];
                EXPECT_EQ(skin.SkinId, static_cast<int>(s));
                // Skin 0 is in place from the start; the rest are bought, dearer each step.
                EXPECT_EQ(skin.Owned, s == 0);
                EXPECT_EQ(skin.Selected, s == 0);
                if (s > 0)
                {
                    EXPECT_GT(skin.Price, BigInt(0));
                    EXPECT_GT(skin.Price, item.RoomItemSkinsList[s - 1].Price);
                }
            }
        }
        // One creature per claimable stage.
        ASSERT_EQ(room.RoomGameItemsInfoList.size(), 3u);
        for (const auto& creature : room.RoomGameItemsInfoList)
        {
            EXPECT_GE(creature.GameItemLevel, 1);
            EXPECT_LE(creature.GameItemLevel, itemLevels);
            EXPECT_EQ(creature.Position.size(), 3u);
            EXPECT_EQ(creature.Scale.size(), 3u);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, ShippedConfigsTest,
                         ::testing::Values(ConfigWorld{"maincontent_dragons", "Dragon_"},
                                           ConfigWorld{"maincontent_monsters", "Monster_"},
                                           ConfigWorld{"maincontent_babydragons", "BabyDragon_"}),
                         [](const auto& testInfo)
                         {
                             // Drops the trailing underscore of the prefix: "Dragon_" gives the
                             // suffix Dragon.
                             return std::string(testInfo.param.animationPrefix)
                                 .substr(0, std::string(testInfo.param.animationPrefix).size() - 1);
                         });

// The next world opens at these highest levels of the one before, so each world must have them.
TEST(ShippedConfigsWorldsTest, WorldsReachTheLevelsThatOpenTheNext)
{
    // Each row pairs a bundle with the highest item level that must exist in it. This test builds
    // its own managers because it covers several worlds in one run.
    const std::vector<std::pair<const char*, int>> unlocks = {{"maincontent_dragons", 20},
                                                              {"maincontent_monsters", 15}};
    for (const auto& [bundle, level] : unlocks)
    {
        BundleTextAssetSource folder(std::filesystem::path(ZEMBRA_CONTENT_DIR) / "IdlerBundles" / bundle);
        ConfigsManager configs(folder);
        EXPECT_NE(configs.GetGameItemConfigByLevel(level), nullptr) << bundle;
    }
}

} // namespace
