#pragma once
// What a "video" is in the local hosts: a full-screen card that counts down a few seconds and
// then reports the reward; closing it early skips the video. Installed as the local ad network's
// presenter; a scripted session's queued outcome is what the card reports when it runs out.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/platform/IRewardedAdNetwork.h"
#include "engine/scene/Component.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine
{
class Button;
class LocalRewardedAdNetwork;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class AdsVideoCard : public Engine::Component
{
public:
    static constexpr float CardSeconds = 4.0f;

    void Init(Engine::Text& countdownText, Engine::Text& rewardText, Engine::Button& closeButton);
    // Makes the card the network's way of showing a video.
    void InstallAsPresenter(Engine::LocalRewardedAdNetwork& network);

    using Done = std::function<void(Engine::RewardedAdResult)>;
    // Shows the card; done is called once, with scripted (or Finished) when the countdown ends,
    // or Skipped when the player closes it first.
    void Present(const std::string& rewardName, std::optional<Engine::RewardedAdResult> scripted, Done done);
    void Close();
    bool IsShowing() const { return static_cast<bool>(_done); }
    // The localization term of the line that says what the video pays: the ad requests' reward
    // names are ids for the network and analytics, not words for the player.
    static std::string RewardTerm(const std::string& rewardName);

protected:
    void Update(float dt) override;

private:
    void Finish(Engine::RewardedAdResult result);
    void RefreshCountdown();

    Engine::Handle<Engine::Text> _countdownText;
    Engine::Handle<Engine::Text> _rewardText;
    Engine::Subscription _closeClicked;
    float _remaining = 0.0f;
    std::optional<Engine::RewardedAdResult> _scripted;
    Done _done;
};

} // namespace ZembraClicker
