#pragma once
// The one service behind every "watch a video for a reward" button. It shows a rewarded video
// on request (waiting briefly when none is loaded yet, under the spinner), mutes the game while
// it plays, confirms that the network granted the reward, and hands the caller exactly one
// result: Failed, Skipped or Finished. The network's events are only noted when they arrive;
// their outcome is acted on in the next frame. It also counts the videos closed in this run.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/motion/Routine.h"
#include "engine/motion/RoutineScheduler.h"
#include "engine/scene/Component.h"
#include "services/IBusyIndicator.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine
{
class IRewardedAdNetwork;
} // namespace Engine

namespace ZembraClicker
{

class AnalyticsManager;
class IAudioControls;
class PlayerInfoController;
class RoutineRunner;

class AdsManager : public Engine::Component
{
public:
    enum class AdShowResult
    {
        Failed = 0,
        Skipped = 1,
        Finished = 2
    };
    using AdCallback = std::function<void(AdShowResult)>;

    static constexpr const char* AppKey = "5e1fa03b";
    static constexpr float SpinnerMaxSeconds = 35.0f;
    static constexpr int AvailabilityChecks = 4;
    static constexpr float AvailabilityCheckSeconds = 1.0f;
    static constexpr double RewardConfirmationSeconds = 2.5;

    // Everything but the network may be null.
    void Construct(Engine::IRewardedAdNetwork& network, Engine::Handle<IBusyIndicator> spinner,
                   IAudioControls* audio, RoutineRunner* routineRunner,
                   PlayerInfoController* playerInfoController, AnalyticsManager* analytics);

    // The callback is called at most once, some frames later; a newer request replaces an older
    // one still waiting, whose callback is then never called.
    void ShowAdWithRewardCallback(AdCallback adCallback, const std::string& rewardName);
    bool IsReadyAdRewarded() const;

    int RewardedAdsWatched() const { return _rewardedAdsWatched; }
    bool IsRequestPending() const { return static_cast<bool>(_lastAdCallback); }
    const std::string& LastRewardName() const { return _lastRewardName; }
    // A video ended with its reward for a pending request (the quests count these).
    Engine::Event<> OnRewardedAdWatched;

    static const char* ResultName(AdShowResult result);

protected:
    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    Engine::Routine WaitForVideo(unsigned long long request);
    static Engine::Routine ConfirmReward(Engine::Handle<AdsManager> self, unsigned long long request);
    void ShowNow();
    void RewardedAdsCallback(AdShowResult result, bool unmute);
    void ProcessResult(AdShowResult result, bool unmute);
    void SendRewardedAdWatchedResult(AdShowResult result);
    void SetMute(bool mute) const;

    Engine::IRewardedAdNetwork* _network = nullptr;
    Engine::Handle<IBusyIndicator> _spinnerPopupHandler;
    IAudioControls* _audioManager = nullptr;
    Engine::Handle<RoutineRunner> _routineRunner;
    PlayerInfoController* _playerInfoController = nullptr;
    AnalyticsManager* _analyticsManager = nullptr;

    int _rewardedAdsWatched = 0;
    AdCallback _lastAdCallback;
    std::string _lastRewardName;
    std::function<void()> _rewardedAdsCallbackDelayed;
    bool _userRewardForVideoActivated = false;
    // Each request's number; a wait or a confirmation for an older one gives up.
    unsigned long long _request = 0;
    Engine::RoutineId _waiting = 0;
    std::vector<Engine::Subscription> _networkEvents;
};

} // namespace ZembraClicker
