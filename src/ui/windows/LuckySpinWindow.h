#pragma once
// The lucky spin's window: the wheel, its free turn (or the countdown to it), the video turn with
// its attempts (or the countdown to the next) and the gem turn. LuckySpinWheel takes the cost and
// pays the prize as the turn starts; this window then turns the wheel onto the sector already paid
// and, when it stops, shows the coins, gems and banner of that prize.
#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/content/LocalizedText.h"
#include "engine/motion/Tween.h"
#include "meta/LuckySpinWheel.h"
#include "ui/GameWindow.h"
#include "ui/UiBuilder.h"

#include <optional>
#include <vector>

namespace ZembraClicker
{

class AdsManager;
class BonusEffectSplashScreenWindowHandler;
class InfoMessageWindowHandler;
class PlayerInfoController;

class LuckySpinWindow : public GameWindow
{
public:
    static constexpr std::string_view TypeName = "LuckySpinWindow";

    struct Widgets
    {
        Engine::GameObject* spinnableObject = nullptr;
        Engine::Button* adsButton = nullptr;
        Engine::Text* attemptsText = nullptr;
        Engine::GameObject* nextFreeSpinTimer = nullptr;
        Engine::LocalizedText* nextFreeSpinTimerText = nullptr;
        Engine::Button* freeSpinButton = nullptr;
        Engine::GameObject* adsButtonText = nullptr;
        Engine::Text* adsButtonTimer = nullptr;
        Engine::Button* hardCurrencyButton = nullptr;
        Engine::Button* closeButton = nullptr;
        Engine::GameObject* softCurrencyReward1Icon = nullptr;
        Engine::GameObject* softCurrencyReward2Icon = nullptr;
        Engine::GameObject* hardCurrencyRewardIcon = nullptr;
    };

    // Builds the window closed under the popup parent, its buttons wired to it.
    static LuckySpinWindow& Build(const UiBuilder& ui, Engine::GameObject& popupParent);
    // ads, info and splash may be null.
    void Construct(MainUiCanvasHandler& mainUi, ISoundPlayer* sounds, PlayerInfoController& player,
                   LuckySpinWheel& wheel, AdsManager* adsManager, InfoMessageWindowHandler* info,
                   BonusEffectSplashScreenWindowHandler* splash);
    void Init(const Widgets& widgets);

    void UseFreeLuckySpin();
    void BuyForAds();
    void BuyForHardCurrency();
    void UpdateAttemtps(int spinAttemptsAvailable);
    bool IsSpinning() const { return _wheel && _wheel->IsSpinning(); }
    const LuckySpinWheel* Wheel() const { return _wheel; }
    // The sector of the running (or last) turn.
    std::optional<int> LastSector() const { return _lastSector; }

    std::string_view WindowTypeName() const override { return TypeName; }

    Engine::Ease EasingType = Engine::Ease::OutQuart;

protected:
    void OnOpening() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    void StartTurn(LuckySpinKind kind);
    void Animate(const LuckySpinWheel::SpinPlan& plan);
    void SpinStopped(int sector);
    void FlyFrom(const Engine::Handle<Engine::GameObject>& icon, bool hard);

    PlayerInfoController* _player = nullptr;
    LuckySpinWheel* _wheel = nullptr;
    AdsManager* _adsManager = nullptr;
    InfoMessageWindowHandler* _info = nullptr;
    Engine::Handle<BonusEffectSplashScreenWindowHandler> _splash;
    Engine::Handle<Engine::GameObject> _spinnable;
    Engine::Handle<Engine::Button> _adsButton;
    Engine::Handle<Engine::Text> _attemptsText;
    Engine::Handle<Engine::GameObject> _nextFreeSpinTimer;
    Engine::Handle<Engine::LocalizedText> _nextFreeSpinTimerText;
    Engine::Handle<Engine::Button> _freeSpinButton;
    Engine::Handle<Engine::GameObject> _adsButtonText;
    Engine::Handle<Engine::Text> _adsButtonTimer;
    Engine::Handle<Engine::Button> _hardCurrencyButton;
    Engine::Handle<Engine::Button> _closeButton;
    Engine::Handle<Engine::GameObject> _softIcon1;
    Engine::Handle<Engine::GameObject> _softIcon2;
    Engine::Handle<Engine::GameObject> _hardIcon;
    Engine::Tween _tweenSequence;
    std::optional<int> _lastSector;
    bool _holdingSplash = false;
    Engine::Subscription _attemptsChanged;
    std::vector<Engine::Subscription> _clicks;
};

} // namespace ZembraClicker
