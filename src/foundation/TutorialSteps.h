/*
 * Gives each tutorial step a saved number, a text name and, for some, a place in the running
 * order. These live in three hand-kept lists: the enum, the name pairs that both lookups scan, and
 * the order array. A member with no name pair can be neither named nor parsed, and one with no
 * order entry has no place in the sequence. The saved number and the order number are independent:
 * TalkingPerson9 is saved as 35 but stands at order 19, which is index 18 of the array.
 */
#pragma once
// Ids of the tutorial's steps. The numbers are what the save document keeps, so members are never
// renumbered; the gaps (25, 26, 27, 40) are ids that were retired. The step order says which step
// the sequencer runs at each order number; steps outside it are never scheduled.
#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace ZembraClicker
{

// Of the 41 members, 30 appear in the order array. The other 11, Unknown among them, keep their
// number and name, so a document that holds one can still be read.
enum class TutorialSteps
{
    Unknown = 0,
    TalkingPerson1 = 1,
    TalkingPerson2 = 2,
    GameItemBuy1 = 3,
    LootBoxTap1 = 4,
    GameItemBuy2 = 5,
    LootBoxTap2 = 6,
    TalkingPerson3 = 7,
    GameItemMerge1 = 8,
    CloseNewGameItemMergedWindow1 = 9,
    // Not in the running order: CloseNewGameItemMergedWindow1 at order 9 is followed directly by
    // FreeLootBoxDropAndTap1 at order 10, which also passes over GameItemStartFly1.
    TalkingPerson4 = 10,
    GameItemStartFly1 = 11,
    FreeLootBoxDropAndTap1 = 12,
    // This step and GameItemStopFly1 are both left out of the order, so order 10 leads straight to
    // GameItemMerge2 at order 11.
    TalkingPerson5 = 13,
    GameItemStopFly1 = 14,
    GameItemMerge2 = 15,
    CloseNewGameItemMergedWindow2 = 16,
    // Also outside the order; TalkingPerson6 comes right after CloseNewGameItemMergedWindow2, at
    // orders 13 and 12.
    GameItemStartFly2 = 17,
    TalkingPerson6 = 18,
    SpeedBoostOpen1 = 19,
    SpeedBoostBuy1 = 20,
    SpeedBoostClose1 = 21,
    TalkingPersonUfoAppear1 = 22,
    UfoWindowFreeButtonTap1 = 23,
    // Outside the order, as are the four shop steps numbered 28 to 31: UfoWindowFreeButtonTap1 at
    // order 18 leads to TalkingPerson9 at order 19.
    TalkingPerson7 = 24,
    OpenShopWindow = 28,
    OpenShopWindowOthersTab = 29,
    ShopWindowBuyUpgrade = 30,
    ShopWindowClose = 31,
    // The last step to run, at order 30, although RankingAppear1 and
    // TalkingPersonRankingWindowOpen have higher numbers and run before it at orders 28 and 29.
    TalkingPerson8 = 32,
    RankingAppear1 = 33,
    TalkingPersonRankingWindowOpen = 34,
    TalkingPerson9 = 35,
    RoomAppear1 = 36,
    RoomItemSelect = 37,
    RoomItemSwitch = 38,
    RoomItemBuy = 39,
    // Runs at order 21, between RoomAppear1 and RoomItemSelect, even though its number is higher
    // than those of all the RoomItem steps.
    TalkingPerson10 = 41,
    RoomQuestsWindowOpen = 42,
    TalkingPerson11 = 43,
    TalkingPerson12 = 44
};

// The length is 41 because Unknown has a row too. Rows are found by comparing the member, not by
// index, since the gaps in the numbers mean that position and number part ways after 24:
// OpenShopWindow is number 28 but sits at index 25.
inline constexpr std::array<std::pair<TutorialSteps, std::string_view>, 41> TutorialStepNames = {{
    {TutorialSteps::Unknown, "Unknown"},
    {TutorialSteps::TalkingPerson1, "TalkingPerson1"},
    {TutorialSteps::TalkingPerson2, "TalkingPerson2"},
    {TutorialSteps::GameItemBuy1, "GameItemBuy1"},
    {TutorialSteps::LootBoxTap1, "LootBoxTap1"},
    {TutorialSteps::GameItemBuy2, "GameItemBuy2"},
    {TutorialSteps::LootBoxTap2, "LootBoxTap2"},
    {TutorialSteps::TalkingPerson3, "TalkingPerson3"},
    {TutorialSteps::GameItemMerge1, "GameItemMerge1"},
    {TutorialSteps::CloseNewGameItemMergedWindow1, "CloseNewGameItemMergedWindow1"},
    {TutorialSteps::TalkingPerson4, "TalkingPerson4"},
    {TutorialSteps::GameItemStartFly1, "GameItemStartFly1"},
    {TutorialSteps::FreeLootBoxDropAndTap1, "FreeLootBoxDropAndTap1"},
    {TutorialSteps::TalkingPerson5, "TalkingPerson5"},
    {TutorialSteps::GameItemStopFly1, "GameItemStopFly1"},
    {TutorialSteps::GameItemMerge2, "GameItemMerge2"},
    {TutorialSteps::CloseNewGameItemMergedWindow2, "CloseNewGameItemMergedWindow2"},
    {TutorialSteps::GameItemStartFly2, "GameItemStartFly2"},
    {TutorialSteps::TalkingPerson6, "TalkingPerson6"},
    {TutorialSteps::SpeedBoostOpen1, "SpeedBoostOpen1"},
    {TutorialSteps::SpeedBoostBuy1, "SpeedBoostBuy1"},
    {TutorialSteps::SpeedBoostClose1, "SpeedBoostClose1"},
    {TutorialSteps::TalkingPersonUfoAppear1, "TalkingPersonUfoAppear1"},
    {TutorialSteps::UfoWindowFreeButtonTap1, "UfoWindowFreeButtonTap1"},
    {TutorialSteps::TalkingPerson7, "TalkingPerson7"},
    {TutorialSteps::OpenShopWindow, "OpenShopWindow"},
    {TutorialSteps::OpenShopWindowOthersTab, "OpenShopWindowOthersTab"},
    {TutorialSteps::ShopWindowBuyUpgrade, "ShopWindowBuyUpgrade"},
    {TutorialSteps::ShopWindowClose, "ShopWindowClose"},
    {TutorialSteps::TalkingPerson8, "TalkingPerson8"},
    {TutorialSteps::RankingAppear1, "RankingAppear1"},
    {TutorialSteps::TalkingPersonRankingWindowOpen, "TalkingPersonRankingWindowOpen"},
    {TutorialSteps::TalkingPerson9, "TalkingPerson9"},
    {TutorialSteps::RoomAppear1, "RoomAppear1"},
    {TutorialSteps::RoomItemSelect, "RoomItemSelect"},
    {TutorialSteps::RoomItemSwitch, "RoomItemSwitch"},
    {TutorialSteps::RoomItemBuy, "RoomItemBuy"},
    {TutorialSteps::TalkingPerson10, "TalkingPerson10"},
    {TutorialSteps::RoomQuestsWindowOpen, "RoomQuestsWindowOpen"},
    {TutorialSteps::TalkingPerson11, "TalkingPerson11"},
    {TutorialSteps::TalkingPerson12, "TalkingPerson12"},
}};

// The step at each order number: element i is order number i + 1. Orders 19 to 27 are the room
// chain, 28 to 30 the tournament chain.
inline constexpr std::array<TutorialSteps, 30> TutorialStepsOrder = {
    TutorialSteps::TalkingPerson1,
    TutorialSteps::TalkingPerson2,
    TutorialSteps::GameItemBuy1,
    TutorialSteps::LootBoxTap1,
    TutorialSteps::GameItemBuy2,
    TutorialSteps::LootBoxTap2,
    TutorialSteps::TalkingPerson3,
    TutorialSteps::GameItemMerge1,
    TutorialSteps::CloseNewGameItemMergedWindow1,
    TutorialSteps::FreeLootBoxDropAndTap1,
    TutorialSteps::GameItemMerge2,
    TutorialSteps::CloseNewGameItemMergedWindow2,
    TutorialSteps::TalkingPerson6,
    TutorialSteps::SpeedBoostOpen1,
    TutorialSteps::SpeedBoostBuy1,
    TutorialSteps::SpeedBoostClose1,
    TutorialSteps::TalkingPersonUfoAppear1,
    TutorialSteps::UfoWindowFreeButtonTap1,
    TutorialSteps::TalkingPerson9,
    TutorialSteps::RoomAppear1,
    TutorialSteps::TalkingPerson10,
    TutorialSteps::RoomItemSelect,
    TutorialSteps::RoomItemSwitch,
    TutorialSteps::RoomItemBuy,
    TutorialSteps::TalkingPerson11,
    TutorialSteps::RoomQuestsWindowOpen,
    TutorialSteps::TalkingPerson12,
    TutorialSteps::RankingAppear1,
    TutorialSteps::TalkingPersonRankingWindowOpen,
    TutorialSteps::TalkingPerson8,
};

// The member's name, or nothing for a number that belongs to no member.
constexpr std::optional<std::string_view> TutorialStepName(TutorialSteps step)
{
    for (const auto& [member, name] : TutorialStepNames)
        if (member == step)
            return name;
    // Reached when a number cast to the enum has no row, such as the retired 25.
    return std::nullopt;
}

// Matches the whole name, case included. The text "Unknown" yields the Unknown member, while text
// that matches no row yields nothing, so callers can tell the two apart.
constexpr std::optional<TutorialSteps> ParseTutorialStep(std::string_view name)
{
    for (const auto& [member, memberName] : TutorialStepNames)
        if (memberName == name)
            return member;
    return std::nullopt;
}

} // namespace ZembraClicker
