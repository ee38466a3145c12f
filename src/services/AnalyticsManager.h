#pragma once
// Turns game moments into named analytics events: level-ups, new top item levels, gem flows,
// room skins, tutorial progress, the flying bonus, the more-games window and rewarded videos.
// One app-wide service; the level, top-level and gem events come from its own handlers on the
// current player state's events (moved to the new player state each time a main scene loads),
// the others are calls from the code that owns the moment. Events whose name depends on the
// world carry the world's prefix ("md_", "mm_", "bd_"; "na_" when there is none). A send never
// breaks the game: a failure is logged and dropped.
#include "engine/base/Event.h"
#include "foundation/TutorialSteps.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class IAnalytics;
}

namespace ZembraClicker
{

class PlayerInfoController;

class AnalyticsManager
{
public:
    using Parameters = std::map<std::string, std::string>;

    // sink: where events go; null sends nothing (logged once).
    explicit AnalyticsManager(Engine::IAnalytics* sink);

    // Called when a main scene has loaded its player state; detaches from the previous one.
    void Initialize(PlayerInfoController& playerInfoController);
    bool IsInitialized() const { return _isInitialized; }

    // The one sink: a name alone, or a name with string parameters.
    void TrackRichEvent(const std::string& eventName, const Parameters* eventParams = nullptr);

    void SendLevelUp(int level);
    void SendNewMaxGameItemLevelAchieved(int newMaxGameItemLevel);
    void SendHardCurrencyRecieved(int amount, const std::string& source);
    void SendHardCurrencySpent(int amount, const std::string& source);
    void SendRoomItemBought(int roomId, int roomItemId, int skinId);
    // skinsBought: the skins owned over all items of the room beyond those owned from the start.
    void SendRoomItemOwnedCount(int roomId, int skinsBought);
    // Sends only for the three steps that mark the tutorial's milestones.
    void SendTutorialStepCompleted(TutorialSteps step);
    void SendTutorialFullCompletion();
    // rewardType: "LootBoxes", "IncomeBoost" or "FreeGold".
    void SendUfoWindowOpened(const std::string& rewardType);
    // currency: "ads", "hard_currency" or "free".
    void SendUfoRewardClaimed(const std::string& rewardType, const std::string& currency);
    void SendCrossPromoWindowOpened();
    void SendCrossPromoClicked(const std::string& target);
    void SendAdView(const std::string& adType, const std::string& lastRewardName, int rewardedAdsWatched,
                    int playerLevel);

    // The milestone number a completed step reports, 0 for the steps that report nothing.
    static int TutorialMilestoneOf(TutorialSteps step);

private:
    std::string EnvironmentPrefix() const;
    const PlayerInfoController* LivePlayer() const;
    template <typename Build> void Send(Build&& build);

    Engine::IAnalytics* _sink;
    PlayerInfoController* _playerInfoController = nullptr;
    std::weak_ptr<char> _playerLife;
    bool _isInitialized = false;
    std::vector<Engine::Subscription> _playerEvents;
};

} // namespace ZembraClicker
