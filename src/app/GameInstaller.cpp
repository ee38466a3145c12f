#include "app/GameInstaller.h"

#include "app/DebugManager.h"
#include "app/GameManager.h"
#include "app/LoadingScreenSplashHandler.h"
#include "app/MainGameLoader.h"
#include "board/BoardHud.h"
#include "board/BoardScreenBuilder.h"
#include "board/GameItemGenerator.h"
#include "board/GridController.h"
#include "board/MainScreenBuyGameItemButtonHandler.h"
#include "board/MoneyEarningAnimation.h"
#include "board/TrashCanHandler.h"
#include "config/ConfigsManager.h"
#include "economy/PlayerInfoController.h"
#include "engine/content/Localization.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "foundation/RoutineRunner.h"
#include "save/SaveManager.h"
#include "services/AssetBundlesManager.h"
#include "services/AtlasManager.h"
#include "services/AudioManager.h"
#include "services/ResourcesManager.h"
#include "tutorial/TutorialManager.h"
// Main screen and windows.
#include "app/BuildConstants.h"
#include "engine/platform/IFileStore.h"
#include "engine/content/Localization.h"
#include "engine/platform/IAnalytics.h"
#include "engine/platform/ISocialShare.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/LocalRewardedAdNetwork.h"
#include "services/AdsManager.h"
#include "services/AdsVideoCard.h"
#include "services/AtlasManager.h"
#include "ui/BoardViewFitter.h"
#include "ui/MainScreenBuilder.h"
#include "ui/MainScreenTimersHandler.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/MilestoneWindowsRouter.h"
#include "ui/ShowOrHideBasedOnMaxGameItemLevel.h"
#include "ui/windows/FreeGameItemUpgradeWindowHandler.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/LevelUpWindowHandler.h"
#include "ui/windows/NewMaxLevelGameItemReachedWindowHandler.h"
#include "ui/windows/OfflineEarningsWindow.h"
#include "ui/windows/RateUsWindowHandler.h"
#include "ui/windows/SettingsWindowHandler.h"
#include "ui/windows/ShopWindowHandler.h"
#include "ui/windows/SideMenuWindowHandler.h"
#include "ui/windows/SpinnerPopupHandler.h"
// Rooms and the map.
#include "meta/RoomItemPriceTag.h"
#include "meta/RoomScreenController.h"
#include "ui/windows/MapWindowHandler.h"
#include "ui/windows/RoomItemSelectorWindowHandler.h"
#include "ui/windows/RoomQuestsWindowHandler.h"

namespace ZembraClicker
{

SaveDefaultsSource GameInstaller::MakeSaveDefaults(AssetBundlesManager& assetBundlesManager,
                                                   ConfigsManager& configsManager)
{
    SaveDefaultsSource defaults;
    defaults.CurrentGameEnvironment = [&assetBundlesManager]
    { return assetBundlesManager.CurrentGameEnvironment(); };
    defaults.CurrentWorldGameItemsPrices = [&configsManager]
    {
        std::vector<BigInt> prices;
        for (const auto& item : configsManager.GetGameItemsDto().GameItems)
            prices.push_back(item.Price.Clone());
        return prices;
    };
    defaults.StartingQuestIds = [&configsManager]
    {
        std::vector<int> ids;
        for (const auto& quest : configsManager.GetBalanceConfigDto().QuestsInfo)
            if (quest.UnlockedAtLevel <= 1)
                ids.push_back(quest.Id);
        return ids;
    };
    return defaults;
}

// The board screen under the main screen: built around the board object, injected with the
// scene's services, hooked into the start sequence and the frame loop. The main screen's top
// panel shows the balances, so the board's own top bar goes; the fitter lines the board's world
// up with the overlay on every screen shape.
static void InstallBoard(Engine::Scene& scene, DiContainer& container, GridController& gridController,
                         GameManager& gameManager)
{
    AssetBundlesManager& bundles = container.Resolve<AssetBundlesManager>();
    AtlasManager* atlases = container.TryResolve<AtlasManager>();
    ResourcesManager& resources = container.Resolve<ResourcesManager>();
    PlayerInfoController& player = container.Resolve<PlayerInfoController>();
    SaveManager& saves = container.Resolve<SaveManager>();
    ConfigsManager& configs = container.Resolve<ConfigsManager>();
    TutorialManager& tutorial = container.Resolve<TutorialManager>();
    GameItemGenerator& items = container.Resolve<GameItemGenerator>();
    AudioManager& audio = container.Resolve<AudioManager>();
    GridController::SpriteLookup sprites;
    if (atlases)
        sprites = [atlases](std::string_view name) { return atlases->GetSpriteByName(name); };
    BoardScreenBuilder::Content content;
    content.SpriteByName = sprites;
    content.SkeletonForLevel = [&resources](int level)
    { return resources.GetSkeletonDataAssetByGameItemLevel(level); };
    content.AtlasByName = [&bundles](std::string_view name) { return bundles.GetAtlasFromBundle(name); };
    Engine::Handle<GameManager> manager = gameManager.GetHandle<GameManager>();
    content.IsGameLoaded = [manager] { return manager && manager->IsGameLoaded(); };
    // The buy button's label is a localized term; load the texts if nobody has yet.
    Engine::Runtime& runtime = scene.GetRuntime();
    auto& localization = runtime.Service<Engine::Localization>();
    if (localization.Language().empty())
        if (const auto* application = runtime.GetService<Engine::Application>())
        {
            localization.SetFolder(application->streamingAssetsPath / "Localization");
            localization.SetLanguage("en");
        }
    BoardScreen screen = BoardScreenBuilder::Build(scene, gridController, player, content);
    // No banner, bonus splash or quests on the board yet.
    gridController.Construct(player, saves, configs, tutorial, items, audio, *screen.IncomeFx.Get(),
                             std::move(sprites), [&bundles] { return bundles.CurrentGameEnvironment(); },
                             nullptr, nullptr, {});
    BoardScreenBuilder::RegisterControls(scene.GetRuntime(), screen);
    if (BoardHud* hud = screen.Hud.Get())
        hud->RemoveTopBar();

    BoardViewFitter::Targets targets;
    if (Engine::GameObject* cameraObject = runtime.Find("Main Camera"))
        if (auto* camera = cameraObject->GetComponent<Engine::Camera>())
            targets.Camera = camera->GetHandle<Engine::Camera>();
    if (gridController.BackgroundImage)
        targets.Background = gridController.BackgroundImage->Object().GetHandle();
    if (BoardHud* hud = screen.Hud.Get())
        targets.Hud = hud->Object().GetHandle();
    if (TrashCanHandler* trash = screen.TrashCan.Get())
        targets.BottomRow.push_back(trash->Object().GetHandle());
    if (Engine::GameObject* creature = runtime.Find("BuyButtonCreature"))
        targets.BottomRow.push_back(creature->GetHandle());
    scene.CreateRoot("BoardViewFitter").AddComponent<BoardViewFitter>().Init(std::move(targets));
}

// The room screen, its windows and the map, once the main screen and the player state exist.
static void ConstructRooms(Engine::Runtime& runtime, DiContainer& container,
                           MainScreenBuilder::MainScreen& ui, GameManager& gameManager,
                           Engine::IAnalytics* analytics)
{
    PlayerInfoController& player = container.Resolve<PlayerInfoController>();
    ConfigsManager& configs = container.Resolve<ConfigsManager>();
    SaveManager& saves = container.Resolve<SaveManager>();
    AssetBundlesManager& bundles = container.Resolve<AssetBundlesManager>();
    AudioManager* audio = container.TryResolve<AudioManager>();
    MainUiCanvasHandler& mainUi = ui.mainUi;
    RoomScreenController& rooms = ui.rooms.controller;
    if (Engine::GameObject* fitter = runtime.Find("BoardViewFitter"))
        if (auto* board = fitter->GetComponent<BoardViewFitter>())
            board->CoverWithBackground(ui.rooms.background);
    RoomScreenController::Services services;
    services.Resources = &container.Resolve<ResourcesManager>();
    services.Bundles = &bundles;
    services.Configs = &configs;
    services.Saves = &saves;
    services.Analytics = analytics;
    services.Player = &player;
    services.CameraMovedToRoomScreen = &mainUi.CameraMovedToRoomScreen;
    services.CameraMovedToMainScreen = &mainUi.CameraMovedToMainScreen;
    Engine::Handle<RoomItemSelectorWindowHandler> selector =
        ui.roomItemSelector.GetHandle<RoomItemSelectorWindowHandler>();
    rooms.Construct(services, bundles.CurrentGameEnvironment(),
                    [selector](RoomItemInfoSaveEntryDto& item, Engine::SpriteRenderer& picture)
                    {
                        if (auto* s = selector.Get(); s && !s->IsOpen())
                            s->OpenWindow(item, picture);
                    });
    for (const auto& handle : rooms.PriceTags())
        if (auto* tag = handle.Get())
            tag->Construct(
                [roomsHandle = rooms.GetHandle<RoomScreenController>()](int itemId)
                {
                    if (auto* r = roomsHandle.Get())
                        r->OnRoomItemClicked(itemId);
                });
    ui.roomItemSelector.Construct(mainUi, audio, player, rooms);
    ui.roomQuests.Construct(mainUi, audio, player, configs, rooms);
    MainGameLoader* loader = container.TryResolve<MainGameLoader>();
    ui.map.Construct(mainUi, audio, saves, player, bundles.CurrentGameEnvironment(),
                     [loader](GameEnvironment world)
                     {
                         if (loader)
                             loader->LoadEnvironment(world);
                     });
    gameManager.SetRoomScreenController(rooms);
    (void)runtime;
}

void GameInstaller::ConstructMainScreen(Engine::Runtime& runtime, DiContainer& container,
                                        MainScreenBuilder::MainScreen& ui, AdsManager& adsManager,
                                        GameManager& gameManager)
{
    PlayerInfoController& player = container.Resolve<PlayerInfoController>();
    ConfigsManager& configs = container.Resolve<ConfigsManager>();
    RoutineRunner& routineRunner = container.Resolve<RoutineRunner>();
    TutorialManager& tutorial = container.Resolve<TutorialManager>();
    ResourcesManager& resources = container.Resolve<ResourcesManager>();
    AssetBundlesManager& bundles = container.Resolve<AssetBundlesManager>();
    const auto* application = runtime.GetService<Engine::Application>();
    ItemArtSource art = [&resources, &bundles](const GameItemDto& item) -> ItemArt
    {
        auto skeleton = resources.GetSkeletonDataAsset(item.AnimationName);
        return {skeleton, skeleton ? bundles.GetAtlasFromBundle(skeleton->AtlasName()) : nullptr};
    };

    // The ad network a host installed, or the local one with its video card.
    Engine::IRewardedAdNetwork* network = runtime.GetService<Engine::IRewardedAdNetwork>();
    if (!network)
        network = &runtime.Service<Engine::LocalRewardedAdNetwork>();
    // The local network (every host today) plays its videos as our full-screen card.
    if (auto* local = dynamic_cast<Engine::LocalRewardedAdNetwork*>(network))
        ui.adCard.InstallAsPresenter(*local);
    Engine::IAnalytics* analytics = runtime.GetService<Engine::IAnalytics>();
    if (!analytics)
        analytics = runtime.GetService<Engine::LocalAnalytics>();
    AudioManager* audio = container.TryResolve<AudioManager>();
    adsManager.Construct(*network, ui.spinner.GetHandle<SpinnerPopupHandler>(), audio, &routineRunner,
                         &player, analytics);

    MainUiCanvasHandler& mainUi = ui.mainUi;
    mainUi.Construct(player, ui.timers);
    ui.info.ConstructWindow(mainUi, audio);
    ui.sideMenu.Construct(mainUi, audio, {&ui.settings, nullptr, nullptr, nullptr, nullptr});
    ui.settings.Construct(mainUi, audio, audio,
                          application ? BuildConstants::Of(runtime).GetFullVersionString(application->version,
                                                                             application->streamingAssetsPath)
                                      : std::string());
    ui.rateUs.Construct(mainUi, audio, player,
                        "https://play.google.com/store/apps/details?id=" +
                            (application ? application->identifier : std::string()),
                        [application](const std::string& url)
                        { return application && application->OpenURL(url); });
    ui.shop.Construct(mainUi, audio, configs, player, container.TryResolve<GridController>(), &adsManager,
                      &ui.info, routineRunner, art);
    ui.offlineEarnings.Construct(mainUi, audio, player, &adsManager, &ui.info, routineRunner);
    ui.newMaxLevel.Construct(mainUi, audio, configs, art, &tutorial,
                             runtime.GetService<Engine::ISocialShare>());
    ui.upgradeOffer.Construct(mainUi, audio, configs, player, &adsManager, &ui.info, art);
    ui.levelUp.Construct(mainUi, audio, player, configs, routineRunner);
    auto& moneyPunch = ui.moneyText.Object().AddComponent<MoneyEarningAnimation>();
    moneyPunch.MoneyText = ui.moneyText.GetHandle<Engine::Text>();
    moneyPunch.Construct(player);
    Engine::Handle<GameManager> manager = gameManager.GetHandle<GameManager>();
    if (auto* boost = ui.boostButtonGate.Object().FindChild("BoostButton"))
        ui.boostButtonGate.Construct(
            player, [manager] { return manager && manager->IsGameLoaded(); }, &tutorial, *boost);

    ConstructRooms(runtime, container, ui, gameManager, analytics);

    Engine::Handle<MainUiCanvasHandler> mainUiHandle = mainUi.GetHandle<MainUiCanvasHandler>();
    gameManager.SetPopupProbe([mainUiHandle]
                              { return mainUiHandle && mainUiHandle->IsAnyPopupWindowsActive(); });
    Engine::Handle<ShopWindowHandler> shop = ui.shop.GetHandle<ShopWindowHandler>();
    gameManager.SetShopWarmUp({[shop]
                               {
                                   if (shop)
                                       shop->WarmUp();
                               },
                               [shop] { return !shop || !shop->WindowNeverOpenedBefore; },
                               [shop]
                               {
                                   if (shop)
                                       shop->EndWarmUp();
                               }});
}

void GameInstaller::InstallBindings(Engine::Scene& scene, DiContainer& container)
{
    Engine::Runtime& runtime = scene.GetRuntime();
    const auto* application = runtime.GetService<Engine::Application>();
    std::filesystem::path persistentDataPath = application ? application->persistentDataPath : "";

    Engine::Runtime::BuildScope scope(runtime);

    // Scene objects, in binding order.
    GridController& gridController = BoardScreenBuilder::CreateBoard(scene);
    container.BindInstance(gridController);
    auto& debugManager = scene.CreateRoot("DebugManager").AddComponent<DebugManager>();
    container.BindInstance(debugManager);
    auto& gameManager = scene.CreateRoot("GameManager").AddComponent<GameManager>();
    container.BindInstance(gameManager);
    // DebugUiLogger, IncomeTriggerHandler and AudioManager bind here, around the main screen.
    {
        auto& localization = runtime.Service<Engine::Localization>();
        if (localization.Language().empty())
            localization.SetLanguage("en");
    }
    AtlasManager& atlasManager = container.Resolve<AtlasManager>();
    MainScreenBuilder::MainScreen ui = MainScreenBuilder::Build(
        runtime, scene,
        [&atlasManager](std::string_view name) { return atlasManager.GetSpriteByName(name); });
    container.BindInstance(ui.mainUi);
    container.BindInstance(ui.timers);
    auto& adsManager = scene.CreateRoot("AdsManager").AddComponent<AdsManager>();
    container.BindInstance(adsManager);
    auto& audioManager = scene.CreateRoot("AudioManager").AddComponent<AudioManager>();
    container.BindInstance(audioManager);
    auto& routineRunner = scene.CreateRoot("RoutineRunner").AddComponent<RoutineRunner>();
    container.BindInstance(routineRunner);
    // TutorialManager (its progress half, a plain service until its step handlers exist) and
    // RoomScreenController, then the windows set in the installer, from
    // NewMaxLevelGameItemReachedWindowHandler to CrossPromoWindowHandler.
    container.BindInstance(ui.newMaxLevel);
    container.BindInstance(ui.upgradeOffer);
    container.BindInstance(ui.levelUp);
    container.BindInstance(ui.offlineEarnings);
    container.BindInstance(ui.shop);
    container.BindInstance(ui.info);
    container.BindInstance(ui.spinner);
    container.BindInstance(ui.sideMenu);
    container.BindInstance(ui.settings);
    container.BindInstance(ui.rateUs);
    container.BindInstance(ui.rooms.controller);
    container.BindInstance(ui.roomItemSelector);
    container.BindInstance(ui.roomQuests);
    container.BindInstance(ui.map);
    container.BindSingle<MilestoneWindowsRouter>(
        [&newMaxLevel = ui.newMaxLevel, &upgradeOffer = ui.upgradeOffer](DiContainer&)
        { return std::make_unique<MilestoneWindowsRouter>(newMaxLevel, upgradeOffer); });
    container.BindSingle<TutorialManager>(
        [](DiContainer& c) { return std::make_unique<TutorialManager>(c.Resolve<SaveManager>()); });

    // Plain services.
    container.BindSingle<ResourcesManager>(
        [](DiContainer& c)
        {
            return std::make_unique<ResourcesManager>(c.Resolve<ConfigsManager>(),
                                                      c.Resolve<AssetBundlesManager>());
        });
    container.BindSingle<ConfigsManager>(
        [](DiContainer& c) { return std::make_unique<ConfigsManager>(c.Resolve<AssetBundlesManager>()); });
    // The board, the banner, the sounds and the windows are passed in here as they arrive.
    container.BindSingle<PlayerInfoController>(
        [&runtime, &gridController, &audioManager](DiContainer& c)
        {
            auto player =
                std::make_unique<PlayerInfoController>(c.Resolve<SaveManager>(), c.Resolve<ConfigsManager>(),
                                                       c.Resolve<TutorialManager>(), runtime.GetClock());
            MainUiCanvasHandler* mainUi = c.TryResolve<MainUiCanvasHandler>();
            player->Construct(&gridController, mainUi, &audioManager, c.TryResolve<MilestoneWindowsRouter>(),
                              nullptr, mainUi);
            return player;
        });
    container.BindSingle<SaveManager>(
        [&runtime, persistentDataPath](DiContainer& c)
        {
            Engine::IFileStore* files = runtime.GetService<Engine::IFileStore>();
            if (!files)
                throw DiError("SaveManager needs the host's Engine::IFileStore on the runtime");
            return std::make_unique<SaveManager>(
                runtime.GetClock(), *files, persistentDataPath,
                MakeSaveDefaults(c.Resolve<AssetBundlesManager>(), c.Resolve<ConfigsManager>()));
        });
    // QuestsManager and RankingTableManager bind here, then the factories of GameItem and
    // ParkingPlatform from their templates.
    container.BindSingle<GameItemGenerator>(
        [](DiContainer& c)
        {
            AssetBundlesManager& bundles = c.Resolve<AssetBundlesManager>();
            return std::make_unique<GameItemGenerator>(
                c.Resolve<ConfigsManager>(),
                [&bundles](std::string_view name) { return bundles.GetSkeletonDataAsset(name); },
                [&bundles](std::string_view name) { return bundles.GetAtlasFromBundle(name); });
        });

    // Resolved in this order, so the services are built (and listen to the save) in this order.
    ConfigsManager& configs = container.Resolve<ConfigsManager>();
    SaveManager& saves = container.Resolve<SaveManager>();
    AssetBundlesManager& bundles = container.Resolve<AssetBundlesManager>();
    LoadingScreenSplashHandler& loadingScreen = container.Resolve<LoadingScreenSplashHandler>();
    TutorialManager& tutorial = container.Resolve<TutorialManager>();
    PlayerInfoController& player = container.Resolve<PlayerInfoController>();
    InstallBoard(scene, container, gridController, gameManager);
    debugManager.Construct(container.Resolve<PlayerInfoController>(), container.TryResolve<MainGameLoader>(),
                           &saves);
    audioManager.Construct(gameManager.OnGameLoaded, saves, bundles);
    // The popup probe and the shop's warm-up are set when the main screen is wired below.
    gameManager.Construct(configs, saves, bundles, loadingScreen, &tutorial, &player, &gridController,
                          &audioManager,
                          [&runtime] { return runtime.Service<Engine::EventSystem>().AnyKeyOrTouchHeld(); });
    ConstructMainScreen(runtime, container, ui, adsManager, gameManager);
}

} // namespace ZembraClicker
