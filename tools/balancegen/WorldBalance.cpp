/*
 * Turns a few growth constants and per-world name tables into the game item, balance and room
 * documents. The curves are closed formulas over a level, kept as doubles; the Make methods
 * evaluate them level by level and pass money through RoundMoney only when a record is filled.
 * Some curves feed others: item earnings divide income by speed, level rewards read the price
 * curve through OfferedLevel, and skin prices read the income curve. An object holds nothing but
 * its copy of the world's parameters, so its methods can run in any order and give the same result
 * each time.
 */
#include "WorldBalance.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <stdexcept>

namespace ZembraClicker::BalanceGen
{

namespace
{
// ---- Tunables (reasoning in docs/balance.md) ----
constexpr double SpeedAtLevel1 = 0.25; // laps per second before the 1.5 speed factor
constexpr double SpeedAtTopLevel = 0.5;
constexpr double IncomeAtLevel1 = 1.0; // base money per second of one level-1 item
constexpr double PriceAtLevel1 = 100.0;
// The last level on the steep early price curve. Levels above it multiply the knee's price by the
// late growth, so the two parts join without a jump.
constexpr int PriceKneeLevel = 14;
// The base amount only: HardCurrencyRewardForLevel adds one per ten levels and triples every fifth
// level.
constexpr int LevelUpGems = 2;
// Multiplies the world's own income growth, so a price step past the knee for Dragons is 2.2 *
// 1.25 = 2.75, against 3.15 before it.
constexpr double LatePriceGrowthOverIncome = 1.25;
// Not part of the Price curve. MakeBalance only passes it on in the document.
constexpr float PriceGrowthOnPurchase = 1.175f;

// The values follow the member order of WorldParameters. A missing item or room name still
// compiles and leaves an empty string at the end of its array, so count 30 and 6 when editing. The
// views point at literals, so copies of an entry stay valid.
const std::array<WorldParameters, 3> Worlds = {{
    {GameEnvironment::Dragons,
     "maincontent_dragons",
     "Dragon_",
     {"Ember Hatchling", "Cinder Whelp",    "Flicker Wyrmling", "Spark Drake",      "Ash Glider",
      "Flame Wing",      "Blaze Runner",    "Copper Wyvern",    "Amber Drake",      "Ruby Scale",
      "Garnet Flyer",    "Cliff Warden",    "Ironhorn Drake",   "Storm Wyvern",     "Thunder Drake",
      "Emerald Serpent", "Jade Wingmaster", "Obsidian Guard",   "Magma Lord",       "Sunfire Wyrm",
      "Crystal Drake",   "Sapphire Regent", "Tempest Dragon",   "Volcano King",     "Gilded Elder",
      "Astral Wyrm",     "Eclipse Dragon",  "Celestial Drake",  "Dawnfire Emperor", "Eternal Dragon"},
     {"Hatchery Cave", "Treasure Hall", "Forge", "Sky Library", "Throne Room", "Crystal Summit"},
     2.2,
     3.15},
    {GameEnvironment::Monsters,
     "maincontent_monsters",
     "Monster_",
     {"Blobling",      "Goo Puff",       "Squeaky Imp",    "Fuzzball",      "Jelly Gremlin",
      "Moss Goblin",   "Bat Sprite",     "Grinning Gourd", "Wobble Yeti",   "Slime Knight",
      "Spooky Puff",   "Teal Troll",     "Lime Ogre",      "Crypt Crawler", "Moon Howler",
      "Candle Ghoul",  "Swamp Titan",    "Purple Cyclops", "Night Jester",  "Grave Golem",
      "Neon Kraken",   "Shadow Beast",   "Mire King",      "Hex Colossus",  "Nightmare Baron",
      "Phantom Giant", "Chaos Behemoth", "Void Leviathan", "Dread Monarch", "Monster Overlord"},
     {"Creepy Attic", "Haunted Kitchen", "Potion Lab", "Moonlit Garden", "Crypt Parlour",
      "Midnight Ballroom"},
     2.25,
     3.22},
    {GameEnvironment::BabyDragons,
     "maincontent_babydragons",
     "BabyDragon_",
     {"Eggshell Peeper",   "Peach Nibbler",     "Mint Puff",      "Lavender Snoozer", "Cloud Hopper",
      "Bubble Wing",       "Cuddle Drake",      "Sugar Whelp",    "Dandelion Glider", "Pillow Wyrm",
      "Cotton Flapper",    "Marshmallow Drake", "Lullaby Dragon", "Rainbow Tot",      "Honey Hatchling",
      "Starlight Nibbler", "Sprinkle Wyvern",   "Pastel Prince",  "Moonbeam Baby",    "Dreamy Drake",
      "Blossom Dragon",    "Giggle Wyrm",       "Velvet Flyer",   "Sunny Cub",        "Twinkle Dragon",
      "Pudding Knight",    "Snuggle Sovereign", "Aurora Baby",    "Cradle Guardian",  "Sweetheart Dragon"},
     {"Nursery", "Playroom", "Bath Time", "Cloud Garden", "Story Nook", "Starlight Bedroom"},
     2.3,
     3.29},
}};

// Room items, the same ten roles in every world's rooms; the art gives each world its own look.
const std::array<std::array<std::string_view, 10>, 6> RoomItemNames = {{
    {"Nest", "Rug", "Torch", "Shelf", "Banner", "Plant", "Window", "Table", "Clock", "Basket"},
    {"Chest", "Carpet", "Chandelier", "Cabinet", "Portrait", "Vase", "Arch Window", "Pedestal", "Mirror",
     "Coin Pile"},
    {"Anvil", "Mat", "Lantern", "Tool Rack", "Shield", "Barrel", "Chimney", "Workbench", "Gear Clock",
     "Crate"},
    {"Armchair", "Round Rug", "Reading Lamp", "Bookcase", "Map", "Globe", "Round Window", "Desk", "Telescope",
     "Scroll Pile"},
    {"Throne", "Red Carpet", "Candelabra", "Wardrobe", "Tapestry", "Statue", "Stained Window",
     "Banquet Table", "Crown Case", "Cushion"},
    {"Crystal Bed", "Star Rug", "Orb Lamp", "Gem Shelf", "Star Chart", "Crystal Tree", "Sky Window", "Altar",
     "Hourglass", "Pillow Pile"},
}};

// Where the ten items stand, in world units (100 design pixels), origin at the room's centre.
// The hanging lamp (ninth) keeps to the left corner: the room's money label sits under the title
// in the middle of the wall, and on a 9:16 screen it would cover the lamp's cord and shade.
const std::array<std::array<float, 3>, 10> RoomItemPositions = {{
    {-2.9f, -4.4f, 0.0f},
    {0.0f, -6.6f, 0.0f},
    {3.6f, -1.8f, 0.0f},
    {-3.7f, 1.4f, 0.0f},
    {0.0f, 4.4f, 0.0f},
    {3.9f, -5.4f, 0.0f},
    {3.1f, 3.6f, 0.0f},
    {0.6f, -3.4f, 0.0f},
    {-3.75f, 6.5f, 0.0f},
    {-4.0f, -7.0f, 0.0f},
}};

// The creatures that appear as a room's three quest stages are claimed.
const std::array<std::array<float, 3>, 3> RoomCreaturePositions = {{
    {-2.3f, -1.2f, 0.0f},
    {2.2f, -0.6f, 0.0f},
    {0.2f, 1.6f, 0.0f},
}};

const WorldParameters& ParametersOf(GameEnvironment environment)
{
    // The lookup goes by the Environment member, so the order of the table doesn't matter.
    for (const auto& world : Worlds)
        if (world.Environment == environment)
            return world;
    throw std::invalid_argument("unknown world");
}

// The level the main-screen buy button offers at a highest level m.
int OfferedLevel(int m)
{
    // The offset grows at 8, 10 and 12, so the offer pauses there instead of dropping: 7 and 8
    // both give 3, 9 and 10 give 4, 11 and 12 give 5. From then on it rises one for one, up to 23
    // at level 30.
    const int offered = m <= 7 ? m - 4 : m <= 9 ? m - 5 : m <= 11 ? m - 6 : m - 7;
    return std::max(1, m <= 5 ? 1 : offered);
}

double Round3(double value)
{
    // Speed(2) is 0.25 + 0.25 / 29 = 0.25862, which becomes 0.259.
    return std::round(value * 1000.0) / 1000.0;
}
} // namespace

// Copies the table entry. An environment with no entry makes the constructor throw.
WorldBalance::WorldBalance(GameEnvironment environment) : _parameters(ParametersOf(environment)) {}

BigInt WorldBalance::RoundMoney(double value)
{
    // A positive amount under 1 becomes 1, so rounding never turns a small price or reward into
    // nothing. Returning here also keeps zero and negative values away from log10.
    if (value < 1.0)
        return BigInt(value <= 0.0 ? 0 : 1);
    const int exponent = static_cast<int>(std::floor(std::log10(value)));
    // Below 1000 a whole number already has at most three digits, so rounding to the nearest
    // integer is enough.
    if (exponent < 3)
        return BigInt(static_cast<int>(std::llround(value)));
    // Scales the value down to its three leading digits. For 12345 the exponent is 4, so 123.45
    // rounds to 123 and two zeros follow: 12300. When rounding carries, as in 9996, the mantissa
    // is 1000 and one zero still gives the right 10000.
    const double mantissa = std::round(value / std::pow(10.0, exponent - 2));
    // The zeros are added as text because the high levels outgrow 64-bit integers, and multiplying
    // back as a double would bring stray low digits.
    std::string digits = fmt::format("{}", static_cast<long long>(mantissa)) +
                         std::string(static_cast<std::size_t>(exponent - 2), '0');
    return BigInt::Parse(digits);
}

double WorldBalance::Speed(int level)
{
    // Linear from 0.25 at level 1 to 0.5 at level 30. The double factor comes before the division,
    // so the level fraction isn't cut to an integer.
    return Round3(SpeedAtLevel1 + (SpeedAtTopLevel - SpeedAtLevel1) * (level - 1) / (ItemLevels - 1));
}

double WorldBalance::IncomePerSecond(int level) const
{
    // Level 1 has exponent 0 and earns exactly the base; Dragons level 3 earns 2.2 squared, 4.84.
    return IncomeAtLevel1 * std::pow(_parameters.IncomeGrowthPerLevel, level - 1);
}

double WorldBalance::Price(int level) const
{
    // Past the knee prices grow only a little faster than income, so the buy button (seven levels
    // under the best) stays within a minute or so of the board's income up to the top level.
    const int early = std::min(level, PriceKneeLevel) - 1;
    // Counts only the steps past the knee, while the early exponent stops at 13. Level 14 has 13
    // early steps and no late ones; level 16 has 13 and 2. For Dragons the price-to-income ratio
    // grows about 1.43 times a level before the knee and 1.25 times after it.
    const int late = std::max(0, level - PriceKneeLevel);
    return PriceAtLevel1 * std::pow(_parameters.PriceGrowthPerLevel, early) *
           std::pow(_parameters.IncomeGrowthPerLevel * LatePriceGrowthOverIncome, late);
}

int WorldBalance::PriceHardCurrency(int level)
{
    const double gems = 15.0 * std::pow(1.15, level - 1);
    // Rounds to the nearest multiple of 5, so low neighbours can cost the same: level 1 is 15,
    // level 2 is 17.25 and drops to 15, level 3 is 19.84 and becomes 20.
    return static_cast<int>(std::lround(gems / 5.0)) * 5;
}

int WorldBalance::ExperienceForMerging(int level)
{
    if (level < 2)
        return 0;
    // Gives 2, 3, 4 and 6 for levels 2 to 5. With the present factors the lower bound of 1 has no
    // effect; it matters only if they are tuned down.
    return std::max(1, static_cast<int>(std::lround(2.0 * std::pow(1.42, level - 2))));
}

int WorldBalance::ExperienceToNextLevel(int playerLevel)
{
    // Gives 8, 10 and 13 for levels 1 to 3. The formula starts at level 1, so MakeBalance raises
    // level 0 to 1 before calling.
    return static_cast<int>(std::lround(8.0 * std::pow(1.27, playerLevel - 1)));
}

int WorldBalance::HardCurrencyRewardForLevel(int playerLevel)
{
    if (playerLevel < 2)
        return 0;
    // Gems buy time warps (four hours of income for 45): a handful a world, not one a level.
    const int base = LevelUpGems + playerLevel / 10;
    // The division by ten above drops the remainder: level 7 gives 2, level 10 gives 3 * 3 = 9 and
    // level 50 gives 7 * 3 = 21.
    return playerLevel % 5 == 0 ? base * 3 : base;
}

double WorldBalance::MoneyRewardForLevel(int playerLevel) const
{
    if (playerLevel < 2)
        return 0.0;
    // About two purchases at the buy button for the item level a player of this level usually has.
    const int itemLevel = std::clamp(static_cast<int>(std::lround(0.62 * playerLevel + 1.0)), 1, ItemLevels);
    // For player level 10 the estimate is 7.2, so item level 7, whose offer is level 3. For
    // Dragons that is 2 * 992.25 = 1984.5, shipped as 1980. From player level 46 the clamp holds
    // the estimate at 30.
    return 2.0 * Price(OfferedLevel(itemLevel));
}

double WorldBalance::SkinPrice(int roomId, int roomItemId, int skinId) const
{
    // Skin tier j of room r is meant for the time the player's highest item level is about
    // 3 + 4(r - 1) + 2(j - 1); one skin costs about a minute and a half of the board's income then
    // (a board earns about 1.95 times its top item's base income), dearer along the room.
    const int level = std::min(ItemLevels, 3 + 4 * (roomId - 1) + 2 * (skinId - 1));
    // The first item's first paid skin in Dragons room 1 uses level 3: 90 * 1.95 * 4.84 is about
    // 849. The tenth item of the same tier costs 1.9 times that.
    return 90.0 * 1.95 * IncomePerSecond(level) * (1.0 + 0.1 * (roomItemId - 1));
}

GameItemsDto WorldBalance::MakeGameItems() const
{
    GameItemsDto document;
    // Records are added in level order, so level n sits at index n - 1.
    for (int level = 1; level <= ItemLevels; ++level)
    {
        GameItemDto item;
        item.Name = std::string(_parameters.ItemNames[static_cast<std::size_t>(level - 1)]);
        item.Level = level;
        item.Speed = static_cast<float>(Speed(level));
        // Earnings are per lap: income per second divided by laps per second, which is 1 / 0.25 =
        // 4 at level 1. Speed is the same rounded figure that is shipped, so a change to the speed
        // curve changes earnings but keeps income per second, apart from rounding.
        item.Earnings = RoundMoney(IncomePerSecond(level) / Speed(level));
        // Two digits with a leading zero, as in Dragon_01.
        item.AnimationName = fmt::format("{0}{1:02}", _parameters.AnimationPrefix, level);
        item.Price = RoundMoney(Price(level));
        item.PriceHardCurrency = PriceHardCurrency(level);
        item.ExperienceForMerging = ExperienceForMerging(level);
        document.GameItems.push_back(std::move(item));
    }
    return document;
}

BalanceConfigDto WorldBalance::MakeBalance() const
{
    BalanceConfigDto document;
    // Level 0 is "no upgrade"; rooms 1..6 grant levels 1..6.
    for (float multiplier : {1.0f, 1.25f, 1.5f, 2.0f, 2.5f, 3.0f, 4.0f})
        document.IncomeUpgradeMultipliersByLevel.push_back({multiplier});
    // This list and the discount list below are indexed by upgrade level too, so all three need
    // the same number of entries.
    for (float multiplier : {1.0f, 1.1f, 1.2f, 1.35f, 1.5f, 1.7f, 2.0f})
        document.SpeedUpgradeMultipliersByLevel.push_back({multiplier});
    for (float multiplier : {1.0f, 0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f})
        document.ShopDiscountUpgradeMultipliersByLevel.push_back({multiplier});

    // Starts at 0 so that an entry's index equals its level. Levels 0 and 1 carry no rewards,
    // since both reward functions return 0 below 2.
    for (int playerLevel = 0; playerLevel <= PlayerMaxLevel; ++playerLevel)
    {
        UserLevelsInfoEntryDto entry;
        entry.Level = playerLevel;
        // Level 0 repeats the requirement of level 1, which is 8.
        entry.Experience = ExperienceToNextLevel(std::max(playerLevel, 1));
        entry.MoneyReward = RoundMoney(MoneyRewardForLevel(playerLevel));
        entry.HardCurrencyReward = HardCurrencyRewardForLevel(playerLevel);
        document.UserLevelsInfo.push_back(std::move(entry));
    }

    // The list type is spelled out because auto can't deduce one from nested braces.
    for (auto [limit, share] : std::initializer_list<std::pair<int, float>>{
             {2, 0.4f}, {4, 0.3f}, {8, 0.2f}, {12, 0.12f}, {24, 0.08f}, {48, 0.04f}})
        document.OfflineEarningsRewards.push_back({limit, share});

    for (int maxLevel = 1; maxLevel <= ItemLevels; ++maxLevel)
    {
        RandomGameItemGenerationEntryDto entry;
        entry.MaxGameItemLevelReached = maxLevel;
        // Free items come at the buy button's level and the two below it, mostly the lower ones:
        // a welcome top-up, never a shortcut.
        const int top = OfferedLevel(maxLevel);
        std::vector<int> levels;
        // The lower bound shortens the list at the start: an offer of 1 gives only level 1, an
        // offer of 2 gives 1 and 2, and an offer of 5 gives 3, 4 and 5.
        for (int level = std::max(1, top - 2); level <= top; ++level)
            levels.push_back(level);
        // One row for each possible list length, lowest level first; each row adds up to 100.
        static constexpr std::array<std::array<int, 3>, 3> WeightsByCount = {
            {{100, 0, 0}, {70, 30, 0}, {50, 35, 15}}};
        // The list holds at least the offered level and at most three levels, so the index stays
        // between 0 and 2. Widening the range above needs another row here.
        const auto& weights = WeightsByCount[levels.size() - 1];
        std::string levelsText;
        std::string weightsText;
        for (std::size_t i = 0; i < levels.size(); ++i)
        {
            // The two strings run in parallel, weight i belonging to level i. At a highest level
            // of 30 they are 21,22,23 and 50,35,15.
            levelsText += fmt::format("{0}{1}", i ? "," : "", levels[i]);
            weightsText += fmt::format("{0}{1}", i ? "," : "", weights[i]);
        }
        entry.LevelsToGenerate = levelsText;
        entry.Weights = weightsText;
        document.RandomGameItemGenerationInfo.push_back(entry);
    }

    // Appends one quest to the document. Ids are given by hand in separate ranges: dailies 1 and
    // 2, merges from 101, ads from 201, collections at 300 plus the item level. A longer chain
    // must stay inside its range.
    auto quest = [&](int id, std::string_view text, QuestType type, int unlockedAt,
                     LogicCriteriaType criteria, int target, int qualifier, int gems)
    {
        QuestInfoEntryDto entry;
        entry.Id = id;
        entry.Text = std::string(text);
        entry.QuestType = type;
        entry.UnlockedAtLevel = unlockedAt;
        entry.CompleteCriteria = {criteria, target, qualifier};
        entry.QuestReward = {GameRewardType::HardCurrency, gems};
        document.QuestsInfo.push_back(entry);
    };
    quest(1, "quest_daily_merge", QuestType::Daily, 1, LogicCriteriaType::GameItemsMerged, 30, 0, 10);
    quest(2, "quest_daily_ads", QuestType::Daily, 1, LogicCriteriaType::RewardedAdsWatched, 3, 0, 10);
    // Achievement chains are keyed by AdditionalCriteriaValue: 0 for merges, 100 for ads, the
    // item level for the collection goals.
    const std::array<std::pair<int, int>, 7> merges = {
        {{10, 5}, {50, 10}, {150, 15}, {500, 25}, {1500, 40}, {5000, 60}, {15000, 100}}};
    for (std::size_t i = 0; i < merges.size(); ++i)
        quest(101 + static_cast<int>(i), "achievement_merge", QuestType::Achievement, 1,
              LogicCriteriaType::GameItemsMerged, merges[i].first, 0, merges[i].second);
    const std::array<std::pair<int, int>, 4> ads = {{{3, 5}, {10, 10}, {30, 20}, {100, 40}}};
    for (std::size_t i = 0; i < ads.size(); ++i)
        quest(201 + static_cast<int>(i), "achievement_ads", QuestType::Achievement, 3,
              LogicCriteriaType::RewardedAdsWatched, ads[i].first, 100, ads[i].second);
    for (int level : {3, 5, 7, 10, 12, 15, 18, 20, 22, 25, 27, 30})
    {
        // High levels ask for fewer copies: three up to level 7, two up to 15, then one. The gem
        // reward still rises, from 11 at level 3 to 65 at level 30.
        const int target = level <= 7 ? 3 : level <= 15 ? 2 : 1;
        quest(300 + level, "achievement_collect", QuestType::Achievement, level - 1,
              LogicCriteriaType::GameItemsOfLevelCollected, target, level, 5 + 2 * level);
    }

    document.SpeedTimedBonusMultiplier = 2.0f;
    document.IncomeTimedBonusMultiplier = 5.0f;
    document.GameItemPricesMultiplierOnPurchase = PriceGrowthOnPurchase;
    return document;
}

RoomsConfigDto WorldBalance::MakeRooms() const
{
    RoomsConfigDto document;
    document.StartingRoomId = 1;
    // The room count is tied to the six names in WorldParameters and the six rows of
    // RoomItemNames, which MakeRoomsJson indexes by room.
    for (int roomId = 1; roomId <= 6; ++roomId)
    {
        RoomInfoConfigDto room;
        room.RoomId = roomId;
        for (int itemId = 1; itemId <= RoomItemsPerRoom; ++itemId)
        {
            RoomItemInfoConfigDto item;
            item.RoomItemId = itemId;
            const auto& position = RoomItemPositions[static_cast<std::size_t>(itemId - 1)];
            item.Position.assign(position.begin(), position.end());
            for (int skinId = 0; skinId < SkinsPerRoomItem; ++skinId)
            {
                RoomItemSkinInfoConfigDto skin;
                skin.SkinId = skinId;
                // Skin 0 is free, owned and selected, so each item starts with exactly one skin in
                // use. SkinPrice is therefore asked only for tiers 1 to 3.
                skin.Price = skinId == 0 ? BigInt(0) : RoundMoney(SkinPrice(roomId, itemId, skinId));
                skin.Owned = skinId == 0;
                skin.Selected = skinId == 0;
                item.RoomItemSkinsList.push_back(std::move(skin));
            }
            room.RoomItemsInfoList.push_back(std::move(item));
        }
        for (int k = 0; k < 3; ++k)
        {
            RoomGameItemInfoConfigDto creature;
            // Three consecutive levels per room, five apart between rooms: 3, 4, 5 in room 1 and
            // 28, 29, 30 in room 6. The cap takes effect only if the formula or the number of
            // rooms grows.
            creature.GameItemLevel = std::min(ItemLevels, 5 * roomId - 2 + k);
            const auto& position = RoomCreaturePositions[static_cast<std::size_t>(k)];
            creature.Position.assign(position.begin(), position.end());
            creature.Scale = {0.8f, 0.8f, 1.0f};
            room.RoomGameItemsInfoList.push_back(std::move(creature));
        }
        document.RoomsInfo.push_back(std::move(room));
    }
    return document;
}

nlohmann::json WorldBalance::MakeRoomsJson() const
{
    // The records become JSON first and the names are added in place. The keys used below must
    // match those the records are written with: on a mutable document an unknown key creates a
    // null of size 0, and its loop would silently do nothing.
    nlohmann::json document = MakeRooms();
    for (std::size_t r = 0; r < document["RoomsInfo"].size(); ++r)
    {
        auto& room = document["RoomsInfo"][r];
        room["Name"] = std::string(_parameters.RoomNames[r]);
        for (std::size_t i = 0; i < room["RoomItemsInfoList"].size(); ++i)
        {
            auto& item = room["RoomItemsInfoList"][i];
            item["Name"] = std::string(RoomItemNames[r][i]);
            // Room and item numbers in the sprite name start at 1, but the skin number is the raw
            // id from 0: the first skin of room 1's third item is room_items_01_03_00.
            for (auto& skin : item["RoomItemSkinsList"])
                skin["SpriteName"] =
                    fmt::format("room_items_{0:02}_{1:02}_{2:02}", r + 1, i + 1, skin["SkinId"].get<int>());
        }
        room["BackgroundSpriteName"] = fmt::format("back_{0:02}", r + 1);
    }
    return document;
}

} // namespace ZembraClicker::BalanceGen
