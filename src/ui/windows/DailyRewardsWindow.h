#pragma once
// The daily-rewards calendar window: seven day tiles, the collect button, the collect-doubled-
// for-a-video button and the time until the next reward. The calendar's rules and state live in
// DailyRewardsCalendar; this shows them and collects.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/render/Sprite.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"
#include "ui/windows/DailyRewardPanelHandler.h"

#include <vector>

namespace Engine
{
class Button;
class Text;
} // namespace Engine

namespace ZembraClicker
{

class AdsManager;
class DailyRewardsCalendar;
class InfoMessageWindowHandler;

class DailyRewardsWindow : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "DailyRewardsWindow";

    static DailyRewardsWindow& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    // ads and info may be null (the video offer then says no video is available).
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, DailyRewardsCalendar& calendar,
                   AdsManager* adsManager, InfoMessageWindowHandler* infoMessageWindowHandler);

    void Collect();
    void CollectForAds();
    void CloseWindow() override;
    std::string_view WindowTypeName() const override { return TypeName; }

    const std::vector<Engine::Handle<DailyRewardPanelHandler>>& Panels() const { return _dailyRewardPanels; }

protected:
    void OnOpening() override;
    void Update(float dt) override;

private:
    void FillPanels();
    void RefreshButtons();
    void ClaimReward(bool isDoubleReward);

    DailyRewardsCalendar* _calendar = nullptr;
    AdsManager* _adsManager = nullptr;
    InfoMessageWindowHandler* _infoMessageWindowHandler = nullptr;
    std::vector<Engine::Handle<DailyRewardPanelHandler>> _dailyRewardPanels;
    Engine::Handle<Engine::Button> _collectButton;
    Engine::Handle<Engine::Button> _collectForAdsButton;
    Engine::Handle<Engine::Text> _timerText;
    Engine::Handle<Engine::GameObject> _nextInCaption;
    Engine::Sprite _collectSprite;
    Engine::Sprite _collectForAdsSprite;
    Engine::Sprite _disabledSprite;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
