#include "app/GameStateDescriber.h"

#include "app/GameManager.h"
#include "app/ProjectContext.h"
#include "board/BoardScreenBuilder.h"
#include "board/GridController.h"
#include "economy/PlayerInfoController.h"
#include "meta/RoomScreenController.h"
#include "save/SaveManager.h"
#include "services/AssetBundlesManager.h"
#include "ui/MainUiCanvasHandler.h"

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
        }
    }
    if (scene->HasBinding<GridController>())
        BoardScreenBuilder::DescribeState(scene->TryResolve<GridController>(), state);
    if (auto* rooms = scene->TryResolve<RoomScreenController>())
        if (const RoomsSaveEntryDto* record = rooms->GetRoomsInfo())
        {
            state["room"] = rooms->CurrentRoomId();
            state["roomRewardsClaimed"] = record->RoomRewardsClaimed;
        }
    if (scene->HasBinding<PlayerInfoController>())
        if (PlayerInfoController& player = scene->Resolve<PlayerInfoController>(); player.IsInitialized())
            state["upgrades"] = {{"income", player.IncomeUpgradeLevel()},
                                 {"speed", player.SpeedUpgradeLevel()},
                                 {"discount", player.ShopDiscountUpgradeLevel()}};
    if (auto* mainUi = scene->TryResolve<MainUiCanvasHandler>())
        state["windows"] = mainUi->OpenWindowNames();
    return state;
}

} // namespace ZembraClicker
