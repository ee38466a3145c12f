// Restoring the board from the save document and writing it back, with the items still waiting
// for a free platform, so a grant the player paid for survives quitting and world switches.
#include "board/GameItem.h"
#include "board/GridController.h"
#include "board/ParkingPlatform.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "save/SaveManager.h"

#include <algorithm>

namespace ZembraClicker
{
namespace
{
// Saved tiers are plain ints, so the range is tested before the cast to LootBoxTier. Both ends
// count as known, None as well as Tier3, and the test relies on the enum values running without
// gaps between them.
bool IsKnownTier(int tier)
{
    return tier >= static_cast<int>(LootBoxTier::None) && tier <= static_cast<int>(LootBoxTier::Tier3);
}
} // namespace

// Skins come first, then the platforms with their items, then the waiting queue, and income is
// refreshed last, once all items stand. The document is only read here. Without an entry for the
// current world the method returns before touching the skins, the kept-aside platforms or the
// queue.
void GridController::LoadGameData(GameSaveDtoV2& save)
{
    PlayerInfoSaveEntryDtoV2* entry =
        _saves ? _saves->GetCurrentGameEnvironmentDtoFromSaveFile(save) : nullptr;
    if (!entry)
    {
        Engine::Log::Error("The save document has no entry for the current world; the board starts empty.");
        RefreshCellsCountStatus();
        return;
    }
    if (entry->PlatformInfoDtos.size() != static_cast<std::size_t>(CellsCount))
        Engine::Log::Warning("The saved board should have {0} platforms but has {1}.", CellsCount,
                             entry->PlatformInfoDtos.size());

    // An entry without options leaves the selected and owned skins as they were.
    if (entry->GameEnvironmentOptions)
    {
        const GameEnvironmentOptionsV2& options = *entry->GameEnvironmentOptions;
        _currentPlatformSkinId = options.PlatformSkinId;
        _platformSkinsBought = options.PlatformSkinsBought;
        _currentBackgroundSkinId = options.BackgroundSkinId;
        _backgroundSkinsBought = options.BackgroundSkinsBought;
        UpdatePlatformsSkin();
        UpdateBackgroundSkin();
    }

    _desiredCellsCount = CellsCount;
    UpdateCells();
    UpdatePlatformsSkin();
    // A crafted save may list thousands: only what the board can lay out is built.
    const std::size_t shown =
        std::min(entry->PlatformInfoDtos.size(), static_cast<std::size_t>(MaxCellsCount));
    // Cleared even when nothing is kept this time, or a second load would write the previous
    // document's platforms into this one.
    _platformsKeptAside.clear();
    // The search runs from the back to find the last saved platform that holds an item. Its
    // distance to rend() is that platform's index plus one, and 0 when no platform holds one. With
    // 20 saved platforms and the last item at index 17, heldEnd is 18.
    auto lastHeld =
        std::find_if(entry->PlatformInfoDtos.rbegin(), entry->PlatformInfoDtos.rend(),
                     [](const ParkingPlatformSaveEntryDto& saved) { return saved.ParkedItem.has_value(); });
    const std::size_t heldEnd = static_cast<std::size_t>(entry->PlatformInfoDtos.rend() - lastHeld);
    // Can only be true when more than MaxCellsCount platforms were saved. In the example above
    // shown is 15, so indexes 15 to 17 are kept, and the empty places at 18 and 19 are dropped.
    if (heldEnd > shown)
    {
        _platformsKeptAside.assign(entry->PlatformInfoDtos.begin() + static_cast<std::ptrdiff_t>(shown),
                                   entry->PlatformInfoDtos.begin() + static_cast<std::ptrdiff_t>(heldEnd));
        Engine::Log::Warning("The saved board has {0} platforms; the {1} past the first {2} are kept in the "
                             "save as they are.",
                             entry->PlatformInfoDtos.size(), _platformsKeptAside.size(), MaxCellsCount);
    }
    PopulatePlatformsFromSaveData(std::vector<ParkingPlatformSaveEntryDto>(
        entry->PlatformInfoDtos.begin(),
        entry->PlatformInfoDtos.begin() + static_cast<std::ptrdiff_t>(shown)));
    // Populating may have asked for platforms up to index 14, so the target of twelve is set and
    // applied again after it.
    _desiredCellsCount = CellsCount;
    UpdateCells();
    UpdatePlatformsSkin();

    // The saved queue replaces the one in memory. Adding to it would grant the same boxes again on
    // each load.
    _lootBoxesToSpawnWhenAbleByLevel.clear();
    for (const GameItemSpawnQueueSaveEntryDto& queued : entry->GameItemsSpawnQueue)
    {
        // A dropped entry is gone for good after the next save, because SaveGameData writes the
        // queue from memory.
        if (queued.Level < 1 || !IsKnownTier(queued.Tier))
        {
            Engine::Log::Warning("Dropping a queued item with level {0} and tier {1} from the save.",
                                 queued.Level, queued.Tier);
            continue;
        }
        _lootBoxesToSpawnWhenAbleByLevel.emplace_back(queued.Level, static_cast<LootBoxTier>(queued.Tier));
    }
    UpdateIncome();
}

// Position i in the list is index i on the board. A missing platform is set up on demand, and an
// entry without an item still gets its platform.
void GridController::PopulatePlatformsFromSaveData(const std::vector<ParkingPlatformSaveEntryDto>& platforms)
{
    for (std::size_t i = 0; i < platforms.size(); ++i)
    {
        const int index = static_cast<int>(i);
        if (!PlatformAt(index))
            SetUpParkingPlatform(index);
        ParkingPlatform* platform = PlatformAt(index);
        if (!platform)
        {
            Engine::Log::Error(
                "Something went wrong when trying to add more platforms from save file that should be "
                "available to user based on his level.");
            continue;
        }
        if (!platforms[i].ParkedItem)
            continue;
        if (!platform->IsFree())
        {
            Engine::Log::Error("Trying to spawn GameItem at platform ({0}) but it's not free.", index);
            return;
        }
        GameItem* item = GenerateGameItem(platforms[i].ParkedItem->Level);
        if (!item)
        {
            Engine::Log::Error("gameItem == null");
            continue;
        }
        // A generated item stands on no platform yet, so one that is refused here has to be
        // destroyed or it would stay in the scene without a place.
        if (!SetNewGameItemOnFreePlatform(*item, platform))
        {
            GetRuntime().DestroyImmediate(item->Object());
            continue;
        }
        item->OpenLootBox(false, false, false);
    }
}

// The mirror of LoadGameData: platforms and queue in the entry are cleared and rebuilt from the
// board, so saving twice gives the same lists. With no entry for the current world the document
// stays unchanged.
void GridController::SaveGameData(GameSaveDtoV2& save) const
{
    PlayerInfoSaveEntryDtoV2* entry =
        _saves ? _saves->GetCurrentGameEnvironmentDtoFromSaveFile(save) : nullptr;
    if (!entry)
        return;
    entry->PlatformInfoDtos.clear();
    // An empty handle is written as a free place instead of being skipped, since skipping it would
    // move all later items one index down.
    for (const auto& platform : ParkingPlatforms)
    {
        ParkingPlatformSaveEntryDto saved;
        if (platform && !platform->IsFree())
            saved.ParkedItem = GameItemSaveEntryDto{platform->ParkedItem()->SavedLevel()};
        entry->PlatformInfoDtos.push_back(saved);
    }
    // The max lets the resize only add places. With 12 platforms on the board and three kept, the
    // list grows to 15 and the kept ones land at 15 to 17 again, where the next load cuts them off
    // in the same way.
    if (!_platformsKeptAside.empty())
    {
        // Free places up to the kept ones keep them at their saved positions.
        entry->PlatformInfoDtos.resize(
            std::max(entry->PlatformInfoDtos.size(), static_cast<std::size_t>(MaxCellsCount)));
        entry->PlatformInfoDtos.insert(entry->PlatformInfoDtos.end(), _platformsKeptAside.begin(),
                                       _platformsKeptAside.end());
    }
    entry->GameItemsSpawnQueue.clear();
    for (const QueuedLootBox& queued : _lootBoxesToSpawnWhenAbleByLevel)
        entry->GameItemsSpawnQueue.push_back({queued.first, static_cast<int>(queued.second)});
    // Skins are written only into options the entry already has; none are created here.
    if (entry->GameEnvironmentOptions)
    {
        entry->GameEnvironmentOptions->PlatformSkinId = _currentPlatformSkinId;
        entry->GameEnvironmentOptions->PlatformSkinsBought = _platformSkinsBought;
        entry->GameEnvironmentOptions->BackgroundSkinId = _currentBackgroundSkinId;
        entry->GameEnvironmentOptions->BackgroundSkinsBought = _backgroundSkinsBought;
    }
}

} // namespace ZembraClicker
