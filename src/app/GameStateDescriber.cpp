#include "app/GameStateDescriber.h"

#include "app/GameManager.h"
#include "app/ProjectContext.h"
#include "board/BoardScreenBuilder.h"
#include "board/GridController.h"
#include "economy/PlayerInfoController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/ScrollRect.h"
#include "save/SaveManager.h"
#include "services/AssetBundlesManager.h"
#include "ui/MainUiCanvasHandler.h"

#include <cmath>

namespace ZembraClicker
{

nlohmann::json GameStateDescriber::Describe() const
{
    nlohmann::json state = nlohmann::json::object();
    if (auto* bundles = _context.Container().TryResolve<AssetBundlesManager>())
        state["world"] = std::string(GameEnvironmentName(bundles->CurrentGameEnvironment()));
    DiContainer* scene = _context.SceneContainer();
    if (!scene)
        return state;
    if (scene->HasBinding<GameManager>())
        state["loaded"] = scene->Resolve<GameManager>().IsGameLoaded();
    // Until the player state exists, the money is the one the save document holds.
    if (scene->HasBinding<SaveManager>())
    {
        SaveManager& saveManager = scene->Resolve<SaveManager>();
        if (GameSaveDtoV2* document = saveManager.GetLatestSaveFile())
            if (auto* entry = saveManager.GetCurrentGameEnvironmentDtoFromSaveFile(*document))
                state["money"] = entry->Money.ToDecimalString();
    }
    if (scene->HasBinding<PlayerInfoController>())
    {
        PlayerInfoController& player = scene->Resolve<PlayerInfoController>();
        if (player.IsInitialized())
        {
            state["money"] = player.GetCurrentMoney().ToDecimalString();
            state["hardCurrency"] = player.HardCurrency();
            state["level"] = player.PlayerLevel();
            state["experience"] = player.PlayerExperience();
            state["maxItemLevel"] = player.MaxGameItemLevelReached();
            state["incomePerSecond"] = player.GetCurrentIncome().ToDecimalString();
            state["speedBoostSeconds"] = player.GetSpeedBoostSecondsLeft();
            state["incomeBoostSeconds"] = player.GetIncomeBoostSecondsLeft();
            nlohmann::json quests = nlohmann::json::array();
            for (const auto& quest : player.QuestsProgress())
                quests.push_back({{"id", quest.QuestId},
                                  {"progress", quest.QuestProgress},
                                  {"claimed", quest.QuestRewardClaimed}});
            state["quests"] = std::move(quests);
        }
    }
    if (scene->HasBinding<GridController>())
        BoardScreenBuilder::DescribeState(scene->TryResolve<GridController>(), state);
    if (auto* mainUi = scene->TryResolve<MainUiCanvasHandler>())
    {
        state["windows"] = mainUi->OpenWindowNames();
        // Every scroll view on screen by object name: where its list stands (1 top, 0 bottom).
        nlohmann::json scrolls = nlohmann::json::object();
        mainUi->GetRuntime().ForEachActiveObject(
            [&scrolls](Engine::GameObject& object)
            {
                if (auto* scroll = object.GetComponent<Engine::ScrollRect>();
                    scroll && scroll->IsActiveAndEnabled())
                    scrolls[object.Name()] =
                        std::round(scroll->VerticalNormalizedPosition() * 1000.0f) / 1000.0;
            });
        state["scrollViews"] = std::move(scrolls);
    }
    return state;
}

} // namespace ZembraClicker
