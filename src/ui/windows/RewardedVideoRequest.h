#pragma once
// What every "watch a video for ..." button does once pressed: it asks the ads service for a
// rewarded video and pays only when the video Finished; a Failed video, or no ads service at
// all, shows the information window's no-video message; a skipped one pays and says nothing.
// An answer that comes after the asking window has gone (or no longer wants it) is dropped, so
// a late video never pays into a dead window.
#include "engine/base/Handle.h"

#include <functional>
#include <string>
#include <utility>

namespace ZembraClicker
{

class AdsManager;
class InfoMessageWindowHandler;

class RewardedVideoRequest
{
public:
    // stillAsking is asked when the answer arrives; onWatched runs only on Finished while it holds.
    static void Show(AdsManager* ads, InfoMessageWindowHandler* noVideoMessage, const std::string& rewardName,
                     std::function<bool()> stillAsking, std::function<void()> onWatched);

    // The same for a window: onWatched gets the window back while it still lives and, when
    // given, stillWanted(window) holds.
    template <typename Window>
    static void ShowFor(Window& asker, AdsManager* ads, InfoMessageWindowHandler* noVideoMessage,
                        const std::string& rewardName, std::function<void(Window&)> onWatched,
                        std::function<bool(Window&)> stillWanted = {})
    {
        Engine::Handle<Window> self = asker.template GetHandle<Window>();
        Show(
            ads, noVideoMessage, rewardName,
            [self, wanted = std::move(stillWanted)]
            {
                Window* window = self.Get();
                return window && (!wanted || wanted(*window));
            },
            [self, watched = std::move(onWatched)]
            {
                if (Window* window = self.Get())
                    watched(*window);
            });
    }
};

} // namespace ZembraClicker
