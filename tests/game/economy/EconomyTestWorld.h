#pragma once
// A small world for the economy tests: twenty item levels, four player levels, the offline
// brackets (2 h, 0.5), (8 h, 0.25), (24 h, 0.1), (72 h, 0.05), and recording doubles of the board, the
// banner, the sounds, the windows and the skins table. The controller is built with all of them.
#include "../config/ConfigsTestSource.h"
#include "../save/SaveTestSupport.h"
#include "../save/WorldSaveDefaults.h"
#include "RecordingBanner.h"
#include "RecordingSounds.h"
#include "config/ConfigsManager.h"
#include "economy/IGameItemsBoard.h"
#include "economy/IMilestoneWindows.h"
#include "economy/IRewardEffects.h"
#include "economy/ISkinsCatalog.h"
#include "economy/ISoundPlayer.h"
#include "economy/IWarningBanner.h"
#include "economy/PlayerInfoController.h"
#include "engine/platform/PosixFileStore.h"
#include "save/SaveManager.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ZembraClicker::Testing
{

constexpr int WorldItemLevels = 20;

// Names a parameterised case after its `name` member.
inline constexpr auto CaseName = [](const auto& param) { return std::string(param.param.name); };

// Level L: speed 0.5, earnings 20 × L (so 10 × L a second), price 100 for level 1 and 1,000 × L
// above, 10 × L hard currency.
inline std::string EconomyGameItemsText()
{
    std::string text = R"({"GameItems": [)";
    for (int level = 1; level <= WorldItemLevels; ++level)
    {
        if (level > 1)
            text += ",";
        const int price = level == 1 ? 100 : 1000 * level;
        text += R"({"Name": "Item)" + std::to_string(level) + R"(", "Level": )" + std::to_string(level) +
                R"(, "Speed": 0.5, "Earnings": ")" + std::to_string(20 * level) + R"(", "Price": ")" +
                std::to_string(price) + R"(", "PriceHardCurrency": )" + std::to_string(10 * level) + "}";
    }
    return text + "]}";
}

inline const char* EconomyBalanceText = R"({
  "IncomeUpgradeMultipliersByLevel": [{"Multiplier": 1.0}, {"Multiplier": 1.5}, {"Multiplier": 2.0}],
  "ShopDiscountUpgradeMultipliersByLevel": [{"Multiplier": 1.0}, {"Multiplier": 0.8}],
  "SpeedUpgradeMultipliersByLevel": [{"Multiplier": 1.0}, {"Multiplier": 1.25}, {"Multiplier": 1.5}],
  "UserLevelsInfo": [
    {"Level": 0, "Experience": 0},
    {"Level": 1, "Experience": 10},
    {"Level": 2, "Experience": 20, "MoneyReward": "5K", "HardCurrencyReward": 5},
    {"Level": 3, "Experience": 30, "HardCurrencyReward": 9},
    {"Level": 4, "Experience": 40, "HardCurrencyReward": 12}
  ],
  "OfflineEarningsRewards": [
    {"HourUpperLimit": 2, "RewardMultiplier": 0.5},
    {"HourUpperLimit": 8, "RewardMultiplier": 0.25},
    {"HourUpperLimit": 24, "RewardMultiplier": 0.1},
    {"HourUpperLimit": 72, "RewardMultiplier": 0.05}
  ],
  "RandomGameItemGenerationInfo": [{"MaxGameItemLevelReached": 1, "LevelsToGenerate": "1", "Weights": "1"}],
  "QuestsInfo": [],
  "SpeedTimedBonusMultiplier": 2.0,
  "IncomeTimedBonusMultiplier": 5.0
})";

struct SpawnedItem
{
    int Level;
    LootBoxTier Tier;
    bool Queued;
    bool operator==(const SpawnedItem&) const = default;
};

class RecordingBoard final : public IGameItemsBoard
{
public:
    bool FreeSpace = true;
    // Levels standing on the board; each earns 10 × level a second, as the world's items do.
    std::vector<int> ParkedLevels;
    std::vector<SpawnedItem> Spawned;
    std::vector<int> PlatformSkinsBought;
    std::vector<int> BackgroundSkinsBought;

    bool HasFreeSpace() const override { return FreeSpace; }
    void SpawnNewGameItemByLevel(int level, LootBoxTier tier, bool addToQueueIfNoFreeSpace) override
    {
        Spawned.push_back({level, tier, addToQueueIfNoFreeSpace});
    }
    void AddPlatformSkinToBoughtList(int skinId) override { PlatformSkinsBought.push_back(skinId); }
    void AddBackgroundSkinToBoughtList(int skinId) override { BackgroundSkinsBought.push_back(skinId); }
    void ForEachParkedGameItem(const ParkedGameItemVisitor& visitor) const override
    {
        for (int level : ParkedLevels)
            visitor(level, BigInt(10 * level));
    }
};

class RecordingWindows final : public IMilestoneWindows
{
public:
    std::vector<int> NewMaxLevelWindows;
    struct Offer
    {
        int Level;
        int Copies;
        UpgradeAcceptedHandler Accepted;
        UpgradeDeclinedHandler Declined;
    };
    std::vector<Offer> Offers;
    void OpenNewMaxLevelGameItemReachedWindow(int level) override { NewMaxLevelWindows.push_back(level); }
    void OpenGameItemUpgradeOffer(int level, int copies, UpgradeAcceptedHandler accepted,
                                  UpgradeDeclinedHandler declined) override
    {
        Offers.push_back({level, copies, std::move(accepted), std::move(declined)});
    }
};

class TableSkins final : public ISkinsCatalog
{
public:
    std::map<std::pair<GameEnvironment, int>, int> PlatformPrices;
    std::map<std::pair<GameEnvironment, int>, int> BackgroundPrices;
    std::optional<int> GetPlatformSkinHardCurrencyPrice(GameEnvironment world, int skinId) const override
    {
        auto it = PlatformPrices.find({world, skinId});
        return it == PlatformPrices.end() ? std::nullopt : std::optional<int>(it->second);
    }
    std::optional<int> GetBackgroundSkinHardCurrencyPrice(GameEnvironment world, int skinId) const override
    {
        auto it = BackgroundPrices.find({world, skinId});
        return it == BackgroundPrices.end() ? std::nullopt : std::optional<int>(it->second);
    }
};

// The world, a fresh default document for Dragons (its tutorial played), and a controller not yet
// loaded.
class EconomyTest : public ::testing::Test
{
protected:
    EconomyTest()
    {
        source.Assets["GameItems.json"] = EconomyGameItemsText();
        source.Assets["Balance.json"] = EconomyBalanceText;
        configs = std::make_unique<ConfigsManager>(source);
        SaveDefaultsSource defaults = DragonsSaveDefaults(configs);
        defaults.CurrentGameEnvironment = [this] { return currentWorld; };
        saves = std::make_unique<SaveManager>(clock, files, folder.Path(), defaults);
        document = saves->GenerateDefaultSaveFileV2();
        // Past the tutorial, as the economy's tests want it; the tutorial's own tests set their list.
        document.TutorialV2StepsList = TutorialManager::GetCompletelyFinishedTutorialList();
        Build();
    }

    void SetUp() override { ASSERT_TRUE(configs->IsConfigsLoaded()) << configs->LoadError().value_or(""); }

    // A new tutorial and controller on the same services (as a new main scene builds them).
    void Build()
    {
        player.reset();
        tutorial = std::make_unique<TutorialManager>(*saves);
        player = std::make_unique<PlayerInfoController>(*saves, *configs, *tutorial, clock);
        player->Construct(&board, &banner, &sounds, &windows, &skins, nullptr);
    }

    PlayerInfoSaveEntryDtoV2& Entry() { return *saves->GetCurrentGameEnvironmentDtoFromSaveFile(document); }

    // The start sequence's order: tutorial first, then the player state.
    void Load()
    {
        tutorial->LoadGameData(document);
        player->LoadGameData(document);
    }

    // Loads a document whose daily bonus is not due and whose board is empty, so loading pays nothing.
    void LoadQuietly()
    {
        document.GlobalPlayerInfoSaveEntryDto.NextDailyBonusAvailableTime =
            clock.LocalNow().AddSeconds(86400);
        Load();
    }

    // The world the save service names as current (a test may move it before Build).
    GameEnvironment currentWorld = GameEnvironment::Dragons;
    SaveTestSupport::ScratchFolder folder;
    Engine::LogCapture log;
    Engine::Clock clock;
    MemoryTextAssetSource source;
    std::unique_ptr<ConfigsManager> configs;
    Engine::PosixFileStore files;
    std::unique_ptr<SaveManager> saves;
    std::unique_ptr<TutorialManager> tutorial;
    GameSaveDtoV2 document;
    RecordingBoard board;
    RecordingBanner banner;
    RecordingSounds sounds;
    RecordingWindows windows;
    TableSkins skins;
    std::unique_ptr<PlayerInfoController> player;
};

} // namespace ZembraClicker::Testing
