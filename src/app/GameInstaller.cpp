/*
 * Assembles the main scene: it creates the scene objects, binds them with the game's services in
 * the container, and hands each part what it depends on. InstallBindings drives it all: it builds
 * the objects, registers the factories, resolves the services in a fixed order, then calls
 * InstallBoard, ConstructMainScreen and the tutorial installer. Singles are built inside Resolve,
 * so a factory may name types that are bound further down. Callbacks that outlive the wiring
 * mostly hold handles to scene objects and do nothing, or give a default answer, once the object
 * has gone.
 */
#include "app/GameInstaller.h"

#include "app/DebugManager.h"
#include "app/DebugPanel.h"
#include "app/GameManager.h"
#include "app/LoadingScreenSplashHandler.h"
#include "app/MainGameLoader.h"
#include "app/QuestsDebugCommands.h"
#include "app/TutorialInstaller.h"
#include "board/BoardHud.h"
#include "board/BoardScreenBuilder.h"
#include "board/BoardSkinTables.h"
#include "board/GameItem.h"
#include "board/GameItemGenerator.h"
#include "board/GridController.h"
#include "board/MainScreenBuyGameItemButtonHandler.h"
#include "board/MoneyEarningAnimation.h"
#include "board/TrashCanHandler.h"
#include "config/ConfigsManager.h"
#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/content/Localization.h"
#include "engine/input/EventSystem.h"
#include "engine/motion/SpriteEmitter.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "foundation/RoutineRunner.h"
#include "meta/DailyRewardsCalendar.h"
#include "meta/QuestsManager.h"
#include "meta/RankingTableManager.h"
#include "save/SaveManager.h"
#include "services/AnalyticsManager.h"
#include "services/AssetBundlesManager.h"
#include "services/AtlasManager.h"
#include "services/AudioManager.h"
#include "services/EmitterAtlasReferenceUpdater.h"
#include "services/NotificationManager.h"
#include "services/PlayerSettings.h"
#include "services/ResourcesManager.h"
#include "services/SocialShareManager.h"
#include "tutorial/TutorialManager.h"
// Main screen and windows.
#include "app/BuildConstants.h"
#include "engine/platform/IFileStore.h"
#include "engine/platform/IWriteQueue.h"
#include "engine/platform/LocalRewardedAdNetwork.h"
#include "engine/ui/Button.h"
#include "services/AdsManager.h"
#include "services/AdsVideoCard.h"
#include "ui/BoardViewFitter.h"
#include "ui/MainScreenBuilder.h"
#include "ui/MainScreenSpeedBoostRewardIndicator.h"
#include "ui/MainScreenTimersHandler.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/MilestoneWindowsRouter.h"
#include "ui/OpenedWindowAttentionHandler.h"
#include "ui/SaveStatusBanner.h"
#include "ui/ShowOrHideBasedOnMaxGameItemLevel.h"
#include "ui/UiTipsHandler.h"
#include "ui/windows/AchievementsWindowHandler.h"
#include "ui/windows/DailyRewardsWindow.h"
#include "ui/windows/FreeGameItemUpgradeWindowHandler.h"
// Timed rewards.
#include "foundation/TutorialSteps.h"
#include "meta/FlyingBonusRewards.h"
#include "meta/FreeGoldTimer.h"
#include "meta/LuckySpinWheel.h"
#include "meta/RoomItemPriceTag.h"
#include "meta/RoomScreenController.h"
#include "ui/FlyingBonusUfoHandler.h"
#include "ui/TimedRewardIndicators.h"
#include "ui/windows/BonusEffectSplashScreenWindowHandler.h"
#include "ui/windows/CrossPromoWindowHandler.h"
#include "ui/windows/FlyingBonusUfoWindow.h"
#include "ui/windows/FreeGoldTimedWindow.h"
#include "ui/windows/HardCurrencyForAdsWindowHandler.h"
#include "ui/windows/InfoMessageWindowHandler.h"
#include "ui/windows/LevelUpWindowHandler.h"
#include "ui/windows/LuckySpinWindow.h"
#include "ui/windows/MapWindowHandler.h"
#include "ui/windows/NewMaxLevelGameItemReachedWindowHandler.h"
#include "ui/windows/OfflineEarningsWindow.h"
#include "ui/windows/RateUsWindowHandler.h"
#include "ui/windows/RoomItemSelectorWindowHandler.h"
#include "ui/windows/RoomQuestsWindowHandler.h"
#include "ui/windows/SettingsWindowHandler.h"
#include "ui/windows/ShopWindowHandler.h"
#include "ui/windows/SideMenuWindowHandler.h"
#include "ui/windows/SkinsShopWindowHandler.h"
#include "ui/windows/SpeedBoostWindowHandler.h"
#include "ui/windows/SpinnerPopupHandler.h"
#include "ui/windows/TimewarpBoostWindowHandler.h"
#include "ui/windows/TournamentRewardWindowHandler.h"
#include "ui/windows/TournamentWindowHandler.h"
// Rooms and the map.

namespace ZembraClicker
{

SaveDefaultsSource GameInstaller::MakeSaveDefaults(AssetBundlesManager& assetBundlesManager,
                                                   ConfigsManager& configsManager)
{
    // The defaults are functions and not values, so the environment, prices and quests are read
    // when a default is asked for. Both managers are captured by reference and must outlive the
    // SaveManager that receives these functions.
    SaveDefaultsSource defaults;
    defaults.CurrentGameEnvironment = [&assetBundlesManager]
    { return assetBundlesManager.CurrentGameEnvironment(); };
    defaults.CurrentWorldGameItemsPrices = [&configsManager]
    {
        std::vector<BigInt> prices;
        // Each price is cloned, so the list handed out holds its own numbers and not the config's.
        for (const auto& item : configsManager.GetGameItemsDto().GameItems)
            prices.push_back(item.Price.Clone());
        return prices;
    };
    defaults.StartingQuestIds = [&configsManager]
    {
        std::vector<int> ids;
        // Level 1 is where play starts, so a quest unlocked at level 0 or 1 is included and one
        // unlocked at level 2 is left out.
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
                         GameManager& gameManager, IWarningBanner* warningBanner)
{
    // Resolve throws a DiError when a binding is absent, so what is fetched with it is required
    // for the board. The atlas manager, the quests and the main canvas are fetched with TryResolve
    // and may be null.
    AssetBundlesManager& bundles = container.Resolve<AssetBundlesManager>();
    AtlasManager* atlases = container.TryResolve<AtlasManager>();
    ResourcesManager& resources = container.Resolve<ResourcesManager>();
    PlayerInfoController& player = container.Resolve<PlayerInfoController>();
    SaveManager& saves = container.Resolve<SaveManager>();
    ConfigsManager& configs = container.Resolve<ConfigsManager>();
    TutorialManager& tutorial = container.Resolve<TutorialManager>();
    GameItemGenerator& items = container.Resolve<GameItemGenerator>();
    AudioManager& audio = container.Resolve<AudioManager>();
    // Stays an empty function when there is no atlas manager, so code that receives it has to test
    // it before calling.
    GridController::SpriteLookup sprites;
    if (atlases)
        sprites = [atlases](std::string_view name) { return atlases->GetSpriteByName(name); };
    BoardScreenBuilder::Content content;
    content.SpriteByName = sprites;
    content.SkeletonForLevel = [&resources](int level)
    { return resources.GetSkeletonDataAssetByGameItemLevel(level); };
    content.AtlasByName = [&bundles](std::string_view name) { return bundles.GetAtlasFromBundle(name); };
    // The handle lets the board ask at any time whether the game is loaded; the answer is false
    // once the manager has been destroyed.
    Engine::Handle<GameManager> manager = gameManager.GetHandle<GameManager>();
    content.IsGameLoaded = [manager] { return manager && manager->IsGameLoaded(); };
    content.Display = &container.Resolve<DisplayOptions>();
    // The buy button's label is a localized term; load the texts if nobody has yet.
    Engine::Runtime& runtime = scene.GetRuntime();
    auto& localization = runtime.Service<Engine::Localization>();
    if (localization.Language().empty())
        if (const auto* application = runtime.GetService<Engine::Application>())
        {
            localization.SetFolder(application->streamingAssetsPath / "Localization");
            localization.SetLanguage("en");
        }
    // The screen has to be built before gridController.Construct, because Construct takes the
    // income effects that the builder creates. By now content holds its own copy of the sprite
    // lookup, so the original can be moved away below.
    BoardScreen screen = BoardScreenBuilder::Build(scene, gridController, player, content);
    // The main screen's banner tells of a full board and its splash shows bonuses; the quests count
    // what arrives.
    GridController::ItemArrived itemArrived;
    if (auto* quests = container.TryResolve<QuestsManager>())
        itemArrived = [quests](GameItem& item) { quests->NewGameItemCollected(item.Level); };
    // IncomeFx is dereferenced without a check, so the screen builder must have created it. The
    // environment is passed as a function and is read afresh at each call. An empty itemArrived
    // means that there are no quests to count for.
    gridController.Construct(
        player, saves, configs, tutorial, items, audio, *screen.IncomeFx.Get(), std::move(sprites),
        [&bundles] { return bundles.CurrentGameEnvironment(); }, warningBanner,
        container.TryResolve<MainUiCanvasHandler>(), std::move(itemArrived));
    BoardScreenBuilder::RegisterControls(scene.GetRuntime(), screen);
    if (BoardHud* hud = screen.Hud.Get())
        hud->RemoveTopBar();

    // Each target that is looked up here is optional: one that is not found stays an empty handle
    // or is not added to the bottom row. The camera and the creature are found by object name, so
    // renaming either object would silently drop it from the fitting.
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
    targets.IncomeTexts = screen.IncomeFx;
    targets.Board = gridController.Object().GetHandle();
    // ConstructRooms later finds this object by the name BoardViewFitter to add the room
    // background, so the name here and the one there must stay the same.
    scene.CreateRoot("BoardViewFitter").AddComponent<BoardViewFitter>().Init(std::move(targets));
}

// The free gold, the gems for videos, the lucky spin and the flying bonus, with their buttons.
void GameInstaller::ConstructTimedRewards(Engine::Runtime& runtime, DiContainer& container,
                                          MainScreenBuilder::MainScreen& ui, AdsManager& adsManager)
{
    PlayerInfoController& player = container.Resolve<PlayerInfoController>();
    TutorialManager& tutorial = container.Resolve<TutorialManager>();
    FreeGoldTimer& freeGold = container.Resolve<FreeGoldTimer>();
    AudioManager* audio = container.TryResolve<AudioManager>();
    MainUiCanvasHandler& mainUi = ui.mainUi;
    const Engine::Clock& clock = runtime.GetClock();
    // The tutorial step is looked up on every call and not once here, so the window and the flying
    // bonus both notice when it is finished during the session. Both get the same condition and so
    // cannot disagree.
    auto bonusShown = [&tutorial] { return tutorial.IsStepFinished(TutorialSteps::UfoWindowFreeButtonTap1); };
    ui.freeGold.Construct(mainUi, audio, freeGold);
    ui.hardCurrencyForAds.Construct(mainUi, audio, player, &adsManager, &ui.info, clock);
    ui.luckySpin.Construct(mainUi, audio, player, container.Resolve<LuckySpinWheel>(), &adsManager, &ui.info,
                           &ui.bonusSplash);
    ui.flyingBonusWindow.Construct(mainUi, audio, container.Resolve<FlyingBonusRewards>(), &adsManager,
                                   &ui.info, bonusShown);
    // The flying bonus takes its window by reference, so the window, wired just above, must live
    // at least as long.
    ui.flyingBonus.Construct(audio, ui.flyingBonusWindow, clock, bonusShown);
    // The indicators read the free gold timer and the gem window, so this comes after both have
    // been wired.
    ui.rewardIndicators.Construct(freeGold, player, &ui.hardCurrencyForAds, ui.timers);
}

// The idle hint looks at the board, the buy button and the trash can; it waits while a window is up.
static void ConstructTips(Engine::Runtime& runtime, DiContainer& container, MainScreenBuilder::MainScreen& ui,
                          GameManager& gameManager)
{
    // The hint gets its scene objects as optional parts. The cursor, the buy button and the trash
    // can are found by name, and one that is missing leaves its part empty without an error.
    UiTipsHandler::Parts parts;
    parts.Grid = container.TryResolve<GridController>();
    parts.Tutorial = container.TryResolve<TutorialManager>();
    ConfigsManager& configs = container.Resolve<ConfigsManager>();
    // The count is read from the configs at each call, so no list has to be copied into the hint.
    parts.ConfiguredItemCount = [&configs] { return int(configs.GetGameItemsDto().GameItems.size()); };
    if (Engine::GameObject* cursor = ui.tips.Object().FindChild("HintCursor"))
        if (auto* image = cursor->GetComponent<Engine::Image>())
            parts.Cursor = image->GetHandle<Engine::Image>();
    if (Engine::GameObject* buy = runtime.Find("BuyButton"))
    {
        parts.BuyButton = buy->GetHandle();
        Engine::Handle<Engine::Button> button;
        if (auto* b = buy->GetComponent<Engine::Button>())
            button = b->GetHandle<Engine::Button>();
        // The button handle is captured even when the object has no Button component; the handle
        // is then empty and the function answers false, as it does after the button is destroyed.
        parts.BuyButtonInteractable = [button] { return button && button->IsInteractable(); };
    }
    if (Engine::GameObject* trash = runtime.Find("TrashCan"))
        parts.TrashBin = trash->GetHandle();
    Engine::Handle<MainUiCanvasHandler> mainUi = ui.mainUi.GetHandle<MainUiCanvasHandler>();
    // Answers false once the main canvas has gone, so a destroyed canvas does not hold the hint
    // back.
    parts.AnyPopupWindowActive = [mainUi] { return mainUi && mainUi->IsAnyPopupWindowsActive(); };
    // The two game manager events start and stop the hint, so the game manager has to exist by
    // now, though it decides itself when to raise them.
    ui.tips.Construct(std::move(parts), gameManager.OnShowTipsStart, gameManager.OnShowTipsStop);
}

// The flying coins, gems and landing stars as the world's Emitters.json describes them, their
// sprites from the world's main atlas.
static void ConfigureEmitters(DiContainer& container, MainScreenBuilder::MainScreen& ui)
{
    AssetBundlesManager& bundles = container.Resolve<AssetBundlesManager>();
    AtlasManager* atlases = container.TryResolve<AtlasManager>();
    const std::optional<std::string> text = bundles.GetTextAsset("Emitters.json");
    // Parsing with exceptions switched off gives a discarded value for broken text, and an absent
    // asset gives null. Neither is an object, so both cases end in the single error below and the
    // emitters keep whatever description they had.
    const nlohmann::json descriptions =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!descriptions.is_object())
        Engine::Log::Error("Emitters.json is missing or broken; no coins fly.");
    const MainUiCanvasHandler::Widgets& widgets = ui.mainUi.GetWidgets();
    for (const auto& handle :
         {widgets.SoftCurrencyEmitter, widgets.HardCurrencyEmitter, widgets.LandingBurstEmitter})
    {
        Engine::SpriteEmitter* emitter = handle.Get();
        // An emitter that the main screen did not create is skipped in silence; a file that is not
        // an object has been reported once already and is not reported again per emitter.
        if (!emitter || !descriptions.is_object())
            continue;
        // The emitter's object name is the key in the file. A name that is not there yields null,
        // which stands for no description, so the object in the scene and the entry in the JSON
        // must be spelled alike.
        const auto description = Engine::EmitterDescription::FromJson(
            descriptions.value(emitter->Object().Name(), nlohmann::json()));
        if (!description)
        {
            Engine::Log::Error("Emitters.json does not describe " + emitter->Object().Name() + ".");
            continue;
        }
        emitter->SetDescription(*description);
        // The updater is added for emitters with a valid description, and only when there is an
        // atlas manager to give it.
        if (atlases)
            emitter->Object().AddComponent<EmitterAtlasReferenceUpdater>().Init(*atlases);
    }
}

// The room screen, its windows and the map, once the main screen and the player state exist.
static void ConstructRooms(Engine::Runtime& runtime, DiContainer& container,
                           MainScreenBuilder::MainScreen& ui, GameManager& gameManager,
                           AnalyticsManager* analytics)
{
    PlayerInfoController& player = container.Resolve<PlayerInfoController>();
    ConfigsManager& configs = container.Resolve<ConfigsManager>();
    SaveManager& saves = container.Resolve<SaveManager>();
    AssetBundlesManager& bundles = container.Resolve<AssetBundlesManager>();
    AudioManager* audio = container.TryResolve<AudioManager>();
    MainUiCanvasHandler& mainUi = ui.mainUi;
    RoomScreenController& rooms = ui.rooms.controller;
    // InstallBoard creates this object, so it has to run before this function. Without the fitter
    // the room background is simply not covered by it.
    if (Engine::GameObject* fitter = runtime.Find("BoardViewFitter"))
        if (auto* board = fitter->GetComponent<BoardViewFitter>())
            board->CoverWithBackground(ui.rooms.background);
    // Captured by handle, because the room controller keeps the callback below and may call it
    // after the window has been destroyed.
    Engine::Handle<RoomItemSelectorWindowHandler> selector =
        ui.roomItemSelector.GetHandle<RoomItemSelectorWindowHandler>();
    rooms.Construct(container.Resolve<ResourcesManager>(), bundles, configs, saves, analytics, player,
                    mainUi.CameraMovedToRoomScreen, mainUi.CameraMovedToMainScreen,
                    bundles.CurrentGameEnvironment(),
                    [selector](RoomItemInfoSaveEntryDto& item, Engine::SpriteRenderer& picture)
                    {
                        // A click on another item while the selector is open is ignored, so the
                        // open window keeps the item and picture it was given.
                        if (auto* s = selector.Get(); s && !s->IsOpen())
                            s->OpenWindow(item, picture);
                    });
    // The tags are taken from the controller after its Construct call. Each one sends its item id
    // back through a handle, so a click does nothing once the controller has gone.
    for (const auto& handle : rooms.PriceTags())
        if (auto* tag = handle.Get())
            tag->Construct(
                [roomsHandle = rooms.GetHandle<RoomScreenController>()](int itemId)
                {
                    if (auto* r = roomsHandle.Get())
                        r->OnRoomItemClicked(itemId);
                });
    // The selector and the quests window work on the room controller, so they are wired after it.
    ui.roomItemSelector.Construct(mainUi, audio, player, rooms);
    ui.roomQuests.Construct(mainUi, audio, player, configs, rooms);
    // The loader is optional. Without one the map can still be constructed, but choosing a world
    // on it does nothing.
    MainGameLoader* loader = container.TryResolve<MainGameLoader>();
    ui.map.Construct(mainUi, audio, saves, player, bundles.CurrentGameEnvironment(),
                     [loader](GameEnvironment world)
                     {
                         if (loader)
                             loader->LoadEnvironment(world);
                     });
    // The game manager was constructed before the rooms were wired, so it gets the controller
    // through this setter.
    gameManager.SetRoomScreenController(rooms);
    (void)runtime;
}

void GameInstaller::ConstructMainScreen(Engine::Runtime& runtime, DiContainer& container,
                                        MainScreenBuilder::MainScreen& ui, AdsManager& adsManager,
                                        GameManager& gameManager)
{
    // Wires the windows to the services. The ad manager and the main canvas are constructed first,
    // because the windows below are handed references to them; the rooms come after the windows,
    // and the hooks of the game manager come last.
    PlayerInfoController& player = container.Resolve<PlayerInfoController>();
    ConfigsManager& configs = container.Resolve<ConfigsManager>();
    RoutineRunner& routineRunner = container.Resolve<RoutineRunner>();
    TutorialManager& tutorial = container.Resolve<TutorialManager>();
    ResourcesManager& resources = container.Resolve<ResourcesManager>();
    AssetBundlesManager& bundles = container.Resolve<AssetBundlesManager>();
    const auto* application = runtime.GetService<Engine::Application>();
    // Finds an item's skeleton by its animation name and then the atlas by the name the skeleton
    // gives. Without a skeleton both are null, and no atlas is looked up. The shop, the new level
    // window and the upgrade offer share this function.
    ItemArtSource art = [&resources, &bundles](const GameItemDto& item) -> ItemArt
    {
        auto skeleton = resources.GetSkeletonDataAsset(item.AnimationName);
        return {skeleton, skeleton ? bundles.GetAtlasFromBundle(skeleton->AtlasName()) : nullptr};
    };

    // The ad network a host installed, or the local one with its video card.
    Engine::IRewardedAdNetwork* network = runtime.GetService<Engine::IRewardedAdNetwork>();
    // Asking with Service and not GetService supplies the local network when the host has
    // installed none, so network is not null from here on.
    if (!network)
        network = &runtime.Service<Engine::LocalRewardedAdNetwork>();
    // The local network (every host today) plays its videos as our full-screen card.
    if (auto* local = dynamic_cast<Engine::LocalRewardedAdNetwork*>(network))
        ui.adCard.InstallAsPresenter(*local);
    AnalyticsManager* analytics = container.TryResolve<AnalyticsManager>();
    AudioManager* audio = container.TryResolve<AudioManager>();
    // The spinner is passed as a handle, while the audio and analytics pointers may be null when
    // nothing in the container chain binds them.
    adsManager.Construct(*network, ui.spinner.GetHandle<SpinnerPopupHandler>(), audio, &routineRunner,
                         &player, analytics);

    MainUiCanvasHandler& mainUi = ui.mainUi;
    PlayerSettings& playerSettings = container.Resolve<PlayerSettings>();
    // The canvas gets its player, timers and display options before it is given to the windows as
    // their common owner.
    mainUi.Construct(player, ui.timers, &playerSettings.Display());
    ui.info.ConstructWindow(mainUi, audio);
    // Only the addresses of the windows are gathered here: several of them, such as settings and
    // the lucky spin, get their own Construct call further down. The first five go in by position,
    // so their order must match the fields of Entries; the other three are set by name.
    SideMenuWindowHandler::Entries menuEntries{&ui.settings, &ui.hardCurrencyForAds, &ui.dailyRewards,
                                               &ui.skinsShop, &ui.crossPromo};
    menuEntries.Achievements = &ui.achievements;
    menuEntries.LuckySpin = &ui.luckySpin;
    menuEntries.FreeGold = &ui.freeGold;
    ui.sideMenu.Construct(mainUi, audio, menuEntries);
    ui.achievements.Construct(mainUi, audio, player, configs, container.Resolve<QuestsManager>());
    // Stays empty when there is no loader, so the settings window has to cope with having no
    // reload function. When there is one, the handle turns a reload into nothing after the loader
    // has been destroyed.
    std::function<void()> reloadGame;
    if (MainGameLoader* loader = container.TryResolve<MainGameLoader>())
        reloadGame = [loader = loader->GetHandle<MainGameLoader>()]
        {
            if (loader)
                loader->ReloadCurrentEnvironment();
        };
    // The version text is read through the application's version and asset path, so without an
    // application it is left empty.
    const std::string fullVersion = application ? BuildConstants::Of(runtime).GetFullVersionString(
                                                      application->version, application->streamingAssetsPath)
                                                : std::string();
    ui.settings.Construct(mainUi, audio, audio, &playerSettings, &container.Resolve<SaveManager>(),
                          runtime.GetService<Engine::Application>(), std::move(reloadGame), fullVersion);
    RankingTableManager& ranking = container.Resolve<RankingTableManager>();
    // Both tournament windows share one ranking service, which was resolved and so built before
    // this method runs.
    ui.tournament.Construct(mainUi, audio, ranking, ui.timers);
    ui.tournamentReward.Construct(mainUi, audio, ranking);
    ui.dailyRewards.Construct(mainUi, audio, container.Resolve<DailyRewardsCalendar>(), &adsManager,
                              &ui.info);
    // The place is asked for on each call, since the ranking may be initialised later than the
    // screen. Until then the answer is nothing, so that a caller can tell an unknown place from a
    // real one.
    mainUi.SetTournamentPlaceSource(
        [&ranking]() -> std::optional<int>
        {
            if (!ranking.IsInitialized())
                return std::nullopt;
            return ranking.GetUserPlace();
        });
    // The store link ends with the application's identifier. Without an application the identifier
    // is empty, but the function that opens the link then returns false and the link is not
    // followed.
    ui.rateUs.Construct(mainUi, audio, player,
                        "https://play.google.com/store/apps/details?id=" +
                            (application ? application->identifier : std::string()),
                        [application](const std::string& url)
                        { return application && application->OpenURL(url); });
    // The grid is passed as a pointer and may be null here, unlike in the skins shop below, which
    // takes it by reference.
    ui.shop.Construct(mainUi, audio, configs, player, container.TryResolve<GridController>(), &adsManager,
                      &ui.info, routineRunner, art);
    ui.offlineEarnings.Construct(mainUi, audio, player, &adsManager, &ui.info, routineRunner);
    // Social sharing is optional, so this window may get a null sharing manager.
    ui.newMaxLevel.Construct(mainUi, audio, configs, art, &tutorial,
                             container.TryResolve<SocialShareManager>());
    ui.flyingBonusWindow.SetAnalytics(analytics);
    ui.crossPromo.Construct(mainUi, audio, player, analytics,
                            [application](const std::string& url)
                            { return application && application->OpenURL(url); });
    ui.upgradeOffer.Construct(mainUi, audio, configs, player, &adsManager, &ui.info, art);
    ui.levelUp.Construct(mainUi, audio, player, configs, routineRunner);
    ConstructTimedRewards(runtime, container, ui, adsManager);
    // The skins shop needs the grid by reference, so without a bound grid it is not constructed at
    // all.
    if (GridController* grid = container.TryResolve<GridController>())
        ui.skinsShop.Construct(
            mainUi, audio, player, *grid, &adsManager, &ui.info,
            [&bundles] { return bundles.CurrentGameEnvironment(); }, &container.Resolve<SaveManager>());
    // The boost window gets the address of the time warp window, which is constructed on the next
    // line, so it should not use that window during its own Construct call.
    ui.speedBoost.Construct(mainUi, audio, player, container.Resolve<SaveManager>(), &adsManager, &ui.info,
                            &ui.timeWarps);
    ui.timeWarps.Construct(mainUi, audio, player);
    for (OpenedWindowAttentionHandler* badge : ui.badges)
        badge->Construct(player);
    ui.boostRewardIndicator.Construct(ui.timers, container.Resolve<SaveManager>());
    ui.saveStatus.Construct(container.Resolve<SaveManager>());
    ConstructTips(runtime, container, ui, gameManager);
    ConfigureEmitters(container, ui);
    // The animation is added to the existing money label here and not by the screen builder,
    // because it needs the player and the display options, which exist only once the services do.
    auto& moneyPunch = ui.moneyText.Object().AddComponent<MoneyEarningAnimation>();
    moneyPunch.MoneyText = ui.moneyText.GetHandle<Engine::Text>();
    moneyPunch.Construct(player, &playerSettings.Display());
    Engine::Handle<GameManager> manager = gameManager.GetHandle<GameManager>();
    // The gate controls the BoostButton child by reference, so it is left unwired when the child
    // is not there. The loaded check goes through a handle and gives false when the game manager
    // has gone.
    if (auto* boost = ui.boostButtonGate.Object().FindChild("BoostButton"))
        ui.boostButtonGate.Construct(
            player, [manager] { return manager && manager->IsGameLoaded(); }, &tutorial, *boost);

    ConstructRooms(runtime, container, ui, gameManager, analytics);

    Engine::Handle<MainUiCanvasHandler> mainUiHandle = mainUi.GetHandle<MainUiCanvasHandler>();
    // Lets the game manager ask whether a window is up without knowing the canvas. A canvas that
    // has been destroyed counts as having none open.
    gameManager.SetPopupProbe([mainUiHandle]
                              { return mainUiHandle && mainUiHandle->IsAnyPopupWindowsActive(); });
    Engine::Handle<ShopWindowHandler> shop = ui.shop.GetHandle<ShopWindowHandler>();
    // Three functions go in by position: start the warm-up, ask whether it is done, and end it. It
    // counts as done once WindowNeverOpenedBefore is false, and also when the shop has been
    // destroyed, so that waiting on it cannot go on for ever.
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
    gameManager.SpreadHandOffOverFrames(true);
}

// The order matters: scene objects are created and bound first, then the factories are registered,
// then the services are resolved, and the board, the game manager, the main screen and the
// tutorial are wired last. AssetBundlesManager, AtlasManager and LoadingScreenSplashHandler are
// required but not bound here, so this container or a parent must already have them; without one
// of them Resolve throws a DiError.
void GameInstaller::InstallBindings(Engine::Scene& scene, DiContainer& container)
{
    Engine::Runtime& runtime = scene.GetRuntime();
    const auto* application = runtime.GetService<Engine::Application>();
    // Empty without an application. The save and ranking factories below capture it by value, as
    // they may run after this method has returned.
    std::filesystem::path persistentDataPath = application ? application->persistentDataPath : "";

    // Open until the method returns, so the creation-time code of the components made below waits
    // until their Construct calls are done. Ending it earlier would let that code run on
    // components that have not been given their services.
    Engine::Runtime::BuildScope scope(runtime);

    // Scene objects, in binding order.
    GridController& gridController = BoardScreenBuilder::CreateBoard(scene);
    // BindInstance does not take ownership: the scene keeps the object, and the container notices
    // if it is destroyed. The same holds for the other components bound below.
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
    // Resolved ahead of the services below because the main screen needs sprites while it is being
    // built.
    AtlasManager& atlasManager = container.Resolve<AtlasManager>();
    MainScreenBuilder::MainScreen ui = MainScreenBuilder::Build(
        runtime, scene,
        [&atlasManager](std::string_view name) { return atlasManager.GetSpriteByName(name); });
    container.BindInstance(ui.mainUi);
    container.BindInstance(ui.timers);
    container.BindInstance(ui.saveStatus);
    // The ad manager is created and bound now but gets its network, spinner and services in
    // ConstructMainScreen. Until then the quests factory uses just its event.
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
    container.BindInstance(ui.achievements);
    container.BindInstance(ui.freeGold);
    container.BindInstance(ui.hardCurrencyForAds);
    container.BindInstance(ui.luckySpin);
    container.BindInstance(ui.flyingBonusWindow);
    container.BindInstance(ui.flyingBonus);
    container.BindInstance(ui.bonusSplash);
    container.BindInstance(ui.tournament);
    container.BindInstance(ui.tournamentReward);
    container.BindInstance(ui.dailyRewards);
    container.BindInstance(ui.skinsShop);
    container.BindInstance(ui.speedBoost);
    container.BindInstance(ui.timeWarps);
    container.BindInstance(ui.tips);
    container.BindInstance(ui.rooms.controller);
    container.BindInstance(ui.roomItemSelector);
    container.BindInstance(ui.roomQuests);
    container.BindInstance(ui.map);
    // The captures name the two windows themselves and not ui, which is a local and gone when this
    // method returns.
    container.BindSingle<MilestoneWindowsRouter>(
        [&newMaxLevel = ui.newMaxLevel, &upgradeOffer = ui.upgradeOffer](DiContainer&)
        { return std::make_unique<MilestoneWindowsRouter>(newMaxLevel, upgradeOffer); });
    // Built on first request, which comes from the player's factory below.
    container.BindSingle<BoardSkinTables>([](DiContainer&) { return std::make_unique<BoardSkinTables>(); });
    container.BindSingle<TutorialManager>(
        [](DiContainer& c) { return std::make_unique<TutorialManager>(c.Resolve<SaveManager>()); });

    // Plain services.
    container.BindSingle<ResourcesManager>(
        [](DiContainer& c)
        {
            // Resolving inside the argument list builds the dependencies first, so the containers
            // that own them destroy this object before they destroy its dependencies. The other
            // factories rely on the same pattern.
            return std::make_unique<ResourcesManager>(c.Resolve<ConfigsManager>(),
                                                      c.Resolve<AssetBundlesManager>());
        });
    container.BindSingle<ConfigsManager>(
        [](DiContainer& c) { return std::make_unique<ConfigsManager>(c.Resolve<AssetBundlesManager>()); });
    // The board, the banner, the sounds and the windows are passed in here as they arrive.
    container.BindSingle<PlayerInfoController>(
        [&runtime, &gridController, &audioManager](DiContainer& c)
        {
            // Made in two steps: the constructor takes the services it cannot do without, and
            // Construct adds the scene side. The canvas is passed twice, in two different roles,
            // and is null if nothing binds it.
            auto player =
                std::make_unique<PlayerInfoController>(c.Resolve<SaveManager>(), c.Resolve<ConfigsManager>(),
                                                       c.Resolve<TutorialManager>(), runtime.GetClock());
            MainUiCanvasHandler* mainUi = c.TryResolve<MainUiCanvasHandler>();
            player->Construct(&gridController, mainUi, &audioManager, c.TryResolve<MilestoneWindowsRouter>(),
                              &c.Resolve<BoardSkinTables>(), mainUi);
            return player;
        });
    container.BindSingle<DisplayOptions>([](DiContainer&) { return std::make_unique<DisplayOptions>(); });
    container.BindSingle<PlayerSettings>(
        [&runtime](DiContainer& c)
        {
            // Without an application the locale is empty and reduced motion counts as not
            // requested.
            const auto* app = runtime.GetService<Engine::Application>();
            return std::make_unique<PlayerSettings>(c.Resolve<SaveManager>(), c.Resolve<DisplayOptions>(),
                                                    runtime.Service<Engine::Localization>(),
                                                    app ? app->systemLocale : std::string(),
                                                    app && app->reducedMotionRequested);
        });
    container.BindSingle<SaveManager>(
        [&runtime, persistentDataPath](DiContainer& c)
        {
            // The file store is required, and its absence stops the installation here. The write
            // queue further down is optional and may be null. The defaults resolve the bundles and
            // the configs, so both are built before the saves.
            Engine::IFileStore* files = runtime.GetService<Engine::IFileStore>();
            if (!files)
                throw DiError("SaveManager needs the host's Engine::IFileStore on the runtime");
            return std::make_unique<SaveManager>(
                runtime.GetClock(), *files, persistentDataPath,
                MakeSaveDefaults(c.Resolve<AssetBundlesManager>(), c.Resolve<ConfigsManager>()),
                runtime.GetService<Engine::IWriteQueue>());
        });
    container.BindSingle<QuestsManager>(
        [&runtime, &adsManager](DiContainer& c)
        {
            auto quests = std::make_unique<QuestsManager>(c.Resolve<PlayerInfoController>(),
                                                          c.Resolve<ConfigsManager>(), runtime.GetClock());
            // The quests are subscribed to the ad event as part of being built, so there is no
            // moment when a QuestsManager exists in the container but does not hear of watched
            // ads.
            quests->ListenToRewardedAds(adsManager.OnRewardedAdWatched);
            return quests;
        });
    // The timed rewards: the free gold's time is saved, the wheel and the bonus pay through the player.
    container.BindSingle<FreeGoldTimer>(
        [&runtime](DiContainer& c)
        {
            return std::make_unique<FreeGoldTimer>(c.Resolve<SaveManager>(),
                                                   c.Resolve<PlayerInfoController>(), runtime.GetClock());
        });
    container.BindSingle<LuckySpinWheel>(
        [&runtime, &gridController](DiContainer& c)
        {
            // The wheel gets the grid as a pointer to the scene object, while the container keeps
            // the wheel itself.
            return std::make_unique<LuckySpinWheel>(c.Resolve<PlayerInfoController>(), &gridController,
                                                    &c.Resolve<SaveManager>(), runtime.GetClock());
        });
    container.BindSingle<FlyingBonusRewards>(
        [&gridController](DiContainer& c)
        { return std::make_unique<FlyingBonusRewards>(c.Resolve<PlayerInfoController>(), &gridController); });
    // The tournament, then the factories of GameItem and ParkingPlatform from their templates.
    container.BindSingle<RankingTableManager>(
        [&runtime, persistentDataPath,
         reward = ui.tournamentReward.GetHandle<TournamentRewardWindowHandler>()](DiContainer& c)
        {
            // The scripted clock makes a scenario's bots the same on every run.
            const auto seed = static_cast<unsigned>(runtime.GetClock().UtcNow().UtcTicks() /
                                                    Engine::DateTimeOffset::TicksPerSecond);
            // The seed is the clock's UTC time in whole seconds, cut to the width of unsigned, so
            // two services made within the same second get the same one.
            return std::make_unique<RankingTableManager>(
                c.Resolve<PlayerInfoController>(), c.Resolve<ConfigsManager>(),
                // The window may be gone before the service: it is reached through a handle.
                [reward](int rank, int gems)
                {
                    // If the window has gone, this call does nothing and the reward is not shown.
                    if (auto* window = reward.Get())
                        window->OpenWindowWithReward(rank, gems);
                },
                c.Resolve<SaveManager>(), runtime.GetClock(), persistentDataPath, seed,
                // The saves' queue, so the file and the saves reach the disk in the order asked.
                runtime.GetService<Engine::IWriteQueue>());
        });
    // The calendar's state; its window shows it.
    container.BindSingle<DailyRewardsCalendar>(
        [&runtime](DiContainer& c)
        {
            return std::make_unique<DailyRewardsCalendar>(c.Resolve<PlayerInfoController>(),
                                                          c.Resolve<SaveManager>(), runtime.GetClock());
        });
    container.BindSingle<GameItemGenerator>(
        [](DiContainer& c)
        {
            // The bundles are captured by reference in both lookups, which the generator keeps, so
            // the bundles manager must outlive it.
            AssetBundlesManager& bundles = c.Resolve<AssetBundlesManager>();
            return std::make_unique<GameItemGenerator>(
                c.Resolve<ConfigsManager>(),
                [&bundles](std::string_view name) { return bundles.GetSkeletonDataAsset(name); },
                [&bundles](std::string_view name) { return bundles.GetAtlasFromBundle(name); });
        });

    // Resolved in this order, so the services are built (and listen to the save) in this order.
    ConfigsManager& configs = container.Resolve<ConfigsManager>();
    // The configs are already built at this point, so the save's factory finds them ready and
    // builds only the saves.
    SaveManager& saves = container.Resolve<SaveManager>();
    // The player's settings apply as soon as the save loads, before anything draws with them.
    container.Resolve<PlayerSettings>();
    AssetBundlesManager& bundles = container.Resolve<AssetBundlesManager>();
    LoadingScreenSplashHandler& loadingScreen = container.Resolve<LoadingScreenSplashHandler>();
    TutorialManager& tutorial = container.Resolve<TutorialManager>();
    // The player's factory also builds the milestone router and the skin tables, as nothing has
    // asked for them before. They finish first, so they are owned ahead of the player and are
    // destroyed after it.
    PlayerInfoController& player = container.Resolve<PlayerInfoController>();
    // The quests, the free gold, the ranking and the daily rewards each take the player, so the
    // player has to be resolved before them if the order here is to be the order of construction.
    QuestsManager& quests = container.Resolve<QuestsManager>();
    FreeGoldTimer& freeGold = container.Resolve<FreeGoldTimer>();
    RankingTableManager& ranking = container.Resolve<RankingTableManager>();
    DailyRewardsCalendar& dailyRewards = container.Resolve<DailyRewardsCalendar>();
    // Comes after the player and the tutorial, which the board uses, and before the main screen,
    // which looks up the board's objects by name. The resources manager and the item generator are
    // built during this call, as it is the first to ask for them.
    InstallBoard(scene, container, gridController, gameManager, &ui.mainUi);
    // The loader may be null, in which case the developer tools have none to switch worlds with.
    debugManager.Construct(container.Resolve<PlayerInfoController>(), container.TryResolve<MainGameLoader>(),
                           &saves, &ranking);
    // The sounds get the loaded event before the game manager is given its services, so they are
    // in place before it has anything to load with.
    audioManager.Construct(gameManager.OnGameLoaded, saves, bundles);
    // The popup probe and the shop's warm-up are set when the main screen is wired below.
    gameManager.Construct(
        configs, saves, bundles, loadingScreen, &tutorial, &player, &gridController, &audioManager,
        [&runtime] { return runtime.Service<Engine::EventSystem>().AnyKeyOrTouchHeld(); }, &ranking,
        &dailyRewards);
    // The quests and the services below go in through setters because they are not among the
    // arguments of Construct. Analytics and notifications are looked up with TryResolve and may be
    // null.
    gameManager.SetQuestsManager(&quests);
    gameManager.SetAnalytics(container.TryResolve<AnalyticsManager>());
    gameManager.SetNotifications(container.TryResolve<NotificationManager>());
    scene.CreateRoot("QuestsDebugCommands").AddComponent<QuestsDebugCommands>().Construct(quests);
    gameManager.SetFreeGold(&freeGold);
    // Needs the board and the constructed game manager, because it finds the buy button and the
    // trash can by name and sets the popup probe and the shop warm-up on the manager.
    ConstructMainScreen(runtime, container, ui, adsManager, gameManager);
    // Comes after the main screen, since the tutorial is handed its windows and the game manager
    // in their wired state.
    TutorialInstaller::Install(runtime, scene, container, ui, gameManager,
                               [&atlasManager](std::string_view name)
                               { return atlasManager.GetSpriteByName(name); });
    // Only a run that asked for them (--developer) gets the developer panel and its log.
    if (application && application->developerTools)
    {
        // A local builder is enough, as Build uses it while creating the buttons and keeps no
        // reference to it. It shares the main screen's registerControl, so the developer buttons
        // are registered the same way as the others.
        UiBuilder devUi([&atlasManager](std::string_view name) { return atlasManager.GetSpriteByName(name); },
                        ui.registerControl);
        DebugPanel::Build(devUi, scene, debugManager);
    }
}

} // namespace ZembraClicker
