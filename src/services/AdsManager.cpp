/*
 * Shows one rewarded video at a time and reports its outcome to the caller's callback. A request
 * goes to the network at once if a video is ready, otherwise after a polling wait. Network events
 * only record what happened; Update processes the outcome on a later call. A finished video
 * without its reward event is held by ConfirmReward until the event or a timeout decides it. The
 * request number ties the waiting routines to the latest request. Construct must come before
 * Start, which subscribes to the network and initializes it.
 */
#include "services/AdsManager.h"

#include "economy/PlayerInfoController.h"
#include "engine/base/Log.h"
#include "engine/platform/IRewardedAdNetwork.h"
#include "engine/scene/Application.h"
#include "engine/scene/Runtime.h"
#include "foundation/RoutineRunner.h"
#include "services/AnalyticsManager.h"
#include "services/IAudioControls.h"

#include <utility>

namespace ZembraClicker
{

void AdsManager::Construct(Engine::IRewardedAdNetwork& network, Engine::Handle<IBusyIndicator> spinner,
                           IAudioControls* audio, RoutineRunner* routineRunner,
                           PlayerInfoController* playerInfoController, AnalyticsManager* analytics)
{
    _network = &network;
    _spinnerPopupHandler = std::move(spinner);
    _audioManager = audio;
    // The runner is kept as a handle, so it is looked up at each use instead of being assumed
    // alive.
    _routineRunner =
        routineRunner ? routineRunner->GetHandle<RoutineRunner>() : Engine::Handle<RoutineRunner>();
    _playerInfoController = playerInfoController;
    _analyticsManager = analytics;
}

const char* AdsManager::ResultName(AdShowResult result)
{
    switch (result)
    {
    case AdShowResult::Failed:
        return "Failed";
    case AdShowResult::Skipped:
        return "Skipped";
    case AdShowResult::Finished:
        return "Finished";
    }
    return "Unknown";
}

void AdsManager::Start()
{
    if (!_network)
    {
        Engine::Log::Error("AdsManager has no ad network; every rewarded video will fail.");
        return;
    }
    Engine::IRewardedAdNetwork& n = *_network;
    // Emptied first, so a repeated Start does not leave two sets of handlers.
    _networkEvents.clear();
    _networkEvents.emplace_back(n.VideoOpened, [] { Engine::Log::Info("RewardedVideoAdOpenedEvent"); });
    _networkEvents.emplace_back(n.VideoStarted, [] { Engine::Log::Info("RewardedVideoAdStartedEvent"); });
    _networkEvents.emplace_back(n.VideoEnded, [] { Engine::Log::Info("RewardedVideoAdEndedEvent"); });
    _networkEvents.emplace_back(n.AvailabilityChanged,
                                [](bool available)
                                {
                                    Engine::Log::Info(std::string("RewardedVideoAvailabilityChangedEvent: ") +
                                                      (available ? "True" : "False"));
                                });
    // Only sets the flag. The callback waits for the close event, and ProcessResult or
    // ConfirmReward reads the flag afterwards, so the two events may come in either order.
    _networkEvents.emplace_back(n.VideoRewarded,
                                [this](const std::string& placement)
                                {
                                    Engine::Log::Info("RewardedVideoAdRewardedEvent: " + placement);
                                    _userRewardForVideoActivated = true;
                                });
    // A close is queued as Finished even if no reward was confirmed; ProcessResult sorts that out.
    // The watched count and the analytics call follow every close, rewarded or not.
    _networkEvents.emplace_back(n.VideoClosed,
                                [this]
                                {
                                    Engine::Log::Info("RewardedVideoAdClosedEvent");
                                    RewardedAdsCallback(AdShowResult::Finished, true);
                                    ++_rewardedAdsWatched;
                                    if (_analyticsManager)
                                        _analyticsManager->SendAdView(
                                            "rewarded", _lastRewardName, _rewardedAdsWatched,
                                            _playerInfoController ? _playerInfoController->PlayerLevel() : 0);
                                });
    _networkEvents.emplace_back(n.VideoShowFailed,
                                [this](const std::string& error)
                                {
                                    Engine::Log::Info("RewardedVideoAdShowFailedEvent: " + error);
                                    RewardedAdsCallback(AdShowResult::Failed, true);
                                });
    if (auto* application = GetRuntime().GetService<Engine::Application>())
        _networkEvents.emplace_back(application->OnApplicationPause,
                                    [this](bool paused)
                                    {
                                        if (_network)
                                            _network->SetPaused(paused);
                                    });
    // Comes after the subscriptions, so events raised during initialization already have handlers.
    n.Initialize(AppKey);
}

void AdsManager::OnDestroy()
{
    // Several handlers capture this, so they are dropped before the object goes away.
    _networkEvents.clear();
}

bool AdsManager::IsReadyAdRewarded() const
{
    return _network && _network->IsVideoAvailable();
}

void AdsManager::ShowAdWithRewardCallback(AdCallback adCallback, const std::string& rewardName)
{
    // A callback still stored from an earlier request is replaced here without being called.
    _lastAdCallback = std::move(adCallback);
    _lastRewardName = rewardName;
    // A confirmation that arrived after its own request ended belongs to no video of this one.
    _userRewardForVideoActivated = false;
    // Marks this request as the latest; routines holding an older number see the difference and
    // stop acting.
    const unsigned long long request = ++_request;
    const bool ready = IsReadyAdRewarded();
    if (auto* spinner = _spinnerPopupHandler.Get())
        spinner->StartSpinner(SpinnerMaxSeconds);
    auto& scheduler = GetRuntime().Service<Engine::RoutineScheduler>();
    // A newer request takes over the wait; two waits would show two videos.
    if (_waiting)
        scheduler.StopRoutine(_waiting);
    _waiting = 0;
    if (ready)
        ShowNow();
    else
        _waiting = scheduler.Start(*this, WaitForVideo(request));
}

// Polls up to AvailabilityChecks times, pausing between checks, and leaves early once a video is
// ready.
Engine::Routine AdsManager::WaitForVideo(unsigned long long request)
{
    for (int check = 0; check < AvailabilityChecks; ++check)
    {
        if (IsReadyAdRewarded())
            break;
        co_await Engine::WaitSeconds(AvailabilityCheckSeconds);
    }
    // Cleared before showing, so a new request made during the show does not try to stop this
    // routine while it is still running.
    _waiting = 0;
    // Shown even without a video: the network then reports the failure the caller hears of.
    if (request == _request)
        ShowNow();
}

// Sound goes off before the network is called; ProcessResult turns it back on when the outcome
// asks for it.
void AdsManager::ShowNow()
{
    SetMute(true);
    if (_network)
        _network->ShowRewardedVideo(_lastRewardName, nullptr);
}

void AdsManager::SetMute(bool mute) const
{
    if (_audioManager)
        _audioManager->SetMute(mute);
}

// Stores the outcome instead of acting on it, so callers' code runs from Update and not inside a
// network event.
void AdsManager::RewardedAdsCallback(AdShowResult result, bool unmute)
{
    // One slot: an outcome not yet processed gives way to a later one.
    _rewardedAdsCallbackDelayed = [this, result, unmute] { ProcessResult(result, unmute); };
}

void AdsManager::Update(float)
{
    if (!_rewardedAdsCallbackDelayed)
        return;
    // The slot is emptied before the call, so an outcome queued while this one is processed
    // survives until the next Update. The explicit null is needed because a moved-from function
    // may still test as set.
    auto delayed = std::move(_rewardedAdsCallbackDelayed);
    _rewardedAdsCallbackDelayed = nullptr;
    delayed();
}

void AdsManager::ProcessResult(AdShowResult result, bool unmute)
{
    // Done before the pending check, so sound returns even when no request is waiting for the
    // outcome.
    if (unmute)
        SetMute(false);
    const bool pending = IsRequestPending();
    bool confirmationNeeded = false;
    switch (result)
    {
    case AdShowResult::Finished:
        Engine::Log::Info("ShowResult Finished");
        if (pending)
        {
            OnRewardedAdWatched.Raise();
            // The close can arrive ahead of the reward event, so a missing confirmation starts a
            // wait rather than counting as a refusal.
            confirmationNeeded = !_userRewardForVideoActivated;
        }
        break;
    case AdShowResult::Skipped:
        Engine::Log::Info("ShowResult Skipped");
        break;
    case AdShowResult::Failed:
        Engine::Log::Info("ShowResult Failed");
        break;
    default:
        Engine::Log::Warning("ShowResult: unknown response.");
        break;
    }
    if (!pending)
        return;
    if (!confirmationNeeded)
    {
        SendRewardedAdWatchedResult(result);
        return;
    }
    // The routine gets a handle rather than this, because on the runner it may still be resumed
    // after this manager is gone.
    Engine::Routine confirmation = ConfirmReward(GetHandle<AdsManager>(), _request);
    if (auto* runner = _routineRunner.Get())
        runner->StartRoutine(std::move(confirmation));
    else
        GetRuntime().Service<Engine::RoutineScheduler>().Start(*this, std::move(confirmation));
}

// Checks once per frame and answers Finished on confirmation or Skipped after
// RewardConfirmationSeconds. The handle is tested again after every wait, before any member is
// touched.
Engine::Routine AdsManager::ConfirmReward(Engine::Handle<AdsManager> self, unsigned long long request)
{
    if (!self)
        co_return;
    const double started = self->GetRuntime().GetClock().GameTime();
    // A newer request gives this one up: its callback is no longer the one waiting.
    while (self && request == self->_request)
    {
        // Tested before the timeout, so a confirmation that arrives by the last frame still
        // counts.
        if (self->_userRewardForVideoActivated)
        {
            self->SendRewardedAdWatchedResult(AdShowResult::Finished);
            co_return;
        }
        if (self->GetRuntime().GetClock().GameTime() - started >= RewardConfirmationSeconds)
        {
            self->SendRewardedAdWatchedResult(AdShowResult::Skipped);
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

// Ends a request: the flag is reset, the spinner stops and the callback runs at most once. A
// second call finds no callback and reports nothing.
void AdsManager::SendRewardedAdWatchedResult(AdShowResult result)
{
    _userRewardForVideoActivated = false;
    if (auto* spinner = _spinnerPopupHandler.Get())
        spinner->StopSpinner();
    // Cleared before the call, so a caller may ask for another video from its callback.
    AdCallback callback = std::move(_lastAdCallback);
    _lastAdCallback = nullptr;
    if (callback)
        callback(result);
}

} // namespace ZembraClicker
