/*
 * Asks for a rewarded video and sorts its answer into paying, the no-video message or silence.
 * Both callbacks are moved into the ad's callback, because the answer can come long after Show has
 * returned.
 */
#include "ui/windows/RewardedVideoRequest.h"

#include "services/AdsManager.h"
#include "ui/windows/InfoMessageWindowHandler.h"

namespace ZembraClicker
{

void RewardedVideoRequest::Show(AdsManager* ads, InfoMessageWindowHandler* noVideoMessage,
                                const std::string& rewardName, std::function<bool()> stillAsking,
                                std::function<void()> onWatched)
{
    if (!ads)
    {
        if (noVideoMessage)
            noVideoMessage->ShowDefaultNoAdsMessage();
        return;
    }
    // Weak: the message window may go with its scene while the video still plays.
    Engine::Handle<InfoMessageWindowHandler> message =
        noVideoMessage ? noVideoMessage->GetHandle<InfoMessageWindowHandler>() : nullptr;
    ads->ShowAdWithRewardCallback(
        [message, asking = std::move(stillAsking),
         watched = std::move(onWatched)](AdsManager::AdShowResult result)
        {
            // Tested before the result, so an asker that is gone gets neither the reward nor the
            // failure message. An empty stillAsking counts as still wanting the answer.
            if (asking && !asking())
                return;
            if (result == AdsManager::AdShowResult::Finished)
            {
                if (watched)
                    watched();
            }
            else if (result == AdsManager::AdShowResult::Failed)
            {
                if (auto* info = message.Get())
                    info->ShowDefaultNoAdsMessage();
            }
        },
        rewardName);
}

} // namespace ZembraClicker
