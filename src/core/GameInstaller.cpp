#include "core/GameInstaller.h"

#include "core/ConfigsManager.h"
#include "core/GameManager.h"
#include "core/LoadingScreenSplashHandler.h"
#include "core/RoutineRunner.h"
#include "core/SaveManager.h"
#include "economy/PlayerInfoController.h"
#include "engine/Application.h"
#include "services/AssetBundlesManager.h"
#include "services/ResourcesManager.h"
#include "tutorial/TutorialManager.h"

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

void GameInstaller::InstallBindings(Engine::Scene& scene, DiContainer& container)
{
    Engine::Runtime& runtime = scene.GetRuntime();
    const auto* application = runtime.GetService<Engine::Application>();
    std::filesystem::path persistentDataPath = application ? application->persistentDataPath : "";

    Engine::Runtime::BuildScope scope(runtime);

    // Scene objects, in binding order. GridController and DebugManager bind before GameManager.
    auto& gameManager = scene.CreateRoot("GameManager").AddComponent<GameManager>();
    container.BindInstance(gameManager);
    // DebugUiLogger, MainUiCanvasHandler, IncomeTriggerHandler, AdsManager and AudioManager
    // bind here.
    auto& routineRunner = scene.CreateRoot("RoutineRunner").AddComponent<RoutineRunner>();
    container.BindInstance(routineRunner);
    // TutorialManager (its progress half, a plain service until its step handlers exist) and
    // RoomScreenController, then the windows set in the installer, from
    // NewMaxLevelGameItemReachedWindowHandler to CrossPromoWindowHandler, bind here.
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
        [&runtime](DiContainer& c)
        {
            return std::make_unique<PlayerInfoController>(PlayerInfoControllerServices{
                c.Resolve<SaveManager>(), c.Resolve<ConfigsManager>(), c.Resolve<TutorialManager>(),
                runtime.GetClock()});
        });
    container.BindSingle<SaveManager>(
        [&runtime, persistentDataPath](DiContainer& c)
        {
            return std::make_unique<SaveManager>(
                runtime.GetClock(), persistentDataPath,
                MakeSaveDefaults(c.Resolve<AssetBundlesManager>(), c.Resolve<ConfigsManager>()));
        });
    // QuestsManager and RankingTableManager bind here, then the factories of GameItem and
    // ParkingPlatform from their templates.

    gameManager.Construct(container.Resolve<ConfigsManager>(), container.Resolve<SaveManager>(),
                          container.Resolve<AssetBundlesManager>(),
                          container.Resolve<LoadingScreenSplashHandler>());
    gameManager.ConstructEconomy(container.Resolve<TutorialManager>(), container.Resolve<PlayerInfoController>());
}

} // namespace ZembraClicker
