#pragma once
// What a rooms record means, apart from any screen: merging the saved record with the world's
// room configuration, finding rooms, items and skins, counting bought skins, choosing the items
// that get a price tag, and buying or putting a skin in place. The room screen, its windows and
// its badge all ask here, so they never disagree about a room.
#include "config/RoomsConfigDto.h"
#include "foundation/BigInt.h"
#include "save/RoomsSaveEntryDto.h"

#include <functional>
#include <vector>

namespace ZembraClicker
{

class RoomsRecordRules
{
public:
    // Every item starts with skin 0 owned, so a room of ten items owns ten skins before any purchase.
    static constexpr int SkinsOwnedFromStart = 10;
    static constexpr int SkinsCountForRoomItem = 4;
    static constexpr int PriceTagsCount = 3;

    static RoomsSaveEntryDto NewRecord(int startingRoomId);
    // Prices come from the configuration, position by position; a configured room the record lacks
    // is appended with the configuration's skins. Ownership and selection stay as saved.
    static void MergeWithConfig(RoomsSaveEntryDto& record, const RoomsConfigDto& config);

    static RoomInfoSaveEntryDto* FindRoom(RoomsSaveEntryDto& record, int roomId);
    static const RoomInfoSaveEntryDto* FindRoom(const RoomsSaveEntryDto& record, int roomId);
    static RoomItemInfoSaveEntryDto* FindItem(RoomInfoSaveEntryDto& room, int roomItemId);
    static RoomItemSkinInfoConfigDto* FindSkin(RoomItemInfoSaveEntryDto& item, int skinId);
    static const RoomItemSkinInfoConfigDto* SelectedSkin(const RoomItemInfoSaveEntryDto& item);
    static const RoomItemSkinInfoConfigDto* FirstNotOwnedSkin(const RoomItemInfoSaveEntryDto& item);

    static int OwnedSkins(const RoomInfoSaveEntryDto& room);
    // Owned skins minus the ten every room starts with.
    static int BoughtSkins(const RoomInfoSaveEntryDto& room);
    // Claimed stages of a room (0 to 3); 0 for an id outside the record.
    static int RewardsClaimed(const RoomsSaveEntryDto& record, int roomId);

    // List positions of the first items (at most three) that still have a skin to buy.
    static std::vector<std::size_t> PriceTagItemPositions(const RoomInfoSaveEntryDto& room);
    // Whether some item of any room has its first unowned skin at or below the money.
    static bool AnySkinAffordable(const RoomsSaveEntryDto& record, const BigInt& money);

    enum class BuyResult
    {
        Bought,
        AlreadyOwned,
        NotEnoughMoney,
        NoSuchSkin
    };
    // pay takes the price and answers whether it could; nothing changes when it cannot.
    static BuyResult TryBuySkin(RoomItemInfoSaveEntryDto& item, int skinId,
                                const std::function<bool(const BigInt&)>& pay);
    // Puts an owned skin in place (clears the old selection); false for a skin not owned.
    static bool ApplySkin(RoomItemInfoSaveEntryDto& item, int skinId);
};

} // namespace ZembraClicker
