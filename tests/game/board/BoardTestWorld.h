#pragma once
// A played board for the tests: a runtime with a portrait screen, the real board screen built
// into a scene, a real player state over a small world (eight item levels with the Dragons
// creatures' skeletons), recording doubles of the banner and the sounds, and helpers that
// restore a saved board, step frames and drag a finger as a player would.
#include "../config/ConfigsTestSource.h"
#include "../economy/RecordingBanner.h"
#include "../economy/RecordingSounds.h"
#include "../save/SaveTestSupport.h"
#include "../save/WorldSaveDefaults.h"
#include "board/BoardScreenBuilder.h"
#include "board/GameItem.h"
#include "board/GameItemGenerator.h"
#include "board/GridController.h"
#include "board/ParkingPlatform.h"
#include "board/TrashCanHandler.h"
#include "config/ConfigsManager.h"
#include "economy/ISoundPlayer.h"
#include "economy/IWarningBanner.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/content/ContentBundle.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/PosixFileStore.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Screen.h"
#include "save/SaveManager.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ZembraClicker::Testing
{

constexpr int BoardWorldItemLevels = 8;

// Level L: speed 0.5, earnings 100 × L, price 1,000 × L, merge experience 10 × L.
inline std::string BoardGameItemsText()
{
    std::string text = R"({"GameItems": [)";
    for (int level = 1; level <= BoardWorldItemLevels; ++level)
    {
        if (level > 1)
            text += ",";
        text += fmt::format(
            R"({{"Name": "Item{0}", "Level": {0}, "Speed": 0.5, "Earnings": "{1}", "Price": "{2}",)"
            R"( "PriceHardCurrency": 10, "ExperienceForMerging": {3}, "AnimationName": "Dragon_{0:02}"}})",
            level, 100 * level, 1000 * level, 10 * level);
    }
    return text + "]}";
}

// Names a parameterised case after its `name` member.
inline constexpr auto BoardCaseName = [](const auto& param) { return std::string(param.param.name); };

inline const char* BoardBalanceText = R"({
  "IncomeUpgradeMultipliersByLevel": [{"Multiplier": 1.0}, {"Multiplier": 1.2}],
  "ShopDiscountUpgradeMultipliersByLevel": [{"Multiplier": 1.0}],
  "SpeedUpgradeMultipliersByLevel": [{"Multiplier": 1.0}, {"Multiplier": 1.25}, {"Multiplier": 1.5}],
  "UserLevelsInfo": [{"Level": 0, "Experience": 0}, {"Level": 1, "Experience": 100000}],
  "OfflineEarningsRewards": [{"HourUpperLimit": 2, "RewardMultiplier": 0.5}],
  "RandomGameItemGenerationInfo": [{"MaxGameItemLevelReached": 1, "LevelsToGenerate": "1", "Weights": "1"}],
  "QuestsInfo": [],
  "SpeedTimedBonusMultiplier": 2.0,
  "IncomeTimedBonusMultiplier": 5.0
})";

// One saved platform: a level, or nothing for a free one.
using SavedBoard = std::vector<std::optional<int>>;

class BoardTest : public ::testing::Test
{
protected:
    BoardTest()
    {
        source.Assets["GameItems.json"] = BoardGameItemsText();
        source.Assets["Balance.json"] = BoardBalanceText;
        configs = std::make_unique<ConfigsManager>(source);
        bundle = Engine::ContentBundle::Load(std::filesystem::path(ZEMBRA_CONTENT_DIR) / "IdlerBundles" /
                                             "maincontent_dragons");
        SaveDefaultsSource defaults = DragonsSaveDefaults(configs);
        saves = std::make_unique<SaveManager>(runtime.GetClock(), files, folder.Path(), defaults);
        saves->LoadNow([](GameSaveDtoV2&) {});
        Doc().TutorialV2StepsList = TutorialManager::GetCompletelyFinishedTutorialList();
        Doc().GlobalPlayerInfoSaveEntryDto.NextDailyBonusAvailableTime =
            runtime.GetClock().LocalNow().AddSeconds(86400);
        Entry().Money = BigInt(1000000);

        auto application = std::make_unique<Engine::Application>();
        application->screenSize = {1080.0f, 1920.0f};
        application->safeArea = {0.0f, 0.0f, 1080.0f, 1920.0f};
        runtime.AddService(std::move(application));
        runtime.RegisterScene(2, "MainGame", [](Engine::Scene&) {});
    }

    void SetUp() override
    {
        ASSERT_TRUE(configs->IsConfigsLoaded()) << configs->LoadError().value_or("");
        ASSERT_NE(bundle, nullptr);
    }

    // The save service's current document (a new player's, then whatever the test makes of it).
    GameSaveDtoV2& Doc() { return *saves->GetLatestSaveFile(); }
    PlayerInfoSaveEntryDtoV2& Entry() { return *saves->GetCurrentGameEnvironmentDtoFromSaveFile(Doc()); }

    void SaveBoard(const SavedBoard& platforms)
    {
        Entry().PlatformInfoDtos.clear();
        for (const auto& level : platforms)
        {
            ParkingPlatformSaveEntryDto entry;
            if (level)
                entry.ParkedItem = GameItemSaveEntryDto{*level};
            Entry().PlatformInfoDtos.push_back(entry);
        }
    }

    // Builds the main scene from the document, as a start of the game does.
    void Start()
    {
        // The old scene goes first: its objects still listen to the old services.
        frameLoop.Reset();
        loaded = false;
        runtime.LoadScene(2);
        screen = {};
        player.reset();
        tutorial.reset();
        Engine::Scene& scene = *runtime.ActiveScene();
        GridController& grid = BoardScreenBuilder::CreateBoard(scene);
        tutorial = std::make_unique<TutorialManager>(*saves);
        player = std::make_unique<PlayerInfoController>(*saves, *configs, *tutorial, runtime.GetClock());
        player->Construct(&grid, &banner, &sounds, nullptr, nullptr, nullptr);
        generator = std::make_unique<GameItemGenerator>(
            *configs,
            [this](std::string_view name)
            { return missingSkeletons.count(std::string(name)) ? nullptr : bundle->GetSkeletonData(name); },
            [this](std::string_view name) { return bundle->GetAtlas(name); });
        BoardScreenBuilder::Content content;
        content.IsGameLoaded = [this] { return loaded; };
        content.SkeletonForLevel = [this](int level)
        { return bundle->GetSkeletonData(fmt::format("Dragon_{:02}", level)); };
        content.AtlasByName = [this](std::string_view name) { return bundle->GetAtlas(name); };
        content.Display = &display;
        screen = BoardScreenBuilder::Build(scene, grid, *player, content);
        grid.Construct(
            *player, *saves, *configs, *tutorial, *generator, sounds, *screen.IncomeFx.Get(), {},
            [] { return GameEnvironment::Dragons; }, &banner, nullptr, [this](GameItem&) { ++collected; });
        frameLoop = Engine::Subscription(runtime.BeforeUpdate,
                                         [this](float)
                                         {
                                             if (!loaded)
                                                 return;
                                             player->Update();
                                             if (screen.Grid)
                                                 screen.Grid->InternalUpdate();
                                         });
        tutorial->LoadGameData(Doc());
        player->LoadGameData(Doc());
        screen.Grid->LoadGameData(Doc());
        loaded = true;
        sounds.Played.clear();
    }

    GridController& Grid() { return *screen.Grid.Get(); }
    ParkingPlatform& Platform(int index) { return *Grid().PlatformAt(index); }
    GameItem* ItemAt(int index)
    {
        ParkingPlatform* platform = Grid().PlatformAt(index);
        return platform && !platform->IsFree() ? platform->ParkedItem() : nullptr;
    }

    // The level on each platform, nothing for a free one.
    SavedBoard Levels()
    {
        SavedBoard levels;
        for (const auto& platform : Grid().ParkingPlatforms)
            levels.push_back(platform && !platform->IsFree()
                                 ? std::optional<int>(platform->ParkedItem()->Level)
                                 : std::nullopt);
        return levels;
    }

    void Frames(int count, float dt = 1.0f / 60.0f)
    {
        for (int i = 0; i < count; ++i)
            runtime.Step(dt);
    }

    Engine::Vec2 ScreenPointOf(Engine::Vec3 world)
    {
        Engine::Camera* camera = Engine::Camera::Main(runtime);
        return camera->WorldToScreenPoint({world.x, world.y});
    }
    // Where a finger touches a platform: its middle, which is over the item standing on it.
    Engine::Vec3 PlatformTouchPoint(int index)
    {
        Engine::Vec3 position = Platform(index).Object().WorldPosition();
        return {position.x, position.y + 0.45f, 0.0f};
    }

    // Presses, moves in a few steps and releases, with frames in between, as a finger does.
    void DragWorld(Engine::Vec3 from, Engine::Vec3 to)
    {
        auto& input = runtime.Service<Engine::EventSystem>();
        Engine::Vec2 a = ScreenPointOf(from);
        Engine::Vec2 b = ScreenPointOf(to);
        input.PointerDown(Engine::Screen::ToPixels(runtime, a));
        Frames(1);
        for (int step = 1; step <= 6; ++step)
        {
            float t = static_cast<float>(step) / 6.0f;
            input.PointerMove(Engine::Screen::ToPixels(runtime, a + (b - a) * t));
            Frames(1);
        }
        input.PointerUp(Engine::Screen::ToPixels(runtime, b));
        Frames(1);
    }
    void DragPlatform(int from, int to) { DragWorld(PlatformTouchPoint(from), PlatformTouchPoint(to)); }
    void DragToTrash(int from)
    {
        DragWorld(PlatformTouchPoint(from), screen.TrashCan->Object().WorldPosition());
    }
    void Tap(Engine::Vec3 world)
    {
        auto& input = runtime.Service<Engine::EventSystem>();
        Engine::Vec2 p = Engine::Screen::ToPixels(runtime, ScreenPointOf(world));
        input.PointerDown(p);
        Frames(1);
        input.PointerUp(p);
        Frames(1);
    }

    SaveTestSupport::ScratchFolder folder;
    Engine::LogCapture log;
    MemoryTextAssetSource source;
    std::unique_ptr<ConfigsManager> configs;
    std::unique_ptr<Engine::ContentBundle> bundle;
    // Skeleton names the generator is told the bundle lacks, as a damaged bundle would.
    std::set<std::string> missingSkeletons;
    Engine::PosixFileStore files;
    std::unique_ptr<SaveManager> saves;
    RecordingBanner banner;
    RecordingSounds sounds;
    std::unique_ptr<TutorialManager> tutorial;
    std::unique_ptr<PlayerInfoController> player;
    std::unique_ptr<GameItemGenerator> generator;
    BoardScreen screen;
    DisplayOptions display;
    bool loaded = false;
    int collected = 0;
    // Last, so the scene (whose objects listen to the services above) goes before them.
    Engine::Runtime runtime;
    Engine::Subscription frameLoop;
};

} // namespace ZembraClicker::Testing
