/*
 * Works on a rooms record that the caller passes in and keeps no state of its own. MergeWithConfig
 * brings the record in line with the configuration, the Find functions return pointers into the
 * record's own vectors, and buying and applying write through such pointers. Merging can append to
 * those vectors, so pointers obtained before a merge must not be used after it. Owning and
 * selecting are separate steps: TryBuySkin only marks a skin owned, and ApplySkin accepts only
 * owned skins.
 */
#include "meta/RoomsRecordRules.h"

#include <algorithm>

namespace ZembraClicker
{

// Adds no rooms itself; MergeWithConfig appends each configured room the record lacks.
RoomsSaveEntryDto RoomsRecordRules::NewRecord(int startingRoomId)
{
    RoomsSaveEntryDto record;
    record.StartingRoomId = startingRoomId;
    return record;
}

void RoomsRecordRules::MergeWithConfig(RoomsSaveEntryDto& record, const RoomsConfigDto& config)
{
    for (const RoomInfoConfigDto& configured : config.RoomsInfo)
    {
        // Looked up afresh for each configured room, because appending a room may move the earlier
        // ones in memory.
        RoomInfoSaveEntryDto* saved = FindRoom(record, configured.RoomId);
        if (!saved)
        {
            RoomInfoSaveEntryDto added;
            added.RoomId = configured.RoomId;
            for (const RoomItemInfoConfigDto& item : configured.RoomItemsInfoList)
                added.RoomItemsInfoList.push_back({item.RoomItemId, item.RoomItemSkinsList});
            record.RoomsInfo.push_back(std::move(added));
            continue;
        }
        // A saved list longer than the configuration keeps its extra entries untouched.
        const std::size_t items =
            std::min(saved->RoomItemsInfoList.size(), configured.RoomItemsInfoList.size());
        // Items and skins are paired by list position here, not by id, so reordering the
        // configured lists would give saved entries another entry's price.
        for (std::size_t i = 0; i < items; ++i)
        {
            auto& savedSkins = saved->RoomItemsInfoList[i].RoomItemSkinsList;
            const auto& configuredSkins = configured.RoomItemsInfoList[i].RoomItemSkinsList;
            const std::size_t skins = std::min(savedSkins.size(), configuredSkins.size());
            // Only the shared length is priced: with three saved skins and four configured, the
            // first three get new prices and the item still has three.
            for (std::size_t j = 0; j < skins; ++j)
                savedSkins[j].Price = configuredSkins[j].Price.Clone();
        }
        // Items the configuration added after the save was written join with their starting skins.
        for (std::size_t i = saved->RoomItemsInfoList.size(); i < configured.RoomItemsInfoList.size(); ++i)
            saved->RoomItemsInfoList.push_back({configured.RoomItemsInfoList[i].RoomItemId,
                                                configured.RoomItemsInfoList[i].RoomItemSkinsList});
    }
}

RoomInfoSaveEntryDto* RoomsRecordRules::FindRoom(RoomsSaveEntryDto& record, int roomId)
{
    auto it = std::find_if(record.RoomsInfo.begin(), record.RoomsInfo.end(),
                           [roomId](const RoomInfoSaveEntryDto& room) { return room.RoomId == roomId; });
    return it == record.RoomsInfo.end() ? nullptr : &*it;
}

const RoomInfoSaveEntryDto* RoomsRecordRules::FindRoom(const RoomsSaveEntryDto& record, int roomId)
{
    // The cast only lets both overloads share one search, which changes nothing; the result
    // becomes const again on return.
    return FindRoom(const_cast<RoomsSaveEntryDto&>(record), roomId);
}

RoomItemInfoSaveEntryDto* RoomsRecordRules::FindItem(RoomInfoSaveEntryDto& room, int roomItemId)
{
    auto it = std::find_if(room.RoomItemsInfoList.begin(), room.RoomItemsInfoList.end(),
                           [roomItemId](const RoomItemInfoSaveEntryDto& item)
                           { return item.RoomItemId == roomItemId; });
    return it == room.RoomItemsInfoList.end() ? nullptr : &*it;
}

RoomItemSkinInfoConfigDto* RoomsRecordRules::FindSkin(RoomItemInfoSaveEntryDto& item, int skinId)
{
    auto it = std::find_if(item.RoomItemSkinsList.begin(), item.RoomItemSkinsList.end(),
                           [skinId](const RoomItemSkinInfoConfigDto& skin) { return skin.SkinId == skinId; });
    return it == item.RoomItemSkinsList.end() ? nullptr : &*it;
}

const RoomItemSkinInfoConfigDto* RoomsRecordRules::SelectedSkin(const RoomItemInfoSaveEntryDto& item)
{
    for (const auto& skin : item.RoomItemSkinsList)
        if (skin.Selected)
            return &skin;
    return nullptr;
}

// List order decides, not price. The price tags and the affordability check both rest on this
// choice; null means every skin is owned, or the list is empty.
const RoomItemSkinInfoConfigDto* RoomsRecordRules::FirstNotOwnedSkin(const RoomItemInfoSaveEntryDto& item)
{
    for (const auto& skin : item.RoomItemSkinsList)
        if (!skin.Owned)
            return &skin;
    return nullptr;
}

int RoomsRecordRules::OwnedSkins(const RoomInfoSaveEntryDto& room)
{
    int owned = 0;
    for (const auto& item : room.RoomItemsInfoList)
        owned +=
            static_cast<int>(std::count_if(item.RoomItemSkinsList.begin(), item.RoomItemSkinsList.end(),
                                           [](const RoomItemSkinInfoConfigDto& skin) { return skin.Owned; }));
    return owned;
}

int RoomsRecordRules::BoughtSkins(const RoomInfoSaveEntryDto& room)
{
    // With 13 owned skins this gives 3. It is not clamped, so a room with fewer than ten owned
    // skins gives a negative number.
    return OwnedSkins(room) - SkinsOwnedFromStart;
}

int RoomsRecordRules::RewardsClaimed(const RoomsSaveEntryDto& record, int roomId)
{
    // Room ids start at 1 and the list at 0, so the range is checked before subtracting and
    // converting to an unsigned index.
    if (roomId < 1 || roomId > static_cast<int>(record.RoomRewardsClaimed.size()))
        return 0;
    return record.RoomRewardsClaimed[static_cast<std::size_t>(roomId - 1)];
}

std::vector<std::size_t> RoomsRecordRules::PriceTagItemPositions(const RoomInfoSaveEntryDto& room)
{
    std::vector<std::size_t> positions;
    // Fully owned items are skipped without using up a tag: if positions 0 and 2 are complete and
    // the others are not, the result is 1, 3 and 4.
    for (std::size_t i = 0; i < room.RoomItemsInfoList.size() && positions.size() < PriceTagsCount; ++i)
        if (FirstNotOwnedSkin(room.RoomItemsInfoList[i]))
            positions.push_back(i);
    return positions;
}

bool RoomsRecordRules::AnySkinAffordable(const RoomsSaveEntryDto& record, const BigInt& money)
{
    // A cheaper skin behind the first unowned one does not count. Money equal to the price does,
    // since only money below it fails.
    for (const auto& room : record.RoomsInfo)
        for (const auto& item : room.RoomItemsInfoList)
            if (const auto* skin = FirstNotOwnedSkin(item); skin && !(money < skin->Price))
                return true;
    return false;
}

RoomsRecordRules::BuyResult RoomsRecordRules::TryBuySkin(RoomItemInfoSaveEntryDto& item, int skinId,
                                                         const std::function<bool(const BigInt&)>& pay)
{
    // Both refusals come before pay, because pay takes the money: an unknown or already owned skin
    // must never be charged.
    RoomItemSkinInfoConfigDto* skin = FindSkin(item, skinId);
    if (!skin)
        return BuyResult::NoSuchSkin;
    if (skin->Owned)
        return BuyResult::AlreadyOwned;
    // An empty pay function is refused like a failed payment, and Owned is set only once pay has
    // succeeded.
    if (!pay || !pay(skin->Price))
        return BuyResult::NotEnoughMoney;
    skin->Owned = true;
    return BuyResult::Bought;
}

bool RoomsRecordRules::ApplySkin(RoomItemInfoSaveEntryDto& item, int skinId)
{
    RoomItemSkinInfoConfigDto* chosen = FindSkin(item, skinId);
    if (!chosen || !chosen->Owned)
        return false;
    if (chosen->Selected)
        return true;
    // Stops at the first selected skin, which relies on at most one being selected. The new choice
    // is marked afterwards, so the item ends with one selection.
    for (auto& skin : item.RoomItemSkinsList)
        if (skin.Selected)
        {
            skin.Selected = false;
            break;
        }
    chosen->Selected = true;
    return true;
}

} // namespace ZembraClicker
