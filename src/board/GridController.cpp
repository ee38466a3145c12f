/*
 * Runs the board: it keeps the list of parking platforms at the wanted size, lays them out in
 * centred rows and puts new items on free ones. Construct must come first, since it stores the
 * services, seeds the random generator and starts the spawn timer. After that InternalUpdate
 * drives the board each frame, removing surplus platforms, spawning on the timer and emptying the
 * queue of waiting loot boxes. Timed, queued and bonus items all go through SpawnNewGameItem,
 * which has the generator build an item and then picks its platform. Random choices here draw from
 * one shared generator, so their order affects later results.
 */
#include "board/GridController.h"

#include "board/BoardSkinTables.h"
#include "board/GameItem.h"
#include "board/GameItemGenerator.h"
#include "board/GameItemTemplate.h"
#include "board/IncomeTriggerHandler.h"
#include "board/ParkingPlatform.h"
#include "board/ParkingPlatformTemplate.h"
#include "config/ConfigsManager.h"
#include "config/IntListText.h"
#include "economy/IRewardEffects.h"
#include "economy/IWarningBanner.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/base/PortableRandom.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "foundation/GameRewardType.h"
#include "save/SaveManager.h"
#include "tutorial/TutorialManager.h"

#include <string>

namespace ZembraClicker
{
namespace
{
// While the first buys and merges are taught, new items land where the tutorial points.
constexpr int FirstBuyTutorialPlatform = 7;
// These are positions in ParkingPlatforms counted from 0, so 8 is the ninth platform. On a smaller
// board PlatformAt gives null and the random choice is used.
constexpr int SecondBuyTutorialPlatform = 8;
constexpr int MergeTutorialPlatform = 4;

} // namespace

// The services are kept as plain pointers and must outlive the controller. The warning banner and
// reward effects may be null and are tested before use.
void GridController::Construct(PlayerInfoController& player, SaveManager& saves,
                               const ConfigsManager& configs, TutorialManager& tutorial,
                               GameItemGenerator& items, ISoundPlayer& sounds, IncomeTriggerHandler& incomeFx,
                               SpriteLookup sprites, WorldLookup currentWorld, IWarningBanner* warningBanner,
                               IRewardEffects* rewardEffects, ItemArrived itemArrived)
{
    _player = &player;
    _saves = &saves;
    _configs = &configs;
    _tutorial = &tutorial;
    _items = &items;
    _sounds = &sounds;
    _incomeFx = incomeFx.GetHandle<IncomeTriggerHandler>();
    _sprites = std::move(sprites);
    _currentWorld = std::move(currentWorld);
    _warningBanner = warningBanner;
    _rewardEffects = rewardEffects;
    _itemArrived = std::move(itemArrived);
    // Seeding has to precede DrawSpawnInterval below, which takes the first number from this
    // generator.
    _random.seed(RandomSeed);
    _lastSpawnTime = GetRuntime().GetClock().UtcNow();
    // The callbacks capture this, so the subscriptions are kept as members and must not outlive
    // the controller.
    _saveSubscription =
        Engine::Subscription(saves.OnNeedToSave, [this](GameSaveDtoV2& save) { SaveGameData(save); });
    _levelUpSubscription =
        Engine::Subscription(player.OnLevelUp, [this](int level) { PlayerLevelUp(level); });
    DrawSpawnInterval();
    UpdateBackgroundSkin();
}

ParkingPlatform& GridController::BuildParkingPlatform()
{
    Engine::Runtime::BuildScope scope(GetRuntime());
    ParkingPlatform& platform = ParkingPlatformTemplate::Build(GetRuntime());
    platform.Construct(*this, _currentWorld, _sprites);
    return platform;
}

// Builds the template and then injects the board's services, so the generator receives an item
// that already knows its grid and player.
GameItem& GridController::BuildGameItem()
{
    Engine::Runtime::BuildScope scope(GetRuntime());
    GameItem& item = GameItemTemplate::Build(GetRuntime(), _sprites);
    item.Construct(*this, *_player, *_tutorial, *_sounds, _incomeFx, _sprites);
    return item;
}

// Null means no generator, an empty configuration or no art at any level. The callback runs only
// once art has been found, so a null result leaves no object behind.
GameItem* GridController::GenerateGameItem(int level)
{
    if (!_items)
        return nullptr;
    return _items->GenerateGameItemWithLevel(level, true, [this]() -> GameItem& { return BuildGameItem(); });
}

float GridController::RandomUnit()
{
    return Engine::PortableRandom::UniformFloat(_random, 0.0f, 1.0f);
}

// Both ends can be drawn. A reversed range returns the minimum without drawing, so the random
// sequence does not move on.
int GridController::RandomRange(int minInclusive, int maxInclusive)
{
    if (maxInclusive < minInclusive)
        return minInclusive;
    return int(Engine::PortableRandom::UniformInt(_random, minInclusive, maxInclusive));
}

// Picks an index with a chance proportional to its weight. Weights 5, 3, 2 total 10, so r is 0 to
// 9; with r = 6 the running sum goes 5, then 8, which passes 6, and index 1 is returned. An index
// with weight 0 is not drawn while others are positive. An empty or all-zero list gives 0, so a
// caller must make sure index 0 exists.
int GridController::GetRandomWeightedIndex(const std::vector<int>& weights)
{
    // Summed in a wider type, so large weights do not overflow an int.
    long long total = 0;
    for (int weight : weights)
        total += weight;
    if (total <= 0)
        return 0;
    long long r = Engine::PortableRandom::UniformInt(_random, 0, total - 1);
    long long running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
    {
        running += weights[i];
        if (running > r)
            return static_cast<int>(i);
    }
    return 0;
}

void GridController::DrawSpawnInterval()
{
    _currentSecondsBetweenSpawns = RandomRange(MinSecondsBetweenSpawns, MaxSecondsBetweenSpawns);
}

bool GridController::IsStepFinished(TutorialSteps step) const
{
    // Without a tutorial manager each step counts as finished, so spawning and placement are not
    // held back.
    return !_tutorial || _tutorial->IsStepFinished(step);
}

void GridController::ShowWarning(WarningMessages message) const
{
    if (_warningBanner)
        _warningBanner->ShowWarningMessage(message);
}

void GridController::UpdateIncome()
{
    if (_player)
        _player->UpdateIncome();
}

// An index out of range gives null, which lets the tutorial positions be looked up without knowing
// the board's size.
ParkingPlatform* GridController::PlatformAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(ParkingPlatforms.size()))
        return nullptr;
    return ParkingPlatforms[static_cast<std::size_t>(index)].Get();
}

bool GridController::HasFreeSpace() const
{
    for (const auto& platform : ParkingPlatforms)
        if (platform && platform->IsFree())
            return true;
    return false;
}

// Visits occupied platforms in list order. The level passed on is the one the item plays as; a
// differing level kept for the save is not reported.
void GridController::ForEachParkedGameItem(const ParkedGameItemVisitor& visitor) const
{
    for (const auto& platform : ParkingPlatforms)
        if (platform && !platform->IsFree())
        {
            const GameItem& item = *platform->ParkedItem();
            visitor(item.Level, item.GetBaseIncomePerSecond());
        }
}

// ---- Cells ---------------------------------------------------------------------------------------

void GridController::PlayerLevelUp(int)
{
    RefreshCellsCountStatus();
}

// Skins come last because a platform built by UpdateCells starts with its own skin and must be
// given the board's current one.
void GridController::RefreshCellsCountStatus()
{
    _desiredCellsCount = CellsCount;
    UpdateCells();
    UpdatePlatformsSkin();
}

// Makes sure the platform at this index exists, is named and is active. A new one is appended at
// the end, so indexes have to be requested in rising order without gaps, as UpdateCells does: with
// four platforms, index 4 adds the fifth.
void GridController::SetUpParkingPlatform(int index)
{
    if (index >= static_cast<int>(ParkingPlatforms.size()))
    {
        ParkingPlatform& platform = BuildParkingPlatform();
        platform.Object().SetParent(&Object(), false);
        platform.UpdateLevelIndicator();
        if (platform.SpriteRendererForLevel && _sprites)
            platform.SpriteRendererForLevel->SetSprite(_sprites(LevelShapeSpriteName));
        platform.ApplySkin(platform.CurrentSkinId());
        ParkingPlatforms.push_back(platform.GetHandle<ParkingPlatform>());
    }
    if (ParkingPlatform* platform = PlatformAt(index))
    {
        platform->Object().SetName("ParkingPlatform_" + std::to_string(index));
        platform->Object().SetActive(true);
    }
}

void GridController::UpdateCells()
{
    if (IsDestroyed())
    {
        Engine::Log::Error(
            "GridController seems to have been destoyed before trying to use it. It is OK if the "
            "message is in the Editor. Check it if you see it in build.");
        return;
    }
    // Growing, trimming and layout run in this order, so positions are computed from the final set
    // of children.
    for (int index = 0; index < _desiredCellsCount; ++index)
        SetUpParkingPlatform(index);
    DestroyExcessParkingPlatforms();
    UpdatePositionsOfChildren();
}

// Removes surplus platforms from the end but passes over occupied ones, so the list can stay
// longer than wanted until they are free. With six platforms, four wanted and the last occupied,
// indexes 4 and 3 go and the occupied one moves to index 3. Going downwards keeps the indexes
// still to be visited valid after an erase.
void GridController::DestroyExcessParkingPlatforms()
{
    if (static_cast<int>(ParkingPlatforms.size()) <= _desiredCellsCount)
        return;
    for (int index = static_cast<int>(ParkingPlatforms.size()) - 1;
         index >= 0 && static_cast<int>(ParkingPlatforms.size()) > _desiredCellsCount; --index)
    {
        ParkingPlatform* platform = PlatformAt(index);
        if (platform && !platform->IsFree())
            continue;
        Engine::Log::Info("Destroying excess platform with index({0})", index);
        ParkingPlatforms.erase(ParkingPlatforms.begin() + index);
        // Destroyed at once rather than later, because the layout that follows counts the children
        // of this object. A handle that no longer points to a platform is simply dropped from the
        // list.
        if (platform)
            GetRuntime().DestroyImmediate(platform->Object());
        UpdatePositionsOfChildren();
    }
}

// Lays out the children in rows, centred around the grid offset, and leaves their depth unchanged.
// Seven children in three columns give lastRow 2, remainder 1 and centre 1: the last child starts
// in column 0, is shifted by (3 - 1) * 0.5 = 1 and lands in the middle. Rows 0, 1 and 2 sit at +1,
// 0 and -1 times the vertical spacing.
void GridController::UpdatePositionsOfChildren()
{
    std::vector<Engine::GameObject*> children = Object().Children();
    const int count = static_cast<int>(children.size());
    // Guards the divisions below against a column count of zero or less.
    const int columns = Columns > 0 ? Columns : 1;
    if (count == 0)
        return;
    const int lastRow = (count - 1) / columns;
    const int remainder = count % columns;
    // An even count has its middle between two columns: four columns give 1.5, three give 1.
    const float centre =
        columns % 2 == 1 ? static_cast<float>(columns / 2) : static_cast<float>(columns / 2) - 0.5f;
    for (int i = 0; i < count; ++i)
    {
        const int row = i / columns;
        float column = static_cast<float>(i % columns);
        if (count - i <= remainder)
            column += static_cast<float>(columns - remainder) * 0.5f;
        Engine::Vec3 position = children[static_cast<std::size_t>(i)]->LocalPosition();
        position.x = GridOffsetX + (column - centre) * GridSpacingX;
        position.y =
            GridOffsetY + GridSpacingY * (static_cast<float>(lastRow) * 0.5f - static_cast<float>(row));
        children[static_cast<std::size_t>(i)]->SetLocalPosition(position);
    }
}

// ---- Per frame -----------------------------------------------------------------------------------

void GridController::InternalUpdate()
{
    // Repeated each frame because an occupied surplus platform can only go once its item has left.
    DestroyExcessParkingPlatforms();
    Engine::DateTimeOffset now = GetRuntime().GetClock().UtcNow();
    // The timer is not reset while the tutorial step is open, so an interval that has already run
    // out leads to a spawn on the first update after the step is finished.
    if (now.SecondsSince(_lastSpawnTime) > _currentSecondsBetweenSpawns &&
        IsStepFinished(TutorialSteps::CloseNewGameItemMergedWindow2))
        DoRandomSpawn();
    while (!_lootBoxesToSpawnWhenAbleByLevel.empty() && HasFreeSpace())
    {
        QueuedLootBox next = _lootBoxesToSpawnWhenAbleByLevel.front();
        // Taken off the queue before spawning and not put back, so an entry that fails to build is
        // dropped instead of keeping this loop running forever.
        _lootBoxesToSpawnWhenAbleByLevel.pop_front();
        SpawnNewGameItem(next.first, next.second, false);
    }
}

// Spawns a batch of one level. The weights are indexed from 0 for a batch of one, so index 2 means
// three items; with two free platforms only two are made, and the check in the loop avoids a
// warning for the third.
void GridController::DoRandomSpawn()
{
    if (HasFreeSpace())
    {
        int level = GetCurrentRandomGameItemLevelSpawn();
        int count =
            GetRandomWeightedIndex(std::vector<int>(SpawnBatchWeights.begin(), SpawnBatchWeights.end())) + 1;
        for (int i = 0; i < count && HasFreeSpace(); ++i)
            SpawnNewGameItem(level, LootBoxTier::Tier1, false);
    }
    // The timer restarts even when the board was full, so missed spawns do not pile up.
    _lastSpawnTime = GetRuntime().GetClock().UtcNow();
    DrawSpawnInterval();
}

// Chooses a level from the configured list for the highest level reached. Levels 3 and 4 with
// weights 9 and 1 give level 3 nine times in ten. A single level needs no weights; a missing
// entry, an unreadable list or a weight count that does not match logs an error and gives level 1.
int GridController::GetCurrentRandomGameItemLevelSpawn()
{
    int maxReached = _player ? _player->MaxGameItemLevelReached() : 1;
    const RandomGameItemGenerationEntryDto* entry =
        _configs ? _configs->GetGameItemRandomGenerationDtoForMaxGameItemLevelReached(maxReached) : nullptr;
    const auto levels = entry ? IntListText::Parse(entry->LevelsToGenerate) : std::nullopt;
    if (levels && !levels->empty())
    {
        if (levels->size() == 1)
            return levels->front();
        if (const auto weights = IntListText::Parse(entry->Weights);
            weights && weights->size() == levels->size())
            return (*levels)[static_cast<std::size_t>(GetRandomWeightedIndex(*weights))];
    }
    Engine::Log::Error("Config file corruption on random GameItem creation info for level {0}", maxReached);
    return 1;
}

// ---- New items -----------------------------------------------------------------------------------

void GridController::SpawnNewGameItemByLevel(int level, LootBoxTier tier, bool addToQueueIfNoFreeSpace)
{
    SpawnNewGameItem(level, tier, addToQueueIfNoFreeSpace);
}

// Returns the placed item, or null when it was queued, refused for lack of space or could not be
// built. A caller cannot tell these apart by the result.
GameItem* GridController::SpawnNewGameItem(int level, LootBoxTier tier, bool addToQueueIfNoFreeSpace)
{
    if (HasFreeSpace())
    {
        GameItem* item = GenerateGameItem(level);
        if (!item)
        {
            Engine::Log::Error("gameItem == null");
            return nullptr;
        }
        if (!SetNewGameItemOnFreePlatform(*item, nullptr))
        {
            // An item that found no platform belongs to nobody, so it is destroyed here rather
            // than left in the scene.
            GetRuntime().DestroyImmediate(item->Object());
            return nullptr;
        }
        item->SetLootBoxTier(tier);
        return item;
    }
    // Queued boxes wait without a warning; InternalUpdate spawns them in order of arrival as
    // platforms become free.
    if (addToQueueIfNoFreeSpace)
    {
        _lootBoxesToSpawnWhenAbleByLevel.emplace_back(level, tier);
        return nullptr;
    }
    ShowWarning(WarningMessages::NoFreePlatforms);
    return nullptr;
}

// With a null platform the method chooses one and reports the arrival. A caller that names a
// platform must know it is free, since only the board as a whole is checked here.
bool GridController::SetNewGameItemOnFreePlatform(GameItem& item, ParkingPlatform* platform)
{
    if (!HasFreeSpace())
    {
        ShowWarning(WarningMessages::NoFreePlatforms);
        Engine::Log::Error("Spawned a new GameItem but there is no free space left.");
        return false;
    }
    if (!platform)
    {
        std::vector<ParkingPlatform*> free;
        for (const auto& candidate : ParkingPlatforms)
            if (candidate && candidate->IsFree())
                free.push_back(candidate.Get());
        // The free list cannot be empty after the check above. The draw happens even when the
        // tutorial then picks the platform, so the random sequence advances the same way in both
        // cases.
        ParkingPlatform* drawn =
            free[static_cast<std::size_t>(RandomRange(0, static_cast<int>(free.size()) - 1))];
        auto freeAt = [this](int index) -> ParkingPlatform*
        {
            ParkingPlatform* target = PlatformAt(index);
            return target && target->IsFree() ? target : nullptr;
        };
        // The first unfinished step decides the spot. If that platform is taken or absent, the
        // drawn one is used.
        if (!IsStepFinished(TutorialSteps::GameItemBuy1))
            platform = freeAt(FirstBuyTutorialPlatform);
        else if (!IsStepFinished(TutorialSteps::GameItemBuy2))
            platform = freeAt(SecondBuyTutorialPlatform);
        else if (!IsStepFinished(TutorialSteps::GameItemMerge2))
            platform = freeAt(MergeTutorialPlatform);
        if (!platform)
            platform = drawn;
        // Called before PlaceItem, so the listener sees the item while it is not yet on a
        // platform.
        if (_itemArrived)
            _itemArrived(item);
    }
    platform->PlaceItem(item);
    item.ResetLocalPosition(true);
    return true;
}

// All boxes share one drawn level, raised by one. Those that do not fit are queued, so a large
// reward arrives over time. A level past the end of the configuration is handled by the generator,
// which plays it as the last one.
void GridController::SpawnBonusLootBoxes(int count)
{
    if (count > MaxBonusLootBoxes)
    {
        Engine::Log::Error("Trying to spawn more than 50 bonus lootboxes. It must be an error.");
        count = MaxBonusLootBoxes;
    }
    int level = GetCurrentRandomGameItemLevelSpawn();
    for (int i = 0; i < count; ++i)
        SpawnNewGameItem(level + 1, LootBoxTier::Tier3, true);
    if (_rewardEffects)
        _rewardEffects->ShowBonusEffectSplash(BonusSplashRewardType::LootBox);
}

// ---- Skins ---------------------------------------------------------------------------------------

void GridController::UpdatePlatformsSkin()
{
    for (const auto& platform : ParkingPlatforms)
        if (platform)
            platform->ApplySkin(_currentPlatformSkinId);
}

void GridController::UpdateBackgroundSkin()
{
    if (!BackgroundImage || !_sprites)
        return;
    // Without a world lookup the background falls back to the Dragons environment.
    GameEnvironment world = _currentWorld ? _currentWorld() : GameEnvironment::Dragons;
    const BackgroundSkin* skin = BoardSkinTables::FindBackgroundSkin(world, _currentBackgroundSkinId);
    BackgroundImage->SetSprite(_sprites(skin ? std::string_view(skin->SpriteName) : std::string_view{}));
}

// A skin that is not owned changes nothing and starts no save. Otherwise the id is stored first,
// since UpdatePlatformsSkin reads it from the member.
void GridController::ApplyPlatformsSkin(int id)
{
    if (!IsPlatofrmSkinOwned(id))
    {
        Engine::Log::Warning("Trying to apply a platform skin with id({0}) but it is not owned.", id);
        return;
    }
    _currentPlatformSkinId = id;
    UpdatePlatformsSkin();
    if (_saves)
        _saves->SaveInBackground();
}

// Follows the same order as the platform skin: ownership, id, redraw, then the save, so the new id
// is already in place when saving begins.
void GridController::ApplyBackgroundSkin(int id)
{
    if (!IsBackgroundSkinOwned(id))
    {
        Engine::Log::Warning("Trying to apply a background skin with id({0}) but it is not owned.", id);
        return;
    }
    _currentBackgroundSkinId = id;
    UpdateBackgroundSkin();
    if (_saves)
        _saves->SaveInBackground();
}

} // namespace ZembraClicker
