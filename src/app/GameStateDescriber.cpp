/*
 * Builds one JSON object from the live services: first those that outlive a scene, then those
 * bound in the scene's container. Describe starts from an empty object, and most blocks add their
 * keys only when their service is bound and ready, so a missing key usually means that part does
 * not exist yet. Blocks share nothing but that object, so a later write to the same key wins;
 * "money" relies on this. IsLoaded answers the one question of loading without building the rest.
 */
#include "app/GameStateDescriber.h"

#include "app/GameManager.h"
#include "app/LoadingScreenSplashHandler.h"
#include "app/ProjectContext.h"
#include "app/TutorialInstaller.h"
#include "board/BoardScreenBuilder.h"
#include "board/BoardSkinTables.h"
#include "board/GridController.h"
#include "board/MainScreenBuyGameItemButtonHandler.h"
#include "economy/PlayerInfoController.h"
#include "engine/platform/ILocalNotifications.h"
#include "engine/render/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/ScrollRect.h"
#include "meta/DailyRewardsCalendar.h"
#include "meta/FlyingBonusRewards.h"
#include "meta/FreeGoldTimer.h"
#include "meta/RankingTableManager.h"
#include "meta/RoomScreenController.h"
#include "save/SaveManager.h"
#include "services/AssetBundlesManager.h"
#include "services/PlayerSettings.h"
#include "ui/FlyingBonusUfoHandler.h"
#include "ui/MainUiCanvasHandler.h"
#include "ui/SaveStatusBanner.h"
#include "ui/UiTipsHandler.h"
#include "ui/windows/BonusEffectSplashScreenWindowHandler.h"
#include "ui/windows/FlyingBonusUfoWindow.h"
#include "ui/windows/HardCurrencyForAdsWindowHandler.h"
#include "ui/windows/LuckySpinWindow.h"
#include "ui/windows/SettingsWindowHandler.h"
#include "ui/windows/ShopWindowHandler.h"
#include "ui/windows/WarningPopupHandler.h"

#include <cmath>

namespace ZembraClicker
{

// The free gold, the gem ladder, the wheel, the flying bonus and the banner.
void GameStateDescriber::DescribeTimedRewards(DiContainer& scene, nlohmann::json& state)
{
    if (auto* freeGold = scene.TryResolve<FreeGoldTimer>())
        state["freeGoldCollectable"] = freeGold->CanCollect();
    // The window can be bound before it has a ladder, so both are checked before the reward is
    // read; the wheel below follows the same pattern.
    if (auto* ladder = scene.TryResolve<HardCurrencyForAdsWindowHandler>(); ladder && ladder->Ladder())
        state["hardForAdsReward"] = ladder->Ladder()->CurrentReward();
    if (auto* spin = scene.TryResolve<LuckySpinWindow>(); spin && spin->Wheel())
    {
        state["freeSpinAvailable"] = spin->Wheel()->CanSpinForFree();
        state["spinning"] = spin->IsSpinning();
        // The key is written only when there is a sector, so a reader can tell "no result" from
        // sector 0.
        if (spin->LastSector())
            state["spinSector"] = *spin->LastSector();
    }
    if (auto* ufo = scene.TryResolve<FlyingBonusUfoHandler>())
        state["flyingBonus"] = ufo->IsActive();
    // The reward type is read only while the window is open, so the key's presence also says that
    // it is open.
    if (auto* window = scene.TryResolve<FlyingBonusUfoWindow>(); window && window->IsOpen())
        state["flyingBonusReward"] = std::string(FlyingBonusRewards::TypeName(window->CurrentRewardType()));
    if (auto* splash = scene.TryResolve<BonusEffectSplashScreenWindowHandler>();
        splash && splash->IsShowing())
        state["splash"] =
            std::string(BonusEffectSplashScreenWindowHandler::RewardTypeName(splash->CurrentRewardType()));
}

// The reminders waiting on the device, in the order they were scheduled, each with the whole
// seconds until it shows.
void GameStateDescriber::DescribeNotifications(Engine::Runtime& runtime, nlohmann::json& state)
{
    const auto* notifications = runtime.GetService<Engine::ILocalNotifications>();
    // Without the service the key is left out; a service with nothing scheduled gives an empty
    // array instead.
    if (!notifications)
        return;
    nlohmann::json described = nlohmann::json::array();
    // Read once before the loop, so all delays are measured from the same moment and can be
    // compared with each other.
    const Engine::DateTimeOffset now = runtime.GetClock().UtcNow();
    // lround goes to the nearest second: 59.6 becomes 60 and 59.4 becomes 59. A fire time already
    // past gives a negative number.
    for (const auto& notification : notifications->Scheduled())
        described.push_back({{"title", notification.title},
                             {"text", notification.text},
                             {"channel", notification.channelId},
                             {"inSeconds", std::lround(notification.fireTime.SecondsSince(now))}});
    state["notifications"] = std::move(described);
}

bool GameStateDescriber::IsLoaded() const
{
    // There may be no scene container, and Resolve runs only after HasBinding has confirmed the
    // manager, so the order of these checks matters. Either one failing counts as not loaded.
    DiContainer* scene = _context.SceneContainer();
    return scene && scene->HasBinding<GameManager>() && scene->Resolve<GameManager>().IsGameLoaded();
}

nlohmann::json GameStateDescriber::Describe() const
{
    // Made an object explicitly, because a default json value is null and would be returned as
    // null if no block added anything.
    nlohmann::json state = nlohmann::json::object();
    // Notifications, the world and the content error do not need the scene, so they come before
    // the early return and are reported without one.
    DescribeNotifications(_context.Runtime(), state);
    if (auto* bundles = _context.Container().TryResolve<AssetBundlesManager>())
        state["world"] = std::string(GameEnvironmentName(bundles->CurrentGameEnvironment()));
    if (auto* loadingScreen = _context.Container().TryResolve<LoadingScreenSplashHandler>())
        if (!loadingScreen->ContentError().empty())
            state["contentError"] = loadingScreen->ContentError();
    DiContainer* scene = _context.SceneContainer();
    // Here "loaded" is absent rather than false, while IsLoaded returns false for the same
    // situation.
    if (!scene)
        return state;
    if (scene->HasBinding<GameManager>())
        state["loaded"] = scene->Resolve<GameManager>().IsGameLoaded();
    // Until the player state exists, the money is the one the save document holds.
    if (scene->HasBinding<SaveManager>())
    {
        SaveManager& saveManager = scene->Resolve<SaveManager>();
        // Both the document and its entry for the current world can be null; then "money" stays
        // out until the player state supplies it.
        if (GameSaveDtoV2* document = saveManager.GetLatestSaveFile())
            if (auto* entry = saveManager.GetCurrentGameEnvironmentDtoFromSaveFile(*document))
                state["money"] = entry->Money.ToDecimalString();
    }
    if (scene->HasBinding<PlayerInfoController>())
    {
        PlayerInfoController& player = scene->Resolve<PlayerInfoController>();
        // A bound player state may not be filled yet, and its numbers count only after
        // initialization. Until then this whole block, the shop and the timed rewards are left
        // out.
        if (player.IsInitialized())
        {
            // Replaces the amount taken from the save document above, so this block must stay
            // after it. Amounts go out as decimal strings, so a reader that keeps JSON numbers as
            // doubles does not round large ones.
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
            state["spinAttempts"] = player.SpinAttemptsAvailable();
            // What the main screen's buy button offers now, for balance runs and tests.
            const int offered =
                MainScreenBuyGameItemButtonHandler::GetCurrentGameItemLevel(player.MaxGameItemLevelReached());
            state["buyButton"] = {
                {"level", offered},
                {"price", player.GetCurrentGameItemPriceForLevel(offered).ToDecimalString()}};
            // The creatures the shop sells for money now, with their prices.
            nlohmann::json shop = nlohmann::json::array();
            const int best = player.MaxGameItemLevelReached();
            // Levels count from 1 up to and including the best one reached, and a level is listed
            // only if its shop state is Default. With best at 3, levels 1, 2 and 3 are tested;
            // with best at 0 the array stays empty.
            for (int level = 1; level <= best; ++level)
                if (ShopWindowHandler::StateForLevel(level, best, player.IsFreeGameItemForAdsAvailable()) ==
                    ShopWindowHandler::State::Default)
                    shop.push_back(
                        {{"level", level},
                         {"price", player.GetCurrentGameItemPriceForLevel(level).ToDecimalString()}});
            state["shop"] = std::move(shop);
            DescribeTimedRewards(*scene, state);
        }
    }
    TutorialInstaller::DescribeState(*scene, state);
    // The cast drops the fraction of a second, so 59.9 is reported as 59, unlike the reminders'
    // rounded delays.
    if (auto* ranking = scene->TryResolve<RankingTableManager>(); ranking && ranking->IsInitialized())
        state["tournament"] = {{"place", ranking->GetUserPlace()},
                               {"score", ranking->GetUserMoneyFromTheStartOfTourney().ToDecimalString()},
                               {"endsInSeconds", static_cast<long long>(ranking->GetTimeUntilTourneyEnd())}};
    // The calendar's day counts from 0 and the reported one from 1: day 0 is written as 1.
    if (auto* calendar = scene->TryResolve<DailyRewardsCalendar>(); calendar && calendar->IsLoaded())
        state["dailyRewardDay"] = calendar->CurrentDayOfRewards() + 1;
    if (scene->HasBinding<GridController>())
    {
        BoardScreenBuilder::DescribeState(scene->TryResolve<GridController>(), state);
        // Skin tables are kept per world. A scene without a player state to name its world uses
        // the Dragons tables.
        if (auto* grid = scene->TryResolve<GridController>())
        {
            // The selected ids, and the owned ones in the shop's order.
            const GameEnvironment world =
                scene->HasBinding<PlayerInfoController>()
                    ? scene->Resolve<PlayerInfoController>().GetCurrentGameEnvironment()
                    : GameEnvironment::Dragons;
            nlohmann::json platforms = nlohmann::json::array();
            // Walking the table rather than the owned set keeps the output in table order,
            // whatever order the skins were bought in.
            for (const PlatformSkin& skin : BoardSkinTables::PlatformSkins(world))
                if (grid->IsPlatofrmSkinOwned(skin.SkinId))
                    platforms.push_back(skin.SkinId);
            nlohmann::json backgrounds = nlohmann::json::array();
            for (const BackgroundSkin& skin : BoardSkinTables::BackgroundSkins(world))
                if (grid->IsBackgroundSkinOwned(skin.SkinId))
                    backgrounds.push_back(skin.SkinId);
            state["skins"] = {{"platform", grid->CurrentPlatformSkinId()},
                              {"background", grid->CurrentBackgroundSkinId()},
                              {"ownedPlatforms", platforms},
                              {"ownedBackgrounds", backgrounds}};
        }
    }
    if (scene->HasBinding<UiTipsHandler>())
    {
        auto* tips = scene->TryResolve<UiTipsHandler>();
        // Two cases end as a null hint: no tips service (null pointer) and a service whose active
        // tip is empty. A scene without the binding has no "hint" key at all.
        const auto* tip = tips ? &tips->ActiveTip() : nullptr;
        if (!tip || !*tip)
            state["hint"] = nullptr;
        else
        {
            // Indexed by the tip kind's numeric value, so the names must stay in the enum's order,
            // and a new kind needs its name here or the lookup runs past the array.
            static constexpr const char* Kinds[] = {"merge", "buy", "discard"};
            nlohmann::json platforms = nlohmann::json::array();
            // A negative index stands for no platform at that end: From 4 with To -1 gives [4],
            // and From 2 with To 5 gives [2, 5].
            for (int index : {(*tip)->From, (*tip)->To})
                if (index >= 0)
                    platforms.push_back(index);
            state["hint"] = {{"kind", Kinds[int((*tip)->Kind)]}, {"platforms", platforms}};
        }
    }
    // Without a rooms record neither the room id nor the claimed rewards are written.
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
    // An empty term becomes JSON null, meaning no warning now; a missing key means the scene has
    // no such banner.
    if (auto* saveStatus = scene->TryResolve<SaveStatusBanner>())
        state["saveWarning"] =
            saveStatus->CurrentTerm().empty() ? nlohmann::json() : nlohmann::json(saveStatus->CurrentTerm());
    if (auto* mainUi = scene->TryResolve<MainUiCanvasHandler>())
    {
        state["windows"] = mainUi->OpenWindowNames();
        state["windowsWaiting"] = mainUi->WaitingWindowNames();
        // The banner's term while it is on screen.
        const WarningPopupHandler* banner = mainUi->GetWidgets().WarningPopup.Get();
        if (banner && banner->Object().ActiveInHierarchy())
            state["warning"] = banner->CurrentMessage();
        else
            state["warning"] = nullptr;
        // Every scroll view on screen by object name: where its list stands (1 top, 0 bottom).
        nlohmann::json scrolls = nlohmann::json::object();
        // Keys are object names, so of two active views with the same name only the one visited
        // last remains. Positions are rounded to three decimals, 0.98765 to 0.988, and the final
        // division is done in double so the value does not print with float noise.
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
    if (scene->HasBinding<PlayerSettings>())
    {
        const PlayerSettings& settings = scene->Resolve<PlayerSettings>();
        nlohmann::json described = {
            {"notation", std::string(AmountNotationFormat::Name(settings.Display().Notation()))},
            {"language", settings.Language()},
            {"reducedMotion", settings.Display().ReducedMotion()}};
        // This is the label's text as displayed, in contrast to the exact "money" above, so the
        // two can be compared under the chosen notation.
        if (auto* mainUi = scene->TryResolve<MainUiCanvasHandler>())
            if (const Engine::Text* money = mainUi->GetWidgets().MoneyText.Get())
                described["moneyText"] = money->Content();
        if (auto* window = scene->TryResolve<SettingsWindowHandler>())
        {
            described["status"] = window->StatusTerm();
            described["confirming"] = window->IsConfirmationShown();
        }
        state["settings"] = std::move(described);
    }
    return state;
}

} // namespace ZembraClicker
