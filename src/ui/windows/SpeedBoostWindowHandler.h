#pragma once
// The speed-boost window: 150 s more boost for a video or 10 gems, the boost's remaining time
// as a filling meter, and the three rewards for charging it far enough (each with its cooldown
// shown while it waits). It also leads to the time warps.
#include "economy/SpeedBoostRewards.h"
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "save/GameSaveDtoV2.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <array>
#include <string>
#include <vector>

namespace ZembraClicker
{

class AdsManager;
class InfoMessageWindowHandler;
class PlayerInfoController;
class SaveManager;

class SpeedBoostWindowHandler : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "SpeedBoostWindowHandler";
    static constexpr int HardCurrencyBoostPrice = 10;
    static constexpr int BoostSecondsPerPurchase = 150;
    static constexpr int MinTimeSeconds = 0;
    static constexpr int MaxTimeSeconds = 900;
    static constexpr float MeterSpeed = 3.5f;
    static constexpr const char* AdRewardName = "SpeedBoost";
    static constexpr const char* HardCurrencySource = "speed_boost";

    static SpeedBoostWindowHandler& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    // timeWarps: the window the time-warps button opens (may be null).
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, PlayerInfoController& player,
                   SaveManager& saves, AdsManager* adsManager, InfoMessageWindowHandler* info,
                   IGameWindow* timeWarps);

    std::string_view WindowTypeName() const override { return TypeName; }
    void BuySpeedBoostTimeForAds();
    void BuySpeedBoostTimeForHardCurrency();
    void OpenTimeWarps();
    int CurrentTimeSeconds() const;
    const SpeedBoostRewards& Rewards() const { return _rewards; }

    // "mm:ss" from the minutes and seconds components (so 1 h 59 min 30 s reads 59:30).
    static std::string MinutesSeconds(int seconds);
    void LoadGameData(const GameSaveDtoV2& save);
    void SaveGameData(GameSaveDtoV2& save) const;

protected:
    void OnOpening() override;
    void Update(float dt) override;
    std::string NotOpenedError() const override
    {
        return "Trying to close window SpeedBoostWindowHandler, but it is not opened.";
    }

private:
    void GiveRewardsIfCan();
    void UpdateRewardTimers();
    float TargetFill() const;

    PlayerInfoController* _player = nullptr;
    SaveManager* _saves = nullptr;
    Engine::Handle<AdsManager> _ads;
    Engine::Handle<InfoMessageWindowHandler> _info;
    IGameWindow* _timeWarps = nullptr;
    SpeedBoostRewards _rewards;
    float _currentMeterProgress = 0.0f;
    double _lastUpdateTime = 0.0;

    Engine::Handle<Engine::Image> ProgressBarImage;
    Engine::Handle<Engine::Text> ClockText;
    std::array<Engine::Handle<Engine::Text>, SpeedBoostRewards::RewardCount> _timers;
    std::array<Engine::Handle<Engine::GameObject>, SpeedBoostRewards::RewardCount> _rewardIcons;
    std::array<Engine::Handle<Engine::Text>, 2> _rewardTexts;
    std::vector<Engine::Subscription> _subscriptions;
};

} // namespace ZembraClicker
