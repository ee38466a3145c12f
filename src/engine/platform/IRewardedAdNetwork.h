#pragma once
// A rewarded-video ad network as the game sees it: initialise with the app key, ask whether a
// video is loaded, show one, pass the app's pause and resume. Outcomes arrive later, as the
// network's events and through the callback given to Show (never from inside Show itself).
#include "engine/base/Event.h"

#include <functional>
#include <string>

namespace Engine
{

enum class RewardedAdResult
{
    Failed = 0,
    Skipped = 1,
    Finished = 2
};

class IRewardedAdNetwork
{
public:
    virtual ~IRewardedAdNetwork() = default;

    virtual void Initialize(const std::string& appKey) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsVideoAvailable() const = 0;
    // Shows a video for the reward; onResult (may be empty) is called once with the outcome.
    virtual void ShowRewardedVideo(const std::string& rewardName,
                                   std::function<void(RewardedAdResult)> onResult) = 0;
    virtual void SetPaused(bool paused) = 0;

    // The network's own events, in the order a network raises them.
    Event<> VideoOpened;
    Event<> VideoStarted;
    Event<> VideoEnded;
    Event<const std::string&> VideoRewarded; // the placement (the reward name)
    Event<> VideoClosed;
    Event<const std::string&> VideoShowFailed; // the error
    Event<bool> AvailabilityChanged;
};

} // namespace Engine
