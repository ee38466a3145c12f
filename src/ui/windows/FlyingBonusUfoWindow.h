#pragma once
// The flying bonus's reward window: one of three offers drawn as it opens. The money is free; the
// loot boxes and the income boost are taken for a video or for 3 gems. Paying closes the window.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "meta/FlyingBonusRewards.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <functional>
#include <vector>

namespace Engine
{
class LocalizedText;
}

namespace ZembraClicker
{

class AdsManager;
class AnalyticsManager;
class InfoMessageWindowHandler;

class FlyingBonusUfoWindow : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "FlyingBonusUfoWindow";

    struct Widgets
    {
        Engine::GameObject* rewardLootBoxesParentObject = nullptr;
        Engine::GameObject* rewardIncomeBoostParentObject = nullptr;
        Engine::GameObject* rewardFreeGoldParentObject = nullptr;
        Engine::LocalizedText* rewardFreeGoldText = nullptr;
        Engine::GameObject* freeCollectButton = nullptr;
        Engine::GameObject* buyCollectButtonsParent = nullptr;
    };

    // Builds the window closed under the popup parent, its buttons wired to it.
    static FlyingBonusUfoWindow& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    // ads and info may be null; tutorialFinishedWithBonus tells whether the offers may be drawn.
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, FlyingBonusRewards& rewards,
                   AdsManager* adsManager, InfoMessageWindowHandler* info,
                   std::function<bool()> tutorialFinishedWithBonus);
    void Init(const Widgets& widgets);
    // Where the window reports its openings and the rewards taken; null reports nothing.
    void SetAnalytics(AnalyticsManager* analytics) { _analytics = analytics; }

    void CollectRewardForFree();
    void BuyRewardForAds();
    void BuyRewardForHardCurrency();

    FlyingBonusUfoWindowRewardType CurrentRewardType() const { return _currentRewardType; }
    FlyingBonusRewards* Rewards() const { return _rewards; }
    std::string_view WindowTypeName() const override { return TypeName; }

    // Set by the tutorial: the video button pays without a video.
    bool DontShowAdsGiveFreeReward = false;
    Engine::Event<> OnWindowOpened;
    Engine::Event<> OnWindowClosed;

protected:
    // Draws the reward and shows only its offers; the opening is reported once shown.
    void OnOpening() override;
    void OnOpened() override;
    void OnClosed() override;

private:
    // currency: how the reward was paid for, as analytics names it ("free", "ads", "hard_currency").
    void GiveRewardAndCloseWindow(std::string_view currency);
    void PayEffectsAndClose(std::string_view currency);

    FlyingBonusRewards* _rewards = nullptr;
    AdsManager* _adsManager = nullptr;
    AnalyticsManager* _analytics = nullptr;
    InfoMessageWindowHandler* _info = nullptr;
    std::function<bool()> _tutorialFinishedWithBonus;
    FlyingBonusUfoWindowRewardType _currentRewardType = FlyingBonusUfoWindowRewardType::Unknown;
    Engine::Handle<Engine::GameObject> _lootBoxes;
    Engine::Handle<Engine::GameObject> _incomeBoost;
    Engine::Handle<Engine::GameObject> _freeGold;
    Engine::Handle<Engine::LocalizedText> _freeGoldText;
    Engine::Handle<Engine::GameObject> _freeButton;
    Engine::Handle<Engine::GameObject> _buyButtons;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
