/*
 * Builds event names and parameters from game moments and passes them to the analytics sink.
 * Initialize subscribes to the player's events, whose handlers call the same kind of Send methods
 * that other code calls directly. Each of those methods does its work in a lambda run by Send,
 * which logs a standard exception instead of letting it out, and ends in TrackRichEvent. The world
 * prefix and the top item level are read from the current player through LivePlayer, which guards
 * against a player that is gone.
 */
#include "services/AnalyticsManager.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/platform/IAnalytics.h"

#include <exception>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace ZembraClicker
{

AnalyticsManager::AnalyticsManager(Engine::IAnalytics* sink) : _sink(sink)
{
    if (!_sink)
        Engine::Log::Warning("No analytics service; analytics events are not sent.");
}

void AnalyticsManager::Initialize(PlayerInfoController& playerInfoController)
{
    try
    {
        // Dropping the old subscriptions first keeps a repeated call from sending each event
        // twice.
        _playerEvents.clear();
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error(
            std::string("Exception has occured while trying to unsubscribe from old PlayerController for "
                        "analytics. Exception: ") +
            e.what());
    }
    _playerInfoController = &playerInfoController;
    // The player is kept as a raw pointer, so this weak watch on one of its events goes with it:
    // once the watch expires, LivePlayer stops handing the pointer out. Both must be set together.
    _playerLife = playerInfoController.OnLevelUp.Watch();
    _playerEvents.emplace_back(playerInfoController.OnLevelUp, [this](int level) { SendLevelUp(level); });
    _playerEvents.emplace_back(playerInfoController.OnMaxGameItemLevelReachedChanged,
                               [this](int level) { SendNewMaxGameItemLevelAchieved(level); });
    _playerEvents.emplace_back(playerInfoController.OnHardCurrencyReceived,
                               [this](int amount, const std::string& source)
                               { SendHardCurrencyRecieved(amount, source); });
    _playerEvents.emplace_back(playerInfoController.OnHardCurrencySpent,
                               [this](int amount, const std::string& source)
                               { SendHardCurrencySpent(amount, source); });
    _isInitialized = true;
}

const PlayerInfoController* AnalyticsManager::LivePlayer() const
{
    // A watch that was never set also counts as expired, so this returns null before Initialize as
    // well as after the player is gone.
    return _playerLife.expired() ? nullptr : _playerInfoController;
}

std::string AnalyticsManager::EnvironmentPrefix() const
{
    const PlayerInfoController* player = LivePlayer();
    return player ? player->GetEnvironmentPrefix() : std::string("na_");
}

void AnalyticsManager::TrackRichEvent(const std::string& eventName, const Parameters* eventParams)
{
    // Without a sink every event ends here, so callers need no check of their own.
    if (!_sink)
        return;
    // Starts as an empty object rather than JSON null, so an event without parameters still passes
    // an object to the sink. Values stay strings, numbers included.
    nlohmann::json parameters = nlohmann::json::object();
    if (eventParams)
        for (const auto& [key, value] : *eventParams)
            parameters[key] = value;
    _sink->LogEvent(eventName, parameters);
}

// Runs build at once, inside the try, so a failure while reading the player or joining the name is
// caught along with one from the sink. Because build has finished when this returns, the lambdas
// can safely capture their arguments by reference.
template <typename Build> void AnalyticsManager::Send(Build&& build)
{
    try
    {
        build();
    }
    catch (const std::exception& e)
    {
        Engine::Log::Error(
            std::string("Exception has occured while trying to send analytics info. Isolated and "
                        "continue processing without it. Exception: ") +
            e.what());
    }
}

// With the prefix "md_", level 12 sends "md_level_12" and repeats the level as "af_level". Without
// a live player the prefix is "na_" and the top item level is sent as "0".
void AnalyticsManager::SendLevelUp(int level)
{
    Send(
        [&]
        {
            const PlayerInfoController* player = LivePlayer();
            const Parameters parameters{
                {"af_level", std::to_string(level)},
                {"max_item_level", std::to_string(player ? player->MaxGameItemLevelReached() : 0)}};
            TrackRichEvent(EnvironmentPrefix() + "level_" + std::to_string(level), &parameters);
        });
}

void AnalyticsManager::SendNewMaxGameItemLevelAchieved(int newMaxGameItemLevel)
{
    Send(
        [&] {
            TrackRichEvent(EnvironmentPrefix() + "max_item_level_achieved_" +
                           std::to_string(newMaxGameItemLevel));
        });
}

// The amount is not sent; the source becomes part of the event name, so each distinct source is an
// event of its own. Spending works the same way, and neither name carries a world prefix.
void AnalyticsManager::SendHardCurrencyRecieved(int, const std::string& source)
{
    Send([&] { TrackRichEvent("hard_recieved_" + source); });
}

void AnalyticsManager::SendHardCurrencySpent(int, const std::string& source)
{
    Send([&] { TrackRichEvent("hard_spend_" + source); });
}

// Room 2, item 5 and skin 1 in the "md_" world send "md_roomItemSkinBought_2_5_1".
void AnalyticsManager::SendRoomItemBought(int roomId, int roomItemId, int skinId)
{
    Send(
        [&]
        {
            TrackRichEvent(fmt::format("{0}roomItemSkinBought_{1}_{2}_{3}", EnvironmentPrefix(), roomId,
                                       roomItemId, skinId));
        });
}

void AnalyticsManager::SendRoomItemOwnedCount(int roomId, int skinsBought)
{
    Send(
        [&]
        {
            TrackRichEvent(
                fmt::format("{0}roomSkinsBoughtTotal_{1}_{2}", EnvironmentPrefix(), roomId, skinsBought));
        });
}

// The returned number ends up in the event name, so changing it for a step changes which event
// that step sends.
int AnalyticsManager::TutorialMilestoneOf(TutorialSteps step)
{
    switch (step)
    {
    case TutorialSteps::CloseNewGameItemMergedWindow2:
        return 1;
    case TutorialSteps::SpeedBoostClose1:
        return 2;
    case TutorialSteps::UfoWindowFreeButtonTap1:
        return 3;
    default:
        return 0;
    }
}

// Steps without a milestone leave before Send; completing SpeedBoostClose1, for example, sends
// "tutorial_step_complete_2".
void AnalyticsManager::SendTutorialStepCompleted(TutorialSteps step)
{
    const int milestone = TutorialMilestoneOf(step);
    if (milestone == 0)
        return;
    Send([&] { TrackRichEvent("tutorial_step_complete_" + std::to_string(milestone)); });
}

void AnalyticsManager::SendTutorialFullCompletion()
{
    Send([&] { TrackRichEvent("af_tutorial_completion"); });
}

void AnalyticsManager::SendUfoWindowOpened(const std::string& rewardType)
{
    Send([&] { TrackRichEvent("ufo_window_opened_" + rewardType); });
}

void AnalyticsManager::SendUfoRewardClaimed(const std::string& rewardType, const std::string& currency)
{
    Send([&] { TrackRichEvent("ufo_reward_claimed_" + rewardType + "_" + currency); });
}

void AnalyticsManager::SendCrossPromoWindowOpened()
{
    Send([&] { TrackRichEvent("cross_promo_window_opened"); });
}

void AnalyticsManager::SendCrossPromoClicked(const std::string& target)
{
    Send([&] { TrackRichEvent("cross_promo_clicked_" + target); });
}

// The level and the video count come from the caller rather than from LivePlayer, so this event
// does not depend on Initialize having been called.
void AnalyticsManager::SendAdView(const std::string& adType, const std::string& lastRewardName,
                                  int rewardedAdsWatched, int playerLevel)
{
    Send(
        [&]
        {
            const Parameters parameters{{"af_level", std::to_string(playerLevel)},
                                        {"counter", std::to_string(rewardedAdsWatched)},
                                        {"item_received", lastRewardName},
                                        {"ad_type", adType}};
            TrackRichEvent("ad_view", &parameters);
        });
}

} // namespace ZembraClicker
