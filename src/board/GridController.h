#pragma once
// The board of the main scene: the platforms in board order, laid out in rows of three. It keeps
// their number at twelve (never removing an occupied one), puts new items on free platforms,
// queues items granted while the board is full, drops a free loot box every 12 to 27 seconds,
// restores the board from the save document and writes it back (GridControllerSave.cpp), and
// holds the selected and owned platform and background skins. It builds its platforms and items
// from their templates and hands each the collaborators it uses.
#include "economy/IGameItemsBoard.h"
#include "economy/LootBoxTier.h"
#include "economy/WarningMessages.h"
#include "engine/base/DateTimeOffset.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "foundation/DisplayOptions.h"
#include "foundation/GameEnvironment.h"
#include "foundation/TutorialSteps.h"
#include "save/GameSaveDtoV2.h"

#include <array>
#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace ZembraClicker
{

class ConfigsManager;
class GameItem;
class GameItemGenerator;
class IncomeTriggerHandler;
class IRewardEffects;
class ISoundPlayer;
class IWarningBanner;
class ParkingPlatform;
class PlayerInfoController;
class SaveManager;
class TutorialManager;

class GridController : public Engine::Component, public IGameItemsBoard
{
public:
    static constexpr int CellsCount = 12;
    // The most platforms the board lays out (five rows of three). Saved platforms past it are
    // kept aside and written back as they were.
    static constexpr int MaxCellsCount = 15;
    static constexpr int MaxBonusLootBoxes = 50;
    static constexpr std::string_view LevelShapeSpriteName = "PlaygroundWindowPlatformPillowLevelShape";
    // Fixed, so a session replays the same spawn timers, free platforms, levels and lap starts.
    static constexpr unsigned RandomSeed = 20250106u;
    // How many boxes one free spawn brings (1, 2 or 3), by weight.
    static constexpr std::array<int, 3> SpawnBatchWeights = {85, 12, 3};

    // Layout and timer settings of the scene.
    int Columns = 3;
    float GridSpacingX = 2.05f;
    float GridSpacingY = 2.05f;
    float GridOffsetX = 0.0f;
    float GridOffsetY = 0.0f;
    int MinSecondsBetweenSpawns = 12;
    int MaxSecondsBetweenSpawns = 27;
    Engine::Handle<Engine::SpriteRenderer> BackgroundImage;
    // The player's notation and motion choice, set with BackgroundImage; none reads as letters.
    DisplayOptions* Display = nullptr;
    bool ReducedMotion() const { return Display && Display->ReducedMotion(); }

    // The platforms in board order; index 0 is the top-left cell.
    std::vector<Engine::Handle<ParkingPlatform>> ParkingPlatforms;

    // A sprite of the current world's main atlas by name; empty when the world has no atlas.
    using SpriteLookup = std::function<Engine::Sprite(std::string_view)>;
    using WorldLookup = std::function<GameEnvironment()>;
    // Quests count every item that arrives on the board (not restored ones).
    using ItemArrived = std::function<void(GameItem&)>;

    // BackgroundImage is set before. warningBanner, rewardEffects and itemArrived are optional:
    // null or empty while the part behind them does not exist, and then nothing goes to it.
    void Construct(PlayerInfoController& player, SaveManager& saves, const ConfigsManager& configs,
                   TutorialManager& tutorial, GameItemGenerator& items, ISoundPlayer& sounds,
                   IncomeTriggerHandler& incomeFx, SpriteLookup sprites, WorldLookup currentWorld,
                   IWarningBanner* warningBanner, IRewardEffects* rewardEffects, ItemArrived itemArrived);
    PlayerInfoController* Player() const { return _player; }

    // A new item of the level (or the highest lower one with art), not yet on a platform; none
    // when there is no art at all.
    GameItem* GenerateGameItem(int level);

    void LoadGameData(GameSaveDtoV2& save);
    void SaveGameData(GameSaveDtoV2& save) const;
    // The board's per-frame work: surplus platforms, the free spawn, the queue.
    void InternalUpdate();

    // IGameItemsBoard
    bool HasFreeSpace() const override;
    void SpawnNewGameItemByLevel(int level, LootBoxTier tier, bool addToQueueIfNoFreeSpace) override;
    void AddPlatformSkinToBoughtList(int skinId) override { _platformSkinsBought.insert(skinId); }
    void AddBackgroundSkinToBoughtList(int skinId) override { _backgroundSkinsBought.insert(skinId); }
    void ForEachParkedGameItem(const ParkedGameItemVisitor& visitor) const override;

    // The new item, or none (queued, refused, or no art).
    GameItem* SpawnNewGameItem(int level, LootBoxTier tier, bool addToQueueIfNoFreeSpace);
    // platform: a restored item's platform; none for a new item (a free one is chosen).
    bool SetNewGameItemOnFreePlatform(GameItem& item, ParkingPlatform* platform);
    void SpawnBonusLootBoxes(int count);
    void DoRandomSpawn();
    int GetCurrentRandomGameItemLevelSpawn();

    void PlayerLevelUp(int playerLevel);
    void RefreshCellsCountStatus();
    void UpdateCells();
    void DestroyExcessParkingPlatforms();
    void UpdatePositionsOfChildren();
    void UpdateIncome();

    // Skins
    void ApplyPlatformsSkin(int id);
    void ApplyBackgroundSkin(int id);
    bool IsPlatofrmSkinOwned(int id) const { return _platformSkinsBought.contains(id); }
    bool IsPlatofrmSkinSelected(int id) const { return _currentPlatformSkinId == id; }
    bool IsBackgroundSkinOwned(int id) const { return _backgroundSkinsBought.contains(id); }
    bool IsBackgroundSkinSelected(int id) const { return _currentBackgroundSkinId == id; }
    void UpdatePlatformsSkin();
    void UpdateBackgroundSkin();
    int CurrentPlatformSkinId() const { return _currentPlatformSkinId; }
    int CurrentBackgroundSkinId() const { return _currentBackgroundSkinId; }

    // The platform at an index, or none.
    ParkingPlatform* PlatformAt(int index) const;
    int DesiredCellsCount() const { return _desiredCellsCount; }
    int CurrentSecondsBetweenSpawns() const { return _currentSecondsBetweenSpawns; }
    using QueuedLootBox = std::pair<int, LootBoxTier>;
    const std::deque<QueuedLootBox>& SpawnQueue() const { return _lootBoxesToSpawnWhenAbleByLevel; }

    // Random draws of the board.
    float RandomUnit();
    int RandomRange(int minInclusive, int maxInclusive);
    // The first index whose running sum of weights exceeds a uniform draw below the total; 0 if none.
    int GetRandomWeightedIndex(const std::vector<int>& weights);

private:
    void SetUpParkingPlatform(int index);
    ParkingPlatform& BuildParkingPlatform();
    GameItem& BuildGameItem();
    bool IsStepFinished(TutorialSteps step) const;
    void DrawSpawnInterval();
    void ShowWarning(WarningMessages message) const;
    void PopulatePlatformsFromSaveData(const std::vector<ParkingPlatformSaveEntryDto>& platforms);

    PlayerInfoController* _player = nullptr;
    SaveManager* _saves = nullptr;
    const ConfigsManager* _configs = nullptr;
    TutorialManager* _tutorial = nullptr;
    GameItemGenerator* _items = nullptr;
    ISoundPlayer* _sounds = nullptr;
    Engine::Handle<IncomeTriggerHandler> _incomeFx;
    SpriteLookup _sprites;
    WorldLookup _currentWorld;
    IWarningBanner* _warningBanner = nullptr;
    IRewardEffects* _rewardEffects = nullptr;
    ItemArrived _itemArrived;
    std::mt19937 _random;
    Engine::Subscription _saveSubscription;
    Engine::Subscription _levelUpSubscription;

    int _desiredCellsCount = 0;
    // The saved platforms past MaxCellsCount, up to the last one holding an item.
    std::vector<ParkingPlatformSaveEntryDto> _platformsKeptAside;
    int _currentSecondsBetweenSpawns = 15;
    Engine::DateTimeOffset _lastSpawnTime;
    std::deque<QueuedLootBox> _lootBoxesToSpawnWhenAbleByLevel;
    int _currentPlatformSkinId = 1;
    std::set<int> _platformSkinsBought;
    int _currentBackgroundSkinId = 1;
    std::set<int> _backgroundSkinsBought;
};

} // namespace ZembraClicker
