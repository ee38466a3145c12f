/*
 * Runs a rewarded video as a small state machine driven by the frame loop. A show request settles
 * on an outcome, or leaves it to the presenter, and parks it in _showing. The update subscribed in
 * the constructor then counts down the play time and hands over to Finish, which raises the events
 * and calls the callback. Requests made while a video is showing wait in a separate list that the
 * same update drains.
 */
#include "engine/platform/LocalRewardedAdNetwork.h"

#include "engine/base/Log.h"
#include "engine/scene/Automation.h"
#include "engine/scene/Runtime.h"

namespace Engine
{

LocalRewardedAdNetwork::LocalRewardedAdNetwork(Runtime& runtime)
    : _runtime(runtime), _afterUpdate(runtime.AfterUpdate, [this](float dt) { Update(dt); })
{
}

void LocalRewardedAdNetwork::Initialize(const std::string& appKey)
{
    _appKey = appKey;
    _initialized = true;
    AvailabilityChanged.Raise(IsVideoAvailable());
}

bool LocalRewardedAdNetwork::IsVideoAvailable() const
{
    if (!_initialized || _noFill || _showing)
        return false;
    auto* automation = _runtime.GetService<Automation>();
    // Only peeks at the front of the queue; showing a video is what takes the entry off.
    return !(automation && !automation->scriptedAdResults.empty() &&
             automation->scriptedAdResults.front() == "NoFill");
}

void LocalRewardedAdNetwork::SetNoFill(bool noFill)
{
    // The answers are compared, not the flags: before Initialize the answer is false either way,
    // so changing the flag raises no event.
    bool before = IsVideoAvailable();
    _noFill = noFill;
    if (before != IsVideoAvailable())
        AvailabilityChanged.Raise(IsVideoAvailable());
}

RewardedAdResult LocalRewardedAdNetwork::TakeScriptedResult(bool& noFill, bool& scripted)
{
    // The preset no-fill also overrides a scripted result: a queued "Finished" is used up, yet the
    // show fails.
    noFill = _noFill;
    scripted = false;
    auto* automation = _runtime.GetService<Automation>();
    if (!automation || automation->scriptedAdResults.empty())
        return _nextResult;
    scripted = true;
    std::string queued = automation->scriptedAdResults.front();
    // The entry is used up whatever its text, so an unknown word fails one video and does not
    // block the queue.
    automation->scriptedAdResults.pop_front();
    if (queued == "Finished")
        return RewardedAdResult::Finished;
    if (queued == "Skipped")
        return RewardedAdResult::Skipped;
    if (queued == "NoFill")
        noFill = true;
    else if (queued != "Failed")
        Log::Warning("Unknown scripted ad result {0}; the ad fails.", queued);
    return RewardedAdResult::Failed;
}

void LocalRewardedAdNetwork::ShowRewardedVideo(const std::string& rewardName,
                                               std::function<void(RewardedAdResult)> onResult)
{
    if (_showing)
    {
        Log::Warning("A rewarded video is already showing; the new request fails.");
        // Reported from a later frame, like every outcome; the running video goes on.
        _deferredFailures.push_back({std::move(onResult), _runtime.GetClock().FrameCount()});
        return;
    }
    bool noFill = false;
    bool scripted = false;
    RewardedAdResult result = TakeScriptedResult(noFill, scripted);
    Showing showing;
    showing.rewardName = rewardName;
    showing.onResult = std::move(onResult);
    showing.startFrame = _runtime.GetClock().FrameCount();
    // No opened or started event is raised on this path, and remaining stays 0, so the failure is
    // reported on the next frame that is not paused.
    if (!_initialized || noFill)
    {
        showing.result = RewardedAdResult::Failed;
        _showing = std::move(showing);
        return;
    }
    showing.remaining = _playSeconds;
    // Stored before the events and the presenter run, so a handler that asks for another video is
    // turned down as busy.
    _showing = std::move(showing);
    VideoOpened.Raise();
    VideoStarted.Raise();
    if (_presenter)
    {
        // The card decides (told of a scripted outcome); its answer is still reported from the
        // frame loop.
        _scriptedOutcome = scripted ? std::optional<RewardedAdResult>(result) : std::nullopt;
        // The answer may come at once or many frames later; until then the result is empty and
        // Update keeps waiting.
        _presenter(rewardName,
                   [this](RewardedAdResult decided)
                   {
                       if (_showing)
                           _showing->result = decided;
                   });
        return;
    }
    _showing->result = result;
}

void LocalRewardedAdNetwork::Update(float dt)
{
    long long frame = _runtime.GetClock().FrameCount();
    // Due failures are moved out first, because a callback may ask for another video and append to
    // _deferredFailures.
    std::vector<DeferredFailure> due;
    for (auto it = _deferredFailures.begin(); it != _deferredFailures.end();)
    {
        // Queued during this very frame, so it waits for a later one.
        if (it->frame == frame)
        {
            ++it;
            continue;
        }
        due.push_back(std::move(*it));
        it = _deferredFailures.erase(it);
    }
    for (auto& failure : due)
    {
        VideoShowFailed.Raise("busy");
        if (failure.onResult)
            failure.onResult(RewardedAdResult::Failed);
    }
    // An undecided or paused video does not count down. The failures above are reported even while
    // paused.
    if (!_showing || _paused || !_showing->result)
        return;
    // Even with a play time of 0, a video is not reported in the frame that started it.
    if (_runtime.GetClock().FrameCount() == _showing->startFrame)
        return;
    // With 1 second to play and a dt of 0.25, the fourth counted frame reaches 0 and finishes.
    _showing->remaining -= dt;
    if (_showing->remaining > 0.0f)
        return;
    Finish(*_showing->result);
}

void LocalRewardedAdNetwork::Finish(RewardedAdResult result)
{
    // The state is moved out and cleared before any event, so a handler or the callback can
    // already show the next video.
    Showing showing = std::move(*_showing);
    _showing.reset();
    _scriptedOutcome.reset();
    switch (result)
    {
    case RewardedAdResult::Failed:
        VideoShowFailed.Raise(_initialized ? "no fill" : "not initialized");
        break;
    case RewardedAdResult::Finished:
        VideoEnded.Raise();
        VideoRewarded.Raise(showing.rewardName);
        VideoClosed.Raise();
        break;
    case RewardedAdResult::Skipped:
        VideoClosed.Raise();
        break;
    }
    if (showing.onResult)
        showing.onResult(result);
}

} // namespace Engine
