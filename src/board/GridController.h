#pragma once
// The board of the main scene: the platforms in board order, laid out in rows of three. It keeps
// their number at twelve (never removing an occupied one), puts new items on free platforms,
// queues items granted while the board is full, drops a free loot box every 12 to 27 seconds,
// restores the board from the save document and writes it back (GridControllerSave.cpp), and
// holds the selected and owned platform and background skins.
#include "board/BoardServices.h"
#include "save/GameSaveDtoV2.h"
#include "economy/IGameItemsBoard.h"
#include "economy/LootBoxTier.h"
#include "economy/WarningMessages.h"
#include "engine/scene/Component.h"
#include "engine/base/DateTimeOffset.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/TutorialSteps.h"

#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace ZembraClicker
{

class GameItem;
class ParkingPlatform;

class GridController : public Engine::Component, public IGameItemsBoard
{
public:
    static constexpr int CellsCount = 12;
    static constexpr int MaxBonusLootBoxes = 50;
    static constexpr std::string_view LevelShapeSpriteName = "PlaygroundWindowPlatformPillowLevelShape";

    // Layout and timer settings of the scene.
    int Columns = 3;
    float GridSpacingX = 2.05f;
    float GridSpacingY = 2.05f;
    float GridOffsetX = 0.0f;
    float GridOffsetY = 0.0f;
    int MinSecondsBetweenSpawns = 12;
    int MaxSecondsBetweenSpawns = 27;
    Engine::Handle<Engine::SpriteRenderer> BackgroundImage;

    // The platforms in board order; index 0 is the top-left cell.
    std::vector<Engine::Handle<ParkingPlatform>> ParkingPlatforms;

    // Builds a new platform object from the platform template (not yet parented).
    using PlatformFactory = std::function<ParkingPlatform&(GridController&)>;
    void Construct(BoardServices services, PlatformFactory platformFactory);
    const BoardServices& Services() const { return _services; }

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
    bool IsStepFinished(TutorialSteps step) const;
    void DrawSpawnInterval();
    void ShowWarning(WarningMessages message) const;
    void PopulatePlatformsFromSaveData(const std::vector<ParkingPlatformSaveEntryDto>& platforms);

    BoardServices _services;
    PlatformFactory _platformFactory;
    std::mt19937 _random;
    Engine::Subscription _saveSubscription;
    Engine::Subscription _levelUpSubscription;

    int _desiredCellsCount = 0;
    int _currentSecondsBetweenSpawns = 15;
    Engine::DateTimeOffset _lastSpawnTime;
    std::deque<QueuedLootBox> _lootBoxesToSpawnWhenAbleByLevel;
    int _currentPlatformSkinId = 1;
    std::set<int> _platformSkinsBought;
    int _currentBackgroundSkinId = 1;
    std::set<int> _backgroundSkinsBought;
};

} // namespace ZembraClicker
