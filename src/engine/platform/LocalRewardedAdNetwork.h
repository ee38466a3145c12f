#pragma once
// The ad network of the local hosts: no network, a scripted outcome instead. Each video
// reports the next scripted outcome — the scenario's queue of the Automation service first,
// otherwise the outcome set here (Finished by default) — after a short play time. "No fill"
// makes no video available and every show fail. A presenter, when installed, takes over the
// showing (the full-screen card with its countdown) and reports the outcome itself.
#include "engine/base/EngineService.h"
#include "engine/base/Event.h"
#include "engine/platform/IRewardedAdNetwork.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Engine
{

class Runtime;

class LocalRewardedAdNetwork final : public IRewardedAdNetwork, public EngineService
{
public:
    using Presenter =
        std::function<void(const std::string& rewardName, std::function<void(RewardedAdResult)> done)>;

    explicit LocalRewardedAdNetwork(Runtime& runtime);

    void Initialize(const std::string& appKey) override;
    bool IsInitialized() const override { return _initialized; }
    bool IsVideoAvailable() const override;
    void ShowRewardedVideo(const std::string& rewardName,
                           std::function<void(RewardedAdResult)> onResult) override;
    void SetPaused(bool paused) override { _paused = paused; }

    void SetNextResult(RewardedAdResult result) { _nextResult = result; }
    void SetNoFill(bool noFill);
    bool NoFill() const { return _noFill; }
    // Seconds a video plays before it reports (0: the next frame).
    void SetPlaySeconds(float seconds) { _playSeconds = seconds; }
    void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }
    const std::string& AppKey() const { return _appKey; }
    // While a presenter shows a video: the outcome a scripted session queued for it, if any
    // (the presenter should report it instead of deciding by itself).
    const std::optional<RewardedAdResult>& ScriptedOutcome() const { return _scriptedOutcome; }
    bool IsShowing() const { return _showing.has_value(); }

private:
    struct Showing
    {
        std::string rewardName;
        std::function<void(RewardedAdResult)> onResult;
        std::optional<RewardedAdResult> result; // decided; waiting for the play time
        float remaining = 0.0f;
        long long startFrame = 0;
    };

    struct DeferredFailure
    {
        std::function<void(RewardedAdResult)> onResult;
        long long frame = 0;
    };

    RewardedAdResult TakeScriptedResult(bool& noFill, bool& scripted);
    void Update(float dt);
    void Finish(RewardedAdResult result);

    Runtime& _runtime;
    std::string _appKey;
    bool _initialized = false;
    bool _noFill = false;
    bool _paused = false;
    float _playSeconds = 0.0f;
    RewardedAdResult _nextResult = RewardedAdResult::Finished;
    Presenter _presenter;
    std::optional<RewardedAdResult> _scriptedOutcome;
    std::optional<Showing> _showing;
    std::vector<DeferredFailure> _deferredFailures;
    Subscription _afterUpdate;
};

} // namespace Engine
