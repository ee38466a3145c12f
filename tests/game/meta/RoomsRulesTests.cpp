/*
 * Exercises the rules behind the rooms of the meta game on plain save records, without any user
 * interface. Most tests build a configuration, merge it into a new record, change ownership or
 * claimed rewards, and then read the result back through the rule functions. They cover merging,
 * buying and applying skins, price tags, quest stages, the per-world save slot and the levels that
 * open each world. Rooms are found by id but items and worlds often by position, so the order in
 * which the helpers append entries matters.
 */
#include "meta/MapAvailability.h"
#include "meta/RoomQuestRules.h"
#include "meta/RoomsRecordRules.h"
#include "meta/RoomsSaveSlot.h"

#include <gtest/gtest.h>

using namespace ZembraClicker;

namespace
{
RoomItemSkinInfoConfigDto Skin(int id, const char* price, bool owned = false, bool selected = false)
{
    RoomItemSkinInfoConfigDto skin;
    skin.SkinId = id;
    skin.Price = BigInt(std::string_view(price));
    skin.Owned = owned;
    skin.Selected = selected;
    return skin;
}

// A room of `items` items with skins 0..3, prices 100 * (item + skin).
RoomInfoConfigDto ConfiguredRoom(int roomId, int items, int priceBase = 100)
{
    RoomInfoConfigDto room;
    room.RoomId = roomId;
    for (int i = 1; i <= items; ++i)
    {
        RoomItemInfoConfigDto item;
        item.RoomItemId = i;
        // Skin 0 is the exception to the price formula: it costs 0 and starts owned and selected.
        // Each item therefore has three skins left to buy, the cheapest of item 1 costing 100 * (1
        // + 1) = 200. The temporary string lives until the whole push_back statement ends, so the
        // pointer stays valid while Skin reads it.
        for (int s = 0; s < 4; ++s)
            item.RoomItemSkinsList.push_back(
                Skin(s, std::to_string(s == 0 ? 0 : priceBase * (i + s)).c_str(), s == 0, s == 0));
        room.RoomItemsInfoList.push_back(item);
    }
    return room;
}

// Builds the record the way a new player gets it, by merging a configuration into an empty one.
// Room ids run from 1, so room r sits at index r - 1, and its ten items offer 30 skins to buy.
RoomsSaveEntryDto RecordWithRooms(int rooms)
{
    RoomsConfigDto config;
    for (int r = 1; r <= rooms; ++r)
        config.RoomsInfo.push_back(ConfiguredRoom(r, 10));
    RoomsSaveEntryDto record = RoomsRecordRules::NewRecord(1);
    RoomsRecordRules::MergeWithConfig(record, config);
    return record;
}

// Marks the first `count` unowned skins as owned, in item order, without payment or a change of
// selection. Ten purchases complete items 1 to 3 and take one skin of item 4. The room must exist
// in the record, and a count above what is left simply ends with everything owned.
void BuySkins(RoomsSaveEntryDto& record, int roomId, int count)
{
    RoomInfoSaveEntryDto* room = RoomsRecordRules::FindRoom(record, roomId);
    for (auto& item : room->RoomItemsInfoList)
        for (auto& skin : item.RoomItemSkinsList)
            if (!skin.Owned && count > 0)
            {
                skin.Owned = true;
                --count;
            }
}
} // namespace

TEST(RoomsRecordMerge, NewPlayerGetsEveryConfiguredRoomWithSkinZeroInPlace)
{
    RoomsSaveEntryDto record = RecordWithRooms(6);
    ASSERT_EQ(record.RoomsInfo.size(), 6u);
    for (const auto& room : record.RoomsInfo)
    {
        // Skin 0 is owned from the start, yet the count is 0: BoughtSkins leaves the free skins
        // out, unlike OwnedSkins.
        EXPECT_EQ(RoomsRecordRules::BoughtSkins(room), 0);
        for (const auto& item : room.RoomItemsInfoList)
            EXPECT_EQ(RoomsRecordRules::SelectedSkin(item)->SkinId, 0);
    }
    EXPECT_EQ(record.RoomRewardsClaimed, (std::array<int, 6>{0, 0, 0, 0, 0, 0}));
}

TEST(RoomsRecordMerge, PricesComeFromTheConfigurationOwnershipStaysAsSaved)
{
    RoomsSaveEntryDto record = RecordWithRooms(1);
    auto& item = record.RoomsInfo[0].RoomItemsInfoList[2];
    item.RoomItemSkinsList[2].Owned = true;
    ASSERT_TRUE(RoomsRecordRules::ApplySkin(item, 2));
    RoomsConfigDto repriced;
    // The price base rises from 100 to 1000, so skin 2 of item 3 goes from 500 to 1000 * (3 + 2) =
    // 5000. This configuration also marks skin 0 as owned and selected, which must not override
    // the player's choice of skin 2.
    repriced.RoomsInfo.push_back(ConfiguredRoom(1, 10, 1000));
    RoomsRecordRules::MergeWithConfig(record, repriced);
    // Looked up again rather than reusing `item`, because a merge may rebuild the vectors that
    // reference points into.
    const auto& merged = record.RoomsInfo[0].RoomItemsInfoList[2];
    EXPECT_EQ(merged.RoomItemSkinsList[2].Price, BigInt(5000));
    EXPECT_TRUE(merged.RoomItemSkinsList[2].Owned);
    EXPECT_TRUE(merged.RoomItemSkinsList[2].Selected);
    EXPECT_FALSE(merged.RoomItemSkinsList[0].Selected);
}

TEST(RoomsRecordMerge, MissingAndExtraEntries)
{
    RoomsSaveEntryDto record = RoomsRecordRules::NewRecord(1);
    // A saved room 9 the configuration lacks, a saved room 1 with only 2 items.
    RoomInfoSaveEntryDto stray;
    stray.RoomId = 9;
    stray.RoomItemsInfoList.push_back({1, {Skin(0, "7", true, true)}});
    record.RoomsInfo.push_back(stray);
    RoomInfoSaveEntryDto shortRoom;
    shortRoom.RoomId = 1;
    shortRoom.RoomItemsInfoList.push_back({1, {Skin(0, "1", true, true), Skin(1, "1", true)}});
    shortRoom.RoomItemsInfoList.push_back({2, {Skin(0, "1", true, true)}});
    record.RoomsInfo.push_back(shortRoom);

    RoomsConfigDto config;
    config.RoomsInfo = {ConfiguredRoom(1, 3), ConfiguredRoom(7, 10)};
    RoomsRecordRules::MergeWithConfig(record, config);

    // Saved rooms 9 and 1 stay, and the configured room 7 is added, which makes three.
    ASSERT_EQ(record.RoomsInfo.size(), 3u);
    EXPECT_EQ(record.RoomsInfo[0].RoomItemsInfoList[0].RoomItemSkinsList[0].Price,
              BigInt(7)); // untouched stray
    const RoomInfoSaveEntryDto* one = RoomsRecordRules::FindRoom(record, 1);
    ASSERT_EQ(one->RoomItemsInfoList.size(), 3u);
    EXPECT_TRUE(one->RoomItemsInfoList[0].RoomItemSkinsList[1].Owned);
    // The configured 100 * (1 + 1) replaces the saved price of 1, while the saved ownership
    // checked above survives.
    EXPECT_EQ(one->RoomItemsInfoList[0].RoomItemSkinsList[1].Price, BigInt(200));
    // A saved item doesn't gain the configured skins it lacks: item 2 keeps its single skin. Item
    // 3 was absent altogether, so it arrives whole with four.
    EXPECT_EQ(one->RoomItemsInfoList[1].RoomItemSkinsList.size(), 1u);
    EXPECT_EQ(one->RoomItemsInfoList[2].RoomItemSkinsList.size(), 4u);
    const RoomInfoSaveEntryDto* seven = RoomsRecordRules::FindRoom(record, 7);
    ASSERT_NE(seven, nullptr);
    // Ten items with their free skin 0 each.
    EXPECT_EQ(RoomsRecordRules::OwnedSkins(*seven), 10);
}

TEST(RoomsSkinPurchase, TooLittleMoneyChangesNothingExactMoneyBuys)
{
    RoomsSaveEntryDto record = RecordWithRooms(1);
    auto& item = record.RoomsInfo[0].RoomItemsInfoList[0]; // skin 1 costs 200
    BigInt wallet(199);
    // Stands in for the player's purse. TryBuySkin hands it the price, and its answer decides
    // whether the purchase goes through. The balance is compared first, so the subtraction is only
    // reached when the money covers the price.
    auto pay = [&wallet](const BigInt& price)
    {
        if (wallet < price)
            return false;
        wallet = *wallet.TrySubstract(price);
        return true;
    };
    EXPECT_EQ(RoomsRecordRules::TryBuySkin(item, 1, pay), RoomsRecordRules::BuyResult::NotEnoughMoney);
    EXPECT_FALSE(item.RoomItemSkinsList[1].Owned);
    EXPECT_EQ(wallet, BigInt(199));
    // Applying a skin that isn't owned is refused, and the earlier selection stays.
    EXPECT_FALSE(RoomsRecordRules::ApplySkin(item, 1));
    EXPECT_EQ(RoomsRecordRules::SelectedSkin(item)->SkinId, 0);

    wallet = BigInt(200);
    EXPECT_EQ(RoomsRecordRules::TryBuySkin(item, 1, pay), RoomsRecordRules::BuyResult::Bought);
    EXPECT_EQ(wallet, BigInt(0));
    // The wallet is empty by now, so getting AlreadyOwned instead of NotEnoughMoney shows that
    // ownership is checked before payment.
    EXPECT_EQ(RoomsRecordRules::TryBuySkin(item, 1, pay), RoomsRecordRules::BuyResult::AlreadyOwned);
    EXPECT_EQ(RoomsRecordRules::TryBuySkin(item, 9, pay), RoomsRecordRules::BuyResult::NoSuchSkin);
    EXPECT_TRUE(RoomsRecordRules::ApplySkin(item, 1));
    // Applying a skin must also clear the previous one, leaving exactly one selected per item.
    int selected = 0;
    for (const auto& skin : item.RoomItemSkinsList)
        selected += skin.Selected ? 1 : 0;
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(RoomsRecordRules::BoughtSkins(record.RoomsInfo[0]), 1);
}

TEST(RoomsPriceTags, FirstThreeItemsWithSomethingToBuyAndTheMarker)
{
    RoomsSaveEntryDto record = RecordWithRooms(2);
    auto& room = record.RoomsInfo[0];
    for (int i : {0, 1})
        for (auto& skin : room.RoomItemsInfoList[static_cast<std::size_t>(i)].RoomItemSkinsList)
            skin.Owned = true;
    // Positions count from zero and skip items with nothing left to buy, so the fully owned 0 and
    // 1 give way to 2, 3 and 4.
    EXPECT_EQ(RoomsRecordRules::PriceTagItemPositions(room), (std::vector<std::size_t>{2, 3, 4}));
    // Cheapest first unowned skin over both rooms: item 1 of room 2, skin 1, 200.
    EXPECT_FALSE(RoomsRecordRules::AnySkinAffordable(record, BigInt(199)));
    // A balance equal to the price is enough. The cheapest skin left in room 1 is item 3's skin 1
    // at 100 * (3 + 1) = 400, so a yes at 200 must come from looking in room 2 as well.
    EXPECT_TRUE(RoomsRecordRules::AnySkinAffordable(record, BigInt(200)));
    for (std::size_t i = 2; i < 9; ++i)
        for (auto& skin : room.RoomItemsInfoList[i].RoomItemSkinsList)
            skin.Owned = true;
    // With one item left the list is shorter than three instead of being padded.
    EXPECT_EQ(RoomsRecordRules::PriceTagItemPositions(room), (std::vector<std::size_t>{9}));
}

// One quest situation and the stage it should give. `claimed` holds the number of rewards taken
// per room, room 1 first, and `bought` is the number of skins purchased in `roomId`.
struct StageCase
{
    const char* name;
    std::array<int, 6> claimed;
    int roomId;
    int bought;
    RoomRewardType type;
    int target;
    bool available;
};

class RoomQuestStages : public ::testing::TestWithParam<StageCase>
{
};

TEST_P(RoomQuestStages, TargetsAndTheGateOfTheRoomBefore)
{
    const StageCase& c = GetParam();
    RoomsSaveEntryDto record = RecordWithRooms(6);
    record.RoomRewardsClaimed = c.claimed;
    BuySkins(record, c.roomId, c.bought);
    const auto stage = RoomQuestRules::StageOf(record, c.roomId);
    ASSERT_TRUE(stage.has_value());
    EXPECT_EQ(stage->Type, c.type);
    EXPECT_EQ(stage->Progress, c.bought);
    EXPECT_EQ(stage->Target, c.target);
    EXPECT_EQ(stage->RewardAvailable, c.available);
}

// The room's own claimed count picks the stage: 0 gives Income at 10 skins, 1 gives Speed at 20, 2
// gives ShopDiscount at 30, and 3 gives None with the target still 30. Progress is the total
// bought, not restarted per stage, so 25 skins after one claim count as 25 of 20. For room 2,
// reaching the target isn't enough: room 1 must have more rewards claimed. With both at 2, the 30
// skins of room 2 still give no reward.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoomQuestStages,
    ::testing::Values(
        StageCase{"Room1Has9", {0, 0, 0, 0, 0, 0}, 1, 9, RoomRewardType::Income, 10, false},
        StageCase{"Room1Has10", {0, 0, 0, 0, 0, 0}, 1, 10, RoomRewardType::Income, 10, true},
        StageCase{"Room1Has25AfterOne", {1, 0, 0, 0, 0, 0}, 1, 25, RoomRewardType::Speed, 20, true},
        StageCase{"Room2WaitsForRoom1", {0, 0, 0, 0, 0, 0}, 2, 10, RoomRewardType::Income, 10, false},
        StageCase{"Room2AfterRoom1", {1, 0, 0, 0, 0, 0}, 2, 10, RoomRewardType::Income, 10, true},
        StageCase{"Room2DiscountNeedsRoom1Three",
                  {2, 2, 0, 0, 0, 0},
                  2,
                  30,
                  RoomRewardType::ShopDiscount,
                  30,
                  false},
        StageCase{"Room1Done", {3, 0, 0, 0, 0, 0}, 1, 30, RoomRewardType::None, 30, false}),
    [](const ::testing::TestParamInfo<StageCase>& param) { return std::string(param.param.name); });

TEST(RoomQuestStages, UnknownRoomHasNoStage)
{
    // The record holds rooms 1 to 6, so id 7 yields an empty optional instead of a default stage.
    EXPECT_FALSE(RoomQuestRules::StageOf(RecordWithRooms(6), 7).has_value());
}

namespace
{
// Builds a save with one player entry per world and no rooms record in any of them. The tests
// below index this list directly, with Dragons at 0 and Monsters at 1, so the order of the worlds
// must stay.
GameSaveDtoV2 ThreeWorlds()
{
    GameSaveDtoV2 document;
    for (GameEnvironment world :
         {GameEnvironment::Dragons, GameEnvironment::Monsters, GameEnvironment::BabyDragons})
    {
        PlayerInfoSaveEntryDtoV2 entry;
        entry.GameEnvironment = world;
        document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList.push_back(std::move(entry));
    }
    return document;
}
} // namespace

TEST(RoomsSaveSlot, EachWorldKeepsItsOwnRooms)
{
    GameSaveDtoV2 document = ThreeWorlds();
    RoomsSaveEntryDto dragons = RecordWithRooms(6);
    dragons.RoomRewardsClaimed = {3, 1, 0, 0, 0, 0};
    ASSERT_TRUE(RoomsSaveSlot::Write(document, GameEnvironment::Dragons, dragons));
    // Dragons has been written at this point, but Monsters must still read as empty instead of
    // borrowing that record.
    EXPECT_FALSE(RoomsSaveSlot::Read(document, GameEnvironment::Monsters).has_value());
    RoomsSaveEntryDto monsters = RecordWithRooms(6);
    monsters.RoomRewardsClaimed = {1, 0, 0, 0, 0, 0};
    ASSERT_TRUE(RoomsSaveSlot::Write(document, GameEnvironment::Monsters, monsters));
    EXPECT_EQ(RoomsSaveSlot::Read(document, GameEnvironment::Dragons)->RoomRewardsClaimed[0], 3);
    EXPECT_EQ(RoomsSaveSlot::Read(document, GameEnvironment::Monsters)->RoomRewardsClaimed[0], 1);
    // Older builds read the shared member: it carries the first world's rooms.
    ASSERT_TRUE(document.RoomsSaveEntryDto.has_value());
    // Slot 1 tells the two records apart, being 1 for Dragons and 0 for Monsters. Finding 1 shows
    // that the later Monsters write left the shared member alone.
    EXPECT_EQ(document.RoomsSaveEntryDto->RoomRewardsClaimed[1], 1);
}

TEST(RoomsSaveSlot, OnlyDragonsReadsTheOldSharedRecord)
{
    GameSaveDtoV2 document = ThreeWorlds();
    RoomsSaveEntryDto old = RecordWithRooms(6);
    old.StartingRoomId = 4;
    old.RoomRewardsClaimed = {2, 0, 0, 0, 0, 0};
    // Only the shared member is filled, as the worlds' own entries have no rooms yet. Dragons
    // falls back to it and the other two worlds don't.
    document.RoomsSaveEntryDto = old;
    EXPECT_EQ(RoomsSaveSlot::Read(document, GameEnvironment::Dragons)->StartingRoomId, 4);
    EXPECT_FALSE(RoomsSaveSlot::Read(document, GameEnvironment::Monsters).has_value());
    EXPECT_FALSE(RoomsSaveSlot::Read(document, GameEnvironment::BabyDragons).has_value());
    // Once Dragons has its own, that wins.
    RoomsSaveEntryDto own = RecordWithRooms(6);
    own.StartingRoomId = 2;
    // Entry 0 is Dragons. The shared record still says room 4, so reading 2 proves that the
    // world's own record takes precedence.
    document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList[0].RoomsSaveEntryDto = own;
    EXPECT_EQ(RoomsSaveSlot::Read(document, GameEnvironment::Dragons)->StartingRoomId, 2);
}

struct RoomMapCase
{
    int dragonsLevel;
    int monstersLevel;
    bool monsters;
    bool babyDragons;
};

TEST(MapAvailability, WorldsOpenByTheSavedLevels)
{
    // Monsters opens when Dragons has reached level 20, and BabyDragons when Monsters has reached
    // 15; 19 and 14 fall just short. The last row shows that the two conditions are independent:
    // with Dragons at 1 and Monsters at 15, BabyDragons is open although Monsters is closed.
    const RoomMapCase cases[] = {{19, 0, false, false},
                                 {20, 0, true, false},
                                 {20, 14, true, false},
                                 {20, 15, true, true},
                                 {1, 15, false, true}};
    for (const RoomMapCase& c : cases)
    {
        GameSaveDtoV2 document = ThreeWorlds();
        document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList[0].MaxGameItemLevelReached =
            c.dragonsLevel;
        document.GlobalPlayerInfoSaveEntryDto.PlayerInfoSaveEntrysList[1].MaxGameItemLevelReached =
            c.monstersLevel;
        SCOPED_TRACE(std::to_string(c.dragonsLevel) + "/" + std::to_string(c.monstersLevel));
        EXPECT_TRUE(MapAvailability::IsAvailable(document, GameEnvironment::Dragons));
        EXPECT_EQ(MapAvailability::IsAvailable(document, GameEnvironment::Monsters), c.monsters);
        EXPECT_EQ(MapAvailability::IsAvailable(document, GameEnvironment::BabyDragons), c.babyDragons);
    }
    // A save without player entries has no level to go by, and Monsters stays closed.
    EXPECT_FALSE(MapAvailability::IsAvailable(GameSaveDtoV2{}, GameEnvironment::Monsters));
}
