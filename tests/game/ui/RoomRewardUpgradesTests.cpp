// A room's claimed stages reach the player: the upgrade levels, the multiplier labels of the main
// screen, the discounted price and the saved levels. The world's curves: income 1.0, 1.5, 2.0;
// speed 1.0, 1.25, 1.5; discount 1.0, 0.8. The labels add the fixed bonuses, 0.3 and 0.5.
#include "MainUiTestWorld.h"
#include "meta/RoomQuestRules.h"
#include "meta/RoomsRecordRules.h"

#include <array>
#include <gtest/gtest.h>

using namespace ZembraClicker;
using namespace ZembraClicker::Testing;

namespace
{

// Two rooms of ten items, skins 0 to 3 each; skin 0 owned and in place.
RoomsSaveEntryDto TwoRooms()
{
    RoomsConfigDto config;
    for (int roomId = 1; roomId <= 2; ++roomId)
    {
        RoomInfoConfigDto room;
        room.RoomId = roomId;
        for (int itemId = 1; itemId <= 10; ++itemId)
        {
            RoomItemInfoConfigDto item;
            item.RoomItemId = itemId;
            for (int skinId = 0; skinId < 4; ++skinId)
            {
                RoomItemSkinInfoConfigDto skin;
                skin.SkinId = skinId;
                skin.Price = BigInt(100);
                skin.Owned = skinId == 0;
                skin.Selected = skinId == 0;
                item.RoomItemSkinsList.push_back(skin);
            }
            room.RoomItemsInfoList.push_back(item);
        }
        config.RoomsInfo.push_back(room);
    }
    RoomsSaveEntryDto record = RoomsRecordRules::NewRecord(1);
    RoomsRecordRules::MergeWithConfig(record, config);
    return record;
}

void OwnEverySkin(RoomsSaveEntryDto& record)
{
    for (auto& room : record.RoomsInfo)
        for (auto& item : room.RoomItemsInfoList)
            for (auto& skin : item.RoomItemSkinsList)
                skin.Owned = true;
}

class RoomRewardUpgradesTest : public MainUiTest
{
protected:
    RoomRewardUpgradesTest()
    {
        Engine::Runtime::BuildScope scope(runtime);
        Engine::GameObject& top = mainUi->Object().CreateChild("Multipliers");
        incomeLabel = &top.CreateChild("Income").CreateChild("Text").AddComponent<Engine::Text>();
        speedLabel = &top.CreateChild("Speed").CreateChild("Text").AddComponent<Engine::Text>();
        MainUiCanvasHandler::Widgets widgets = mainUi->GetWidgets();
        widgets.IncomeMultiplierText = incomeLabel->GetHandle<Engine::Text>();
        widgets.SpeedMultiplierText = speedLabel->GetHandle<Engine::Text>();
        mainUi->SetWidgets(std::move(widgets));
        // The main screen fills its labels once the player state is ready.
        Frames(2);
    }

    Engine::Text* incomeLabel = nullptr;
    Engine::Text* speedLabel = nullptr;
};

struct Shown
{
    int income;
    int speed;
    int discount;
    const char* incomeLabel;
    const char* speedLabel;
    const char* levelTwoPrice;
};

} // namespace

TEST_F(RoomRewardUpgradesTest, EachClaimedStageRaisesItsUpgradeAndWhatTheScreenShows)
{
    RoomsSaveEntryDto record = TwoRooms();
    OwnEverySkin(record);
    auto expectShown = [&](const Shown& s, const char* step)
    {
        SCOPED_TRACE(step);
        EXPECT_EQ(player->IncomeUpgradeLevel(), s.income);
        EXPECT_EQ(player->SpeedUpgradeLevel(), s.speed);
        EXPECT_EQ(player->ShopDiscountUpgradeLevel(), s.discount);
        EXPECT_EQ(incomeLabel->Content(), s.incomeLabel);
        EXPECT_EQ(speedLabel->Content(), s.speedLabel);
        EXPECT_EQ(player->GetCurrentGameItemPriceForLevel(2).ToDecimalString(), s.levelTwoPrice);
    };
    expectShown({0, 0, 0, "x1.30", "x1.50", "2000"}, "before any claim");

    struct Claim
    {
        int roomId;
        Shown after;
    };
    const Claim claims[] = {
        {1, {1, 0, 0, "x1.80", "x1.50", "2000"}}, // room 1's income stage: level 1
        {1, {1, 1, 0, "x1.80", "x1.75", "2000"}}, // its speed stage
        {1, {1, 1, 1, "x1.80", "x1.75", "1600"}}, // its discount stage: prices × 0.8
        {2, {2, 1, 1, "x2.30", "x1.75", "1600"}}, // room 2's income stage: level 2
        {2, {2, 2, 1, "x2.30", "x2.00", "1600"}},
    };
    for (const Claim& claim : claims)
    {
        ASSERT_TRUE(RoomQuestRules::Claim(record, claim.roomId, *player));
        expectShown(claim.after, ("claim in room " + std::to_string(claim.roomId)).c_str());
    }
    EXPECT_EQ(record.RoomRewardsClaimed, (std::array<int, 6>{3, 2, 0, 0, 0, 0}));

    // The levels go into this world's entry of the save, and a new session reads them back.
    player->SaveGameData(document);
    EXPECT_EQ(Entry().IncomeUpgradeLevel, 2);
    EXPECT_EQ(Entry().SpeedUpgradeLevel, 2);
    EXPECT_EQ(Entry().ShopDiscountUpgradeLevel, 1);
}

TEST_F(RoomRewardUpgradesTest, AClaimNeverLowersAHigherUpgrade)
{
    // A save may carry a level above the room's own (from an older build or another source):
    // claiming room 1's stages must not take the player's progress back.
    player->GivePlayerIncomeUpgrade(2);
    player->GivePlayerSpeedUpgrade(2);
    RoomsSaveEntryDto record = TwoRooms();
    OwnEverySkin(record);
    for (int stage = 0; stage < 3; ++stage)
        ASSERT_TRUE(RoomQuestRules::Claim(record, 1, *player));
    EXPECT_EQ(player->IncomeUpgradeLevel(), 2);
    EXPECT_EQ(player->SpeedUpgradeLevel(), 2);
    EXPECT_EQ(player->ShopDiscountUpgradeLevel(), 1);
    EXPECT_EQ(incomeLabel->Content(), "x2.30");
    EXPECT_EQ(record.RoomRewardsClaimed.front(), 3);
}

TEST_F(RoomRewardUpgradesTest, NothingToClaimGivesNothing)
{
    RoomsSaveEntryDto record = TwoRooms();
    OwnEverySkin(record);
    record.RoomRewardsClaimed = {3, 0, 0, 0, 0, 0};
    EXPECT_FALSE(RoomQuestRules::Claim(record, 1, *player));
    EXPECT_FALSE(RoomQuestRules::Claim(record, 5, *player)); // no such room in the record
    EXPECT_EQ(player->IncomeUpgradeLevel(), 0);
    EXPECT_EQ(player->SpeedUpgradeLevel(), 0);
    EXPECT_EQ(player->ShopDiscountUpgradeLevel(), 0);
    EXPECT_EQ(incomeLabel->Content(), "x1.30");
    EXPECT_EQ(record.RoomRewardsClaimed, (std::array<int, 6>{3, 0, 0, 0, 0, 0}));
}
